#pragma once

#include "zuvo_data/src/files/attachment_sink.h"
#include "zuvo_data/src/study/study_repository.h"
#include "zuvo_domain/src/study/study.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace zuvo::feature::learn {

// None = notes, questions and attachments are not available on this device.
inline const auto studyRepositoryProvider =
    state::Provider<std::shared_ptr<data::StudyRepository>>::withDefault("studyRepositoryProvider");
// Where lesson attachments are saved; none = they cannot be saved.
inline const auto attachmentSinkProvider =
    state::Provider<std::shared_ptr<data::AttachmentSink>>::withDefault("attachmentSinkProvider");

// One note as its row shows it.
class StudyNoteItem {
    Q_GADGET
    Q_PROPERTY(qint64 noteId MEMBER noteId)
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(bool hasPosition MEMBER hasPosition)
    Q_PROPERTY(qint64 seconds MEMBER seconds)
    // "کل درس" without a position.
    Q_PROPERTY(QString moment MEMBER moment)

public:
    qint64 noteId = 0;
    QString body{};
    bool hasPosition = false;
    qint64 seconds = 0;
    QString moment{};
};

// One question or one of its answers, in the order they are shown.
class StudyQuestionItem {
    Q_GADGET
    Q_PROPERTY(QString author MEMBER author)
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)
    Q_PROPERTY(QString badge MEMBER badge)
    Q_PROPERTY(QString badgeStyle MEMBER badgeStyle)
    Q_PROPERTY(bool reply MEMBER reply)
    // A new question follows: a gap after this entry.
    Q_PROPERTY(bool gapAfter MEMBER gapAfter)

public:
    // The question's place in its thread, with its author, time and text.
    QString key{};
    QString author{};
    QString body{};
    QDateTime createdAt{};
    QString badge{};
    QString badgeStyle{};
    bool reply = false;
    bool gapAfter = false;
};

// A lesson's private notes.
class NotesState {
    Q_GADGET
    QML_VALUE_TYPE(notesState)
    Q_PROPERTY(bool isLoading MEMBER isLoading CONSTANT)
    Q_PROPERTY(bool isSaving MEMBER isSaving CONSTANT)

public:
    QList<domain::LessonNote> notes{};
    bool isLoading = true;
    bool isSaving = false;
    core::FailurePtr failure{};

    QList<StudyNoteItem> rows() const;
};

// A lesson's questions, page by page.
class QuestionsState {
    Q_GADGET
    QML_VALUE_TYPE(questionsState)
    Q_PROPERTY(bool isLoading MEMBER isLoading CONSTANT)
    Q_PROPERTY(bool isAsking MEMBER isAsking CONSTANT)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure READ failureValue CONSTANT)
    Q_PROPERTY(int total READ total CONSTANT)
    Q_PROPERTY(bool hasMore READ hasMore CONSTANT)

public:
    domain::QuestionPage page{};
    bool isLoading = true;
    bool isAsking = false;
    core::FailurePtr failure{};

    ui::ZuvoFailure failureValue() const { return failure; }
    int total() const { return page.total; }
    bool hasMore() const { return page.currentPage < page.lastPage; }
    // Each question, then its answers as replies.
    QList<StudyQuestionItem> rows() const;
};

// The texts of the study tabs.
struct StudyCopy {
    // "۵۱۲ بایت", "۱.۵ کیلوبایت", "۵.۰ مگابایت" (the point stays ASCII).
    static QString size(qint64 bytes);
    // "۱۲ پرسش"
    static QString questionCount(qint64 count);
    // "پرسش و پاسخ", with " (n)" once there are questions.
    static QString questionsTab(std::optional<qint64> count);
    // A moment text ("۱:۰۲:۰۳") back to seconds; 0 when a piece is not a number.
    static qint64 seconds(const QString& moment);
};

class NotesController : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(zuvo::feature::learn::NotesState state READ state NOTIFY stateChanged)

public:
    NotesController(state::Ref ref, qint64 lessonId, QObject* parent = nullptr);

    const NotesState& state() const { return state_; }

    QCoro::Task<> refresh();
    // True when the note was saved.
    QCoro::Task<bool> add(QString body, std::chrono::milliseconds position);
    QCoro::Task<bool> edit(qint64 noteId, QString body);
    QCoro::Task<> remove(qint64 noteId);

    // Timed notes first in playback order, then untimed ones by id.
    static QList<domain::LessonNote> sorted(QList<domain::LessonNote> notes);

    void release() { released_ = true; }

signals:
    void stateChanged();

private:
    using Write = std::function<data::Outcome<domain::LessonNote>(data::StudyRepository&)>;
    // One add or edit: the busy mark, the write, and its failure kept beside the list; the
    // stored note when it went through.
    QCoro::Task<std::optional<domain::LessonNote>> write(Write call);
    void publish(NotesState next);
    bool gone(const QPointer<NotesController>& self) const { return !self || released_; }

    state::Ref ref_;
    qint64 lessonId_;
    NotesState state_;
    bool released_ = false;
};

class QuestionsController : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(zuvo::feature::learn::QuestionsState state READ state NOTIFY stateChanged)

public:
    QuestionsController(state::Ref ref, qint64 lessonId, QObject* parent = nullptr);

    const QuestionsState& state() const { return state_; }

    QCoro::Task<> refresh();
    // One page at a time: a call while one is fetched does nothing.
    QCoro::Task<> loadMore();
    QCoro::Task<bool> ask(QString body, std::optional<qint64> parentId = std::nullopt);

    void release() { released_ = true; }

signals:
    void stateChanged();

private:
    void publish(QuestionsState next);
    bool gone(const QPointer<QuestionsController>& self) const { return !self || released_; }

    state::Ref ref_;
    qint64 lessonId_;
    QuestionsState state_;
    bool loadingMore_ = false;
    bool released_ = false;
};

class NotesController;
class QuestionsController;

namespace detail {
void startRefresh(NotesController& c);
void startRefresh(QuestionsController& c);
template <class C> std::shared_ptr<C> studyController(state::Ref& ref, qint64 lessonId) {
    auto c = std::make_shared<C>(ref, lessonId);
    ref.notifyOn(c.get(), &C::stateChanged);
    ref.onDispose([c] { c->release(); });
    // The first load starts right after the first read.
    QMetaObject::invokeMethod(
        c.get(),
        [w = std::weak_ptr(c)] {
            if (auto live = w.lock()) {
                startRefresh(*live);
            }
        },
        Qt::QueuedConnection);
    return c;
}
} // namespace detail

inline const state::Family<std::shared_ptr<NotesController>, qint64> notesProvider{
    "notesProvider", [](state::Ref& ref, const qint64& lessonId) {
        return detail::studyController<NotesController>(ref, lessonId);
    }};
inline const state::Family<std::shared_ptr<QuestionsController>, qint64> questionsProvider{
    "questionsProvider", [](state::Ref& ref, const qint64& lessonId) {
        return detail::studyController<QuestionsController>(ref, lessonId);
    }};

} // namespace zuvo::feature::learn

Q_DECLARE_METATYPE(zuvo::feature::learn::NotesState)
Q_DECLARE_METATYPE(zuvo::feature::learn::QuestionsState)
