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
        note.position = std::chrono::seconds(*r.timestampSeconds);
    }
    return note;
}

domain::LessonQuestion toQuestion(const api::QuestionResource& r) {
    domain::LessonQuestion q;
    q.body = r.body;
    q.authorName = r.author.name;
    q.authorIsInstructor = r.author.isInstructor;
    q.isPinned = r.isPinned;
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

} // namespace

Outcome<QList<domain::LessonNote>> ApiStudyRepository::notes(qint64 lessonId) {
    using List = QList<domain::LessonNote>;
    return guarded<List>([this, lessonId]() -> QCoro::Task<List> {
        auto pending = noteApi_.lessonsNotesIndex(lessonId);
        const auto reply = requireData(co_await std::move(pending));
        List out;
        out.reserve(reply.data.size());
        for (const auto& note : reply.data) {
            out.append(toNote(note));
        }
        co_return out;
    });
}

Outcome<domain::LessonNote> ApiStudyRepository::addNote(std::chrono::milliseconds position,
                                                        QString body, qint64 lessonId) {
    using Note = domain::LessonNote;
    return guarded<Note>([this, position, body, lessonId]() -> QCoro::Task<Note> {
        api::NoteRequest request;
        request.body = body;
        request.timestampSeconds =
            std::chrono::duration_cast<std::chrono::seconds>(position).count();
        auto pending = noteApi_.lessonsNotesStore(lessonId, std::move(request));
        co_return toNote(requireData(co_await std::move(pending)).data);
    });
}

Outcome<domain::LessonNote> ApiStudyRepository::updateNote(QString body, qint64 lessonId,
                                                           qint64 noteId) {
    using Note = domain::LessonNote;
    return guarded<Note>([this, body, lessonId, noteId]() -> QCoro::Task<Note> {
        api::NoteRequest request;
        request.body = body;
        auto pending = noteApi_.lessonsNotesUpdate(lessonId, noteId, std::move(request));
        co_return toNote(requireData(co_await std::move(pending)).data);
    });
}

Outcome<void> ApiStudyRepository::deleteNote(qint64 lessonId, qint64 noteId) {
    return guarded<void>([this, lessonId, noteId]() -> QCoro::Task<void> {
        auto pending = noteApi_.lessonsNotesDestroy(lessonId, noteId);
        co_await std::move(pending);
    });
}

Outcome<domain::QuestionPage> ApiStudyRepository::questions(qint64 lessonId, int page) {
    using Page = domain::QuestionPage;
    return guarded<Page>([this, lessonId, page]() -> QCoro::Task<Page> {
        auto pending = questionApi_.lessonsQuestionsIndex(lessonId, page);
        const auto reply = requireData(co_await std::move(pending));
        co_return pageOf(reply, toQuestion);
    });
}

Outcome<domain::LessonQuestion> ApiStudyRepository::ask(QString body, qint64 lessonId,
                                                        std::optional<qint64> parentId) {
    using Question = domain::LessonQuestion;
    return guarded<Question>([this, body, lessonId, parentId]() -> QCoro::Task<Question> {
        api::QuestionRequest request;
        request.body = body;
        request.parentId = parentId;
        auto pending = questionApi_.lessonsQuestionsStore(lessonId, std::move(request));
        co_return toQuestion(requireData(co_await std::move(pending)).data);
    });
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
