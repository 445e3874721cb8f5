/*
 * Describes, as compile-time constants, the requests that list a lesson's questions and add one.
 * An endpoint's type ties the answer to its path arguments and to the query or body that goes with
 * it.
 */
#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_study_records.h"

namespace zuvo::api {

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
