#pragma once

// What a learner writes under a lesson: private notes and questions.

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_study_records.h"

#include <QList>
#include <any>

namespace zuvo::api {

// The learner's private notes on a lesson.
struct NoteApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<LessonsNotesIndex200Response, Path<qint64>> lessonsNotesIndex{
        "GET", "/v1/lessons/{lesson}/notes", Access::bearer};
    static constexpr Endpoint<LessonsNotesStore201Response, Path<qint64>, NoteRequest>
        lessonsNotesStore{"POST", "/v1/lessons/{lesson}/notes", Access::bearer};
    static constexpr Endpoint<LessonsNotesStore201Response, Path<qint64, qint64>, NoteRequest>
        lessonsNotesUpdate{"PATCH", "/v1/lessons/{lesson}/notes/{note}", Access::bearer};
    // No record: an empty body gives nothing, an empty
    // JSON array an empty list, any other body fails to decode
    static constexpr Endpoint<QList<std::any>, Path<qint64, qint64>> lessonsNotesDestroy{
        "DELETE", "/v1/lessons/{lesson}/notes/{note}", Access::bearer, "List<Object>"};
    static constexpr EndpointInfo all[]{lessonsNotesIndex, lessonsNotesStore, lessonsNotesUpdate,
                                        lessonsNotesDestroy};
};

// Questions under a lesson and their answers.
struct QuestionApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<LessonsQuestionsIndex200Response, Path<qint64>, QueryBuilder>
        lessonsQuestionsIndex{"GET", "/v1/lessons/{lesson}/questions", Access::bearer};
    static constexpr Endpoint<LessonsQuestionsStore201Response, Path<qint64>, QuestionRequest>
        lessonsQuestionsStore{"POST", "/v1/lessons/{lesson}/questions", Access::bearer};
    static constexpr EndpointInfo all[]{lessonsQuestionsIndex, lessonsQuestionsStore};
};

} // namespace zuvo::api
