/*
 * Turns the lesson study operations (notes, questions with their answers, attachment downloads)
 * into service requests and maps the replies to domain values. Where a reply has to carry a body,
 * the operation goes through fetched with one of the mappers; deleting and downloading have
 * nothing to map and run a body of their own in guarded. These bodies reach the API areas and the
 * client through the repository, so it has to outlive its running operations.
 */
#include "zuvo_data/src/study/api_study_repository.h"
#include "zuvo_data/src/repository_frame.h"

#include "zuvo_data/src/study/file_download.h"

namespace zuvo::data {

namespace {

domain::LessonNote toNote(const api::NoteResource& r) {
    domain::LessonNote note;
    note.id = r.id;
    note.body = r.body;
    if (r.timestampSeconds) {
        // A timestamp of 0 is a position too; only a missing one leaves position as LessonNote
        // makes it.
        note.position = std::chrono::seconds(*r.timestampSeconds);
    }
    return note;
}

// Answers are questions themselves and go through this same function, to whatever depth the reply
// nests them. Without an answers section the list is left alone.
domain::LessonQuestion toQuestion(const api::QuestionResource& r) {
    domain::LessonQuestion q;
    q.body = r.body;
    q.authorName = r.author.name;
    q.authorIsInstructor = r.author.isInstructor;
    q.isPinned = r.isPinned;
    // A date that does not parse becomes the current time, so one bad date does not fail the whole
    // page.
    q.createdAt = dateOrNow(r.createdAt);
    q.isAnswered = r.isAnswered.value_or(false);
    if (r.answers) {
        q.answers.reserve(r.answers->size());
        for (const auto& answer : *r.answers) {
            q.answers.append(toQuestion(answer));
        }
    }
    return q;
}

// Serves addNote and updateNote alike, so the update's reply must be usable as the store's reply
// type.
domain::LessonNote noteOf(const api::LessonsNotesStore201Response& reply) {
    return toNote(reply.data);
}

} // namespace

Outcome<QList<domain::LessonNote>> ApiStudyRepository::notes(qint64 lessonId) {
    return fetched<QList<domain::LessonNote>>(
        calling(noteApi_, api::NoteApi::lessonsNotesIndex, lessonId),
        [](const auto& reply) { return mapEach(reply.data, toNote); });
}

Outcome<domain::LessonNote> ApiStudyRepository::addNote(std::chrono::milliseconds position,
                                                        QString body, qint64 lessonId) {
    return fetched<domain::LessonNote>(
        [this, position, body, lessonId] {
            api::NoteRequest request;
            request.body = body;
            // The cast drops the part of a second: 90,750 ms is sent as 90.
            request.timestampSeconds =
                std::chrono::duration_cast<std::chrono::seconds>(position).count();
            return noteApi_.call(api::NoteApi::lessonsNotesStore, lessonId, std::move(request));
        },
        noteOf);
}

Outcome<domain::LessonNote> ApiStudyRepository::updateNote(QString body, qint64 lessonId,
                                                           qint64 noteId) {
    return fetched<domain::LessonNote>(
        [this, body, lessonId, noteId] {
            api::NoteRequest request;
            request.body = body;
            return noteApi_.call(api::NoteApi::lessonsNotesUpdate, lessonId, noteId,
                                 std::move(request));
        },
        noteOf);
}

Outcome<void> ApiStudyRepository::deleteNote(qint64 lessonId, qint64 noteId) {
    // Not built on fetched: its requireData would throw MissingBodyError for an answer without a
    // body, and a successful delete would end as Err.
    return guarded<void>([this, lessonId, noteId]() -> QCoro::Task<void> {
        auto pending = noteApi_.call(api::NoteApi::lessonsNotesDestroy, lessonId, noteId);
        co_await std::move(pending);
    });
}

Outcome<domain::QuestionPage> ApiStudyRepository::questions(qint64 lessonId, int page) {
    return fetched<domain::QuestionPage>(
        calling(questionApi_, api::QuestionApi::lessonsQuestionsIndex, lessonId,
                api::pageQuery(page)),
        [](const auto& reply) { return pageOf(reply, toQuestion); });
}

Outcome<domain::LessonQuestion> ApiStudyRepository::ask(QString body, qint64 lessonId,
                                                        std::optional<qint64> parentId) {
    return fetched<domain::LessonQuestion>(
        [this, body, lessonId, parentId] {
            api::QuestionRequest request;
            request.body = body;
            request.parentId = parentId;
            return questionApi_.call(api::QuestionApi::lessonsQuestionsStore, lessonId,
                                     std::move(request));
        },
        [](const auto& reply) { return toQuestion(reply.data); });
}

Outcome<void> ApiStudyRepository::downloadAttachment(QString attachmentId, qint64 lessonId,
                                                     QString savePath) {
    return guarded<void>([this, attachmentId, lessonId, savePath]() -> QCoro::Task<void> {
        // The attachment id is one escaped segment ("/" and ".." cannot change the path).
        const QString path = api::expandPath(
            QStringLiteral("/v1/lessons/{lesson}/attachments/{id}"), {lessonId, attachmentId});
        co_await downloadToFile(client_, path, savePath);
    });
}

} // namespace zuvo::data
