/*
 * Implements the study interface over two typed API areas, one for notes and one for questions,
 * plus the plain HTTP client that a file transfer such as downloadToFile takes.
 */
#pragma once

#include "zuvo_api/src/api/study_api.h"
#include "zuvo_data/src/study/study_repository.h"

#include <memory>

namespace zuvo::data {

class ApiStudyRepository final : public StudyRepository {
public:
    ApiStudyRepository(api::NoteApi noteApi, api::QuestionApi questionApi,
                       std::shared_ptr<api::HttpClient> client)
        : noteApi_(std::move(noteApi)), questionApi_(std::move(questionApi)),
          client_(std::move(client)) {}

    Outcome<QList<domain::LessonNote>> notes(qint64 lessonId) override;
    Outcome<domain::LessonNote> addNote(std::chrono::milliseconds position, QString body,
                                        qint64 lessonId) override;
    Outcome<domain::LessonNote> updateNote(QString body, qint64 lessonId, qint64 noteId) override;
    Outcome<void> deleteNote(qint64 lessonId, qint64 noteId) override;
    Outcome<domain::QuestionPage> questions(qint64 lessonId, int page = 1) override;
    // `parentId` has no default, so a caller states which case it means: std::nullopt for a new
    // question, an id for an answer.
    Outcome<domain::LessonQuestion> ask(QString body, qint64 lessonId,
                                        std::optional<qint64> parentId) override;
    Outcome<void> downloadAttachment(QString attachmentId, qint64 lessonId,
                                     QString savePath) override;

private:
    api::NoteApi noteApi_;
    api::QuestionApi questionApi_;
    // Shared ownership: a transfer that holds its own copy of the pointer keeps the client alive
    // even if this repository is destroyed first.
    std::shared_ptr<api::HttpClient> client_;
};

} // namespace zuvo::data
