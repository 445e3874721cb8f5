/*
 * Connects the lesson page to the note and question controllers and to attachment downloads. Page
 * calls start detached coroutines; their effects return as controller state changes, which refill
 * the row models, or as a signal once a write has succeeded. Attachment rows have no controller:
 * they are derived from the file list, the id being saved and the last failure, so a change to any
 * of these must be followed by `showAttachments`.
 */
#include "zuvo_feature_learn/src/study_panel.h"

#include "zuvo_core/src/checked_file.h"
#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/fa.h"
#include "zuvo_ui/src/snack_queue.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>

namespace zuvo::feature::learn {

namespace {

// The shared pointer keeps the controller alive during the request, while the QPointer lets the
// panel go. Arguments are taken by value because the caller returns before the coroutine ends.
QCoro::Task<> saveNote(QPointer<StudyPanel> panel, std::shared_ptr<NotesController> notes,
                       QString text, std::chrono::milliseconds at) {
    auto addTask = notes->add(std::move(text), at);
    // The order matters: `panel` is tested after the wait, when the page may have been closed. A
    // refused or failed save gives false and no signal.
    if (co_await std::move(addTask) && panel) {
        emit panel->noteSaved();
    }
}

QCoro::Task<> editNote(QPointer<StudyPanel> panel, std::shared_ptr<NotesController> notes,
                       qint64 id, QString text) {
    auto editTask = notes->edit(id, std::move(text));
    if (co_await std::move(editTask) && panel) {
        emit panel->noteEdited(id);
    }
}

QCoro::Task<> askQuestion(QPointer<StudyPanel> panel,
                          std::shared_ptr<QuestionsController> questions, QString text) {
    auto askTask = questions->ask(std::move(text));
    if (co_await std::move(askTask) && panel) {
        emit panel->questionAsked();
    }
}

// Holds its own sink and path, as nobody waits for it.
QCoro::Task<> reveal(std::shared_ptr<data::AttachmentSink> sink, QString path) {
    auto revealTask = sink->reveal(std::move(path));
    co_await std::move(revealTask);
}

} // namespace

StudyPanel::StudyPanel(state::Ref ref, qint64 lessonId, QObject* parent)
    : QObject(parent), ref_(std::move(ref)), lessonId_(lessonId) {
    // The subscriptions only keep the two controllers loaded, so their callback does nothing;
    // updates arrive through `stateChanged` below. Subscribing comes before reading so that the
    // controllers read are already held.
    const auto keep = [](const auto&) {};
    notesWatch_ = ref_.subscribe(notesProvider(lessonId_), keep);
    questionsWatch_ = ref_.subscribe(questionsProvider(lessonId_), keep);
    notes_ = ref_.read(notesProvider(lessonId_));
    questions_ = ref_.read(questionsProvider(lessonId_));
    const auto showNotes = [this] {
        noteRows_.set(notes_->state().rows());
        emit notesChanged();
    };
    const auto showQuestions = [this] {
        questionRows_.set(questions_->state().rows());
        emit questionsChanged();
    };
    connect(notes_.get(), &StateNotifier::stateChanged, this, showNotes);
    connect(questions_.get(), &StateNotifier::stateChanged, this, showQuestions);
    // Fills the rows once by hand: a controller that was loaded earlier for another reader may
    // have no change left to signal.
    showNotes();
    showQuestions();
}

void StudyPanel::setAttachments(QList<domain::LessonAttachment> attachments) {
    attachments_ = std::move(attachments);
    showAttachments();
}

void StudyPanel::showAttachments() {
    attachmentRows_.set(studyAttachmentRows(attachments_, downloading_, failure_));
}

void StudyPanel::setTab(int tab) {
    if (tab != tab_) {
        tab_ = tab;
        emit tabChanged();
    }
}

QString StudyPanel::questionsLabel() const {
    const auto& state = questions_->state();
    // While the first load runs the total is not known yet, so no number is passed on.
    return StudyCopy::questionsTab(state.isLoading ? std::nullopt
                                                   : std::optional<qint64>(state.total()));
}

QString StudyPanel::moreLabel() const {
    return StudyCopy::questionCount(questions_->state().total());
}

void StudyPanel::setPosition(std::chrono::milliseconds at) {
    if (at != position_) {
        position_ = at;
        emit positionChanged();
    }
}

QString StudyPanel::momentText() const {
    // Whole seconds, rounded down: 4700 ms shows as second 4.
    return core::Fa::duration(position_.count() / 1000);
}

bool StudyPanel::canDownload() const {
    return ref_.read(studyRepositoryProvider) && ref_.read(attachmentSinkProvider);
}

void StudyPanel::saveNote(const QString& text) {
    const QString body = text.trimmed();
    if (!body.isEmpty()) {
        // The position is copied now, so the note keeps this moment even if playback moves on
        // during the request. The `learn::` prefix is needed because the member of the same name
        // hides the free function.
        core::runDetached(learn::saveNote(this, notes_, body, position_), "note save");
    }
}

void StudyPanel::editNote(qint64 noteId, const QString& text) {
    const QString body = text.trimmed();
    if (!body.isEmpty()) {
        core::runDetached(learn::editNote(this, notes_, noteId, body), "note edit");
    }
}

void StudyPanel::removeNote(qint64 noteId) {
    core::runDetached(notes_->remove(noteId), "note removal");
}

bool StudyPanel::ask(const QString& text) {
    const QString body = text.trimmed();
    // Counts UTF-16 units after trimming, so spaces around a short text do not help it pass. The
    // true below means only that the request was started.
    if (body.size() < 10) {
        return false;
    }
    core::runDetached(askQuestion(this, questions_, body), "question");
    return true;
}

void StudyPanel::loadMore() {
    core::runDetached(questions_->loadMore(), "more questions");
}

void StudyPanel::download(const QString& attachmentId) {
    core::runDetached(downloadNow(attachmentId), "attachment download");
}

QString StudyPanel::saveName(const domain::LessonAttachment& attachment) {
    const QMimeType type = QMimeDatabase().mimeTypeForName(attachment.mime);
    const QString suffix = QFileInfo(attachment.title).suffix();
    // For a PDF type, "notes.PDF" is kept because case is ignored, while "Chapter 1.2" has the
    // suffix "2" and becomes "Chapter 1.2.pdf". A type that is unknown or has no preferred suffix
    // leaves the title alone.
    if (!type.isValid() || type.preferredSuffix().isEmpty() ||
        type.suffixes().contains(suffix, Qt::CaseInsensitive)) {
        return attachment.title;
    }
    return attachment.title + QLatin1Char('.') + type.preferredSuffix();
}

QCoro::Task<> StudyPanel::downloadNow(QString attachmentId) {
    auto repo = ref_.read(studyRepositoryProvider);
    auto sink = ref_.read(attachmentSinkProvider);
    const domain::LessonAttachment* found = nullptr;
    for (const auto& a : attachments_) {
        if (a.id == attachmentId) {
            found = &a;
        }
    }
    // No wait lies between this check and setting `downloading_`, so two calls cannot both get
    // through.
    if (!repo || !sink || downloading_ || !found) {
        co_return;
    }
    // A copy, because `setAttachments` may replace the list during the waits below and leave
    // `found` dangling.
    const domain::LessonAttachment attachment = *found;
    QPointer self(this);
    downloading_ = attachment.id;
    failure_.reset();
    showAttachments();

    // Starts as a failure, so an exception that sets nothing still ends in an error on the card.
    core::Result<void> outcome = core::Err{core::UnknownFailure::make()};
    QString path;
    // An exception leaving this block would skip the reset of `downloading_`, and later downloads
    // would be refused.
    try {
        auto pathTask = sink->pathFor(saveName(attachment));
        path = co_await std::move(pathTask);
        auto downloadTask = repo->downloadAttachment(attachment.id, lessonId_, path);
        outcome = co_await std::move(downloadTask);
    } catch (const core::StorageError& e) {
        outcome = core::Err{core::storageFailure(e.error())}; // the folder cannot be made: why
    } catch (const std::exception&) {
        // No folder to save in: the card shows the unknown failure.
    }
    if (!self) {
        co_return;
    }
    downloading_.reset();
    if (outcome.isOk()) {
        showAttachments();
        // The action captures the sink and path but not the panel, so it still works after the
        // page has closed.
        ref_.read(ui::snackQueueProvider)->announceSaved([sink, path] {
            core::runDetached(reveal(sink, path), "reveal");
        });
    } else {
        // Stored with the attachment's id so that only its own card shows the message.
        failure_ = AttachmentFailure(attachment.id, outcome.failure()->message());
        showAttachments();
    }
}

} // namespace zuvo::feature::learn
