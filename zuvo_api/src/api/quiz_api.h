#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_study_records.h"

#include <memory>

namespace zuvo::api {

// A quiz page.
class QuizApi {
public:
    explicit QuizApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/quizzes/{quiz}
    QCoro::Task<ApiResponse<QuizzesShow200Response>> quizzesShow(qint64 quiz);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
