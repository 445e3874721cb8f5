#pragma once

#include "zuvo_domain/src/catalog/catalog.h"
#include "zuvo_feature_learn/src/study_controller.h"
#include "zuvo_feature_learn/src/study_rows.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QObject>
#include <chrono>
#include <memory>
#include <optional>

namespace zuvo::feature::learn {

// The study tabs under the lesson player, for the lesson page to show: the tab shown, the
// lesson's notes and questions (kept loaded while the panel lives) and its attachments, saved
// one at a time to Downloads.
class StudyPanel : public QObject {
    Q_OBJECT

public:
    enum Tab { description, notesTab, attachmentsTab, questionsTab };

    // The page's reader keeps the controllers alive.
    StudyPanel(state::Ref ref, qint64 lessonId, QObject* parent = nullptr);

    // The lesson's files, once its course has loaded.
    void setAttachments(QList<domain::LessonAttachment> attachments);

    int tab() const { return tab_; }
    void setTab(int tab);
    const NotesState& notes() const { return notes_->state(); }
    const QuestionsState& questions() const { return questions_->state(); }
    ui::GadgetListModel<StudyNoteItem>* noteRows() { return &noteRows_; }
    ui::GadgetListModel<StudyQuestionItem>* questionRows() { return &questionRows_; }
    ui::GadgetListModel<StudyAttachmentItem>* attachments() { return &attachmentRows_; }
    QString questionsLabel() const;
    QString moreLabel() const;
    // The player's position; a new note is stamped with it when saved.
    void setPosition(std::chrono::milliseconds at);
    QString momentText() const;
    bool canDownload() const;

    // The composer's save: trimmed, nothing when empty; `noteSaved` when stored.
    void saveNote(const QString& text);
    void editNote(qint64 noteId, const QString& text);
    void removeNote(qint64 noteId);
    // Sent only from 10 characters on, after trimming; `questionAsked` when accepted.
    bool ask(const QString& text);
    void loadMore();
    void download(const QString& attachmentId);

    QCoro::Task<> downloadNow(QString attachmentId);
    // The name a file is saved under: its title, with the extension of its type added when
    // the title does not end in one of that type's own.
    static QString saveName(const domain::LessonAttachment& attachment);
    const std::optional<QString>& downloading() const { return downloading_; }

signals:
    void tabChanged();
    void notesChanged();
    void questionsChanged();
    void positionChanged();
    void noteSaved();
    void noteEdited(qint64 noteId);
    void questionAsked();

private:
    void showAttachments();

    state::Ref ref_;
    qint64 lessonId_;
    QList<domain::LessonAttachment> attachments_;
    std::shared_ptr<NotesController> notes_;
    std::shared_ptr<QuestionsController> questions_;
    ui::GadgetListModel<StudyNoteItem> noteRows_{this};
    ui::GadgetListModel<StudyQuestionItem> questionRows_{this};
    ui::GadgetListModel<StudyAttachmentItem> attachmentRows_{this};
    state::Subscription notesWatch_;
    state::Subscription questionsWatch_;
    std::chrono::milliseconds position_{0};
    int tab_ = description;
    std::optional<QString> downloading_;
    std::optional<AttachmentFailure> failure_;
};

} // namespace zuvo::feature::learn
