#pragma once

#include "zuvo_domain/src/catalog/catalog.h"
#include "zuvo_feature_learn/src/study_providers.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace zuvo::feature::learn {

// The study tabs under the lesson player: the tab shown, the lesson's notes and questions
// (kept loaded while the panel lives) and its attachments, saved one at a time to Downloads.
class StudyPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the lesson page")
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY tabChanged)
    Q_PROPERTY(zuvo::feature::learn::NotesController* notes READ notes CONSTANT)
    Q_PROPERTY(zuvo::feature::learn::QuestionsController* questions READ questions CONSTANT)
    // The notes' rows (StudyNoteItem) and the questions' with their answers (StudyQuestionItem).
    Q_PROPERTY(QAbstractItemModel* noteRows READ noteRows CONSTANT)
    Q_PROPERTY(QAbstractItemModel* questionRows READ questionRows CONSTANT)
    Q_PROPERTY(QString questionsLabel READ questionsLabel NOTIFY questionsChanged)
    Q_PROPERTY(QString moreLabel READ moreLabel NOTIFY questionsChanged)
    // The player's position in milliseconds; a new note is stamped with it when saved.
    Q_PROPERTY(qint64 position READ position WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(QString momentText READ momentText NOTIFY positionChanged)
    // {id, title, kind, latinKind, pdf, size, downloading, failure}
    Q_PROPERTY(QVariantList attachments READ attachmentList NOTIFY attachmentsChanged)
    Q_PROPERTY(bool canDownload READ canDownload CONSTANT)

public:
    enum Tab { description, notesTab, attachmentsTab, questionsTab };
    Q_ENUM(Tab)

    using Reveal = std::function<QCoro::Task<bool>(QString path)>;

    // `reveal` defaults to the sink's.
    StudyPanel(state::ProviderContainer& container, qint64 lessonId,
               QList<domain::LessonAttachment> attachments, Reveal reveal = {},
               QObject* parent = nullptr);
    // The lesson page's form: the page's reader keeps the controllers alive.
    StudyPanel(state::Ref ref, qint64 lessonId, QObject* parent = nullptr);

    // The lesson's files, once its course has loaded.
    void setAttachments(QList<domain::LessonAttachment> attachments);

    int tab() const { return tab_; }
    void setTab(int tab);
    NotesController* notes() const { return notes_.get(); }
    QuestionsController* questions() const { return questions_.get(); }
    QAbstractItemModel* noteRows() { return &noteRows_; }
    QAbstractItemModel* questionRows() { return &questionRows_; }
    QString questionsLabel() const;
    QString moreLabel() const;
    qint64 position() const { return position_.count(); }
    void setPosition(qint64 ms);
    QString momentText() const;
    QVariantList attachmentList() const;
    bool canDownload() const;

    // The composer's save: trimmed, nothing when empty; `noteSaved` when stored.
    Q_INVOKABLE void saveNote(const QString& text);
    Q_INVOKABLE void editNote(qint64 noteId, const QString& text);
    Q_INVOKABLE void removeNote(qint64 noteId);
    // Sent only from 10 characters on, after trimming; `questionAsked` when accepted.
    Q_INVOKABLE bool ask(const QString& text);
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void download(const QString& attachmentId);

    QCoro::Task<> downloadNow(QString attachmentId);
    // The name a file is saved under: its title, with the extension of its type added when
    // the title does not end in one of that type's own.
    static QString saveName(const domain::LessonAttachment& attachment);
    const std::optional<QString>& downloading() const { return downloading_; }

signals:
    void tabChanged();
    void questionsChanged();
    void positionChanged();
    void attachmentsChanged();
    void noteSaved();
    void noteEdited(qint64 noteId);
    void questionAsked();
    // A note's moment was chosen: the player seeks there.
    void seekRequested(qint64 ms);

private:
    void follow();
    template <class P> auto read(const P& p) const {
        return container_ ? container_->read(p) : ref_->read(p);
    }
    template <class P> state::Subscription keep(const P& p) const {
        return container_ ? container_->listen(p, [](const auto&) {})
                          : ref_->subscribe(p, [](const auto&) {});
    }

    state::ProviderContainer* container_ = nullptr;
    std::optional<state::Ref> ref_;
    qint64 lessonId_;
    QList<domain::LessonAttachment> attachments_;
    Reveal reveal_;
    std::shared_ptr<NotesController> notes_;
    std::shared_ptr<QuestionsController> questions_;
    ui::GadgetListModel<StudyNoteItem> noteRows_{
        [](const StudyNoteItem& n) { return QString::number(n.noteId); }, this};
    ui::GadgetListModel<StudyQuestionItem> questionRows_{
        [](const StudyQuestionItem& q) { return q.key; }, this};
    state::Subscription notesWatch_;
    state::Subscription questionsWatch_;
    std::chrono::milliseconds position_{0};
    int tab_ = description;
    std::optional<QString> downloading_;
    std::optional<std::pair<QString, QString>> failure_; // attachment id, message
};

} // namespace zuvo::feature::learn
