/*
 * Describes the requests that show a quiz, start an attempt at it and submit that attempt. Path
 * argument and body types are part of each endpoint's type, beside the type of the answer.
 */
#pragma once

// Quizzes and their attempts.

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_study_records.h"

namespace zuvo::api {

// A quiz page.
struct QuizApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<QuizzesShow200Response, Path<qint64>> quizzesShow{
        "GET", "/v1/quizzes/{quiz}", Access::bearer};
    static constexpr EndpointInfo all[]{quizzesShow};
};

// Starting and submitting quiz attempts.
struct QuizAttemptApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<QuizzesAttemptsStore201Response, Path<qint64>> quizzesAttemptsStore{
        "POST", "/v1/quizzes/{quiz}/attempts", Access::bearer};
    // Both path ids are qint64, so swapping them still compiles; the quiz comes first, as in the
    // template.
    static constexpr Endpoint<QuizzesAttemptsSubmit200Response, Path<qint64, qint64>,
                              QuizSubmissionRequest>
        quizzesAttemptsSubmit{"POST", "/v1/quizzes/{quiz}/attempts/{attempt}/submit",
                              Access::bearer};
    static constexpr EndpointInfo all[]{quizzesAttemptsStore, quizzesAttemptsSubmit};
};

} // namespace zuvo::api
