/*
 * Pairs a table of endpoint constants with a thin class over it. Its methods hand a table entry,
 * the path ids and, for a submission, the body to call(), and return the pending answer.
 */
#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_study_records.h"

#include <memory>

namespace zuvo::api {

// What each call of QuizAttemptApi sends.
struct QuizAttemptEndpoints {
    static constexpr Endpoint<QuizzesAttemptsStore201Response> quizzesAttemptsStore{
        "POST", "/v1/quizzes/{quiz}/attempts", Access::bearer};
    static constexpr Endpoint<QuizzesAttemptsSubmit200Response> quizzesAttemptsSubmit{
        "POST", "/v1/quizzes/{quiz}/attempts/{attempt}/submit", Access::bearer};
    static constexpr EndpointInfo all[]{quizzesAttemptsStore, quizzesAttemptsSubmit};
};

// Starting and submitting quiz attempts.
class QuizAttemptApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    // Without a body
    PendingAnswer<QuizzesAttemptsStore201Response> quizzesAttemptsStore(qint64 quiz) const {
        return call(QuizAttemptEndpoints::quizzesAttemptsStore, {quiz});
    }
    PendingAnswer<QuizzesAttemptsSubmit200Response>
    quizzesAttemptsSubmit(qint64 quiz, qint64 attempt, QuizSubmissionRequest body) const {
        // The compiler will not notice swapped ids, as both are qint64: quiz 7 and attempt 3 must
        // be passed as {7, 3}.
        return call(QuizAttemptEndpoints::quizzesAttemptsSubmit, {quiz, attempt}, std::move(body));
    }
};

} // namespace zuvo::api
