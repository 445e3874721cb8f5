#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_study_records.h"

#include <memory>

namespace zuvo::api {

// Questions under a lesson and their answers.
class QuestionApi {
public:
    explicit QuestionApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/lessons/{lesson}/questions?page=
    QCoro::Task<ApiResponse<LessonsQuestionsIndex200Response>> lessonsQuestionsIndex(qint64 lesson,
                                                                                     qint64 page);
    // POST /v1/lessons/{lesson}/questions
    QCoro::Task<ApiResponse<LessonsQuestionsStore201Response>>
    lessonsQuestionsStore(qint64 lesson, QuestionRequest body);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
