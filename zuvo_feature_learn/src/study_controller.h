#pragma once

#include "zuvo_core/src/detached.h"
#include "zuvo_domain/src/study/study.h"
#include "zuvo_feature_learn/src/published_state.h"
#include "zuvo_feature_learn/src/study_providers.h"
#include "zuvo_feature_learn/src/study_rows.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace zuvo::feature::learn {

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

// A lesson's notes or its questions; `State` is {list, isLoading, busy, failure}.
template <class State> class StudyList : public PublishedState<State> {
public:
    StudyList(state::Ref ref, qint64 lessonId) : ref_(std::move(ref)), lessonId_(lessonId) {}

protected:
    // The list afresh from `fetch(repository)`: empty without a repository, empty beside the
    // failure when it fails.
    template <class Fetch> QCoro::Task<> load(Fetch fetch) {
        QPointer<StudyList> self(this);
        auto repo = ref_.read(studyRepositoryProvider);
        if (!repo) {
            this->publish({{}, false, false, {}});
            co_return;
        }
        auto fetchTask = fetch(*repo);
        auto answer = co_await std::move(fetchTask);
        if (this->gone(self)) {
            co_return;
        }
        if (answer.isOk()) {
            this->publish({answer.value(), false, false, {}});
        } else {
            this->publish({{}, false, false, answer.failure()});
        }
    }

    // One write at a time: the busy mark (`busy` of the state), `call`, and its failure kept
    // beside the list; `done` with its answer when it went through. True then, while the
    // controller lives.
    template <class Call, class Done>
    QCoro::Task<bool> send(bool State::*busy, Call call, Done done) {
        QPointer<StudyList> self(this);
        auto repo = ref_.read(studyRepositoryProvider);
        if (!repo || this->state_.*busy) {
            co_return false;
        }
        this->publish(marked(busy, true, {}));
        auto callTask = call(*repo);
        auto answer = co_await std::move(callTask);
        if (this->gone(self)) {
            co_return false;
        }
        if (answer.isErr()) {
            this->publish(marked(busy, false, answer.failure()));
            co_return false;
        }
        auto doneTask = done(answer.value());
        co_await std::move(doneTask);
        co_return !this->gone(self);
    }

    state::Ref ref_;
    qint64 lessonId_;

private:
    State marked(bool State::*busy, bool on, core::FailurePtr failure) const {
        State next = this->state_;
        next.isLoading = false;
        next.*busy = on;
        next.failure = std::move(failure);
        return next;
    }
};

class NotesController : public StudyList<NotesState> {
public:
    using StudyList::StudyList;

    QCoro::Task<> refresh();
    // True when the note was saved.
    QCoro::Task<bool> add(QString body, std::chrono::milliseconds position);
    QCoro::Task<bool> edit(qint64 noteId, QString body);
    QCoro::Task<> remove(qint64 noteId);

    // Timed notes first in playback order, then untimed ones by id.
    static QList<domain::LessonNote> sorted(QList<domain::LessonNote> notes);

private:
    using Write = std::function<data::Outcome<domain::LessonNote>(data::StudyRepository&)>;
    // Where the stored note goes in the list.
    using Place = std::function<QList<domain::LessonNote>(QList<domain::LessonNote>,
                                                          const domain::LessonNote&)>;
    // One add or edit; the stored note placed when it went through.
    QCoro::Task<bool> write(Write call, Place place);
};

class QuestionsController : public StudyList<QuestionsState> {
public:
    using StudyList::StudyList;

    QCoro::Task<> refresh();
    // One page at a time: a call while one is fetched does nothing.
    QCoro::Task<> loadMore();
    QCoro::Task<bool> ask(QString body, std::optional<qint64> parentId = std::nullopt);

private:
    bool loadingMore_ = false;
};

namespace detail {
// A lesson's notes or questions, loaded right after the first read and released with the
// member.
template <class C>
std::shared_ptr<C> studyController(state::Ref& ref, qint64 lessonId, const char* what) {
    auto c = std::make_shared<C>(ref, lessonId);
    ref.notifyOn(c.get(), &StateNotifier::stateChanged);
    ref.onDispose([c] { c->release(); });
    QMetaObject::invokeMethod(
        c.get(), [w = std::weak_ptr(c), what] { core::runOn(w.lock(), &C::refresh, what); },
        Qt::QueuedConnection);
    return c;
}
} // namespace detail

inline const state::Family<std::shared_ptr<NotesController>, qint64> notesProvider{
    "notesProvider", [](state::Ref& ref, const qint64& lessonId) {
        return detail::studyController<NotesController>(ref, lessonId, "notes load");
    }};
inline const state::Family<std::shared_ptr<QuestionsController>, qint64> questionsProvider{
    "questionsProvider", [](state::Ref& ref, const qint64& lessonId) {
        return detail::studyController<QuestionsController>(ref, lessonId, "questions load");
    }};

} // namespace zuvo::feature::learn

Q_DECLARE_METATYPE(zuvo::feature::learn::NotesState)
Q_DECLARE_METATYPE(zuvo::feature::learn::QuestionsState)
