#include "zuvo_api/src/api/question_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<LessonsQuestionsIndex200Response>>
QuestionApi::lessonsQuestionsIndex(qint64 lesson, qint64 page) {
    Operation op =
        protectedOperation("GET", QStringLiteral("/v1/lessons/{lesson}/questions"), {lesson});
    op.query.always("page", page);
    co_return co_await send<LessonsQuestionsIndex200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<LessonsQuestionsStore201Response>>
QuestionApi::lessonsQuestionsStore(qint64 lesson, QuestionRequest body) {
    Operation op =
        protectedOperation("POST", QStringLiteral("/v1/lessons/{lesson}/questions"), {lesson});
    op.body(std::move(body));
    co_return co_await send<LessonsQuestionsStore201Response>(client_, std::move(op));
}

} // namespace zuvo::api
