#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_study_records.h"

#include <QList>
#include <any>
#include <memory>

namespace zuvo::api {

// The learner's private notes on a lesson.
class NoteApi {
public:
    explicit NoteApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/lessons/{lesson}/notes
    QCoro::Task<ApiResponse<LessonsNotesIndex200Response>> lessonsNotesIndex(qint64 lesson);
    // POST /v1/lessons/{lesson}/notes
    QCoro::Task<ApiResponse<LessonsNotesStore201Response>> lessonsNotesStore(qint64 lesson,
                                                                             NoteRequest body);
    // PATCH /v1/lessons/{lesson}/notes/{note}
    QCoro::Task<ApiResponse<LessonsNotesStore201Response>>
    lessonsNotesUpdate(qint64 lesson, qint64 note, NoteRequest body);
    // DELETE /v1/lessons/{lesson}/notes/{note}; no record: an empty body gives nothing, an empty
    // JSON array an empty list, any other body fails to decode
    QCoro::Task<ApiResponse<QList<std::any>>> lessonsNotesDestroy(qint64 lesson, qint64 note);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
