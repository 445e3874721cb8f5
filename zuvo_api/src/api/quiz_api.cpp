/*
 * Builds the bearer-protected GET for one quiz, fills in its id and awaits the typed answer.
 */
#include "zuvo_api/src/api/quiz_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<QuizzesShow200Response>> QuizApi::quizzesShow(qint64 quiz) {
    Operation op = protectedOperation("GET", QStringLiteral("/v1/quizzes/{quiz}"), {quiz});
    co_return co_await send<QuizzesShow200Response>(client_, std::move(op));
}

} // namespace zuvo::api
