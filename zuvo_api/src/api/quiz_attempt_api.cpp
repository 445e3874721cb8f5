/*
 * Starts a quiz attempt and submits its answers: each coroutine builds a protected operation,
 * fills in the path ids and awaits the typed response.
 */
#include "zuvo_api/src/api/quiz_attempt_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<QuizzesAttemptsStore201Response>>
QuizAttemptApi::quizzesAttemptsStore(qint64 quiz) {
    Operation op =
        protectedOperation("POST", QStringLiteral("/v1/quizzes/{quiz}/attempts"), {quiz});
    co_return co_await send<QuizzesAttemptsStore201Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<QuizzesAttemptsSubmit200Response>>
QuizAttemptApi::quizzesAttemptsSubmit(qint64 quiz, qint64 attempt, QuizSubmissionRequest body) {
    Operation op = protectedOperation(
        "POST", QStringLiteral("/v1/quizzes/{quiz}/attempts/{attempt}/submit"), {quiz, attempt});
    // The body is moved into the operation, so it must not be read after this line.
    op.body(std::move(body));
    co_return co_await send<QuizzesAttemptsSubmit200Response>(client_, std::move(op));
}

} // namespace zuvo::api
