#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_study_records.h"

#include <memory>

namespace zuvo::api {

// Starting and submitting quiz attempts.
class QuizAttemptApi {
public:
    explicit QuizAttemptApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // POST /v1/quizzes/{quiz}/attempts, without a body
    QCoro::Task<ApiResponse<QuizzesAttemptsStore201Response>> quizzesAttemptsStore(qint64 quiz);
    // POST /v1/quizzes/{quiz}/attempts/{attempt}/submit
    QCoro::Task<ApiResponse<QuizzesAttemptsSubmit200Response>>
    quizzesAttemptsSubmit(qint64 quiz, qint64 attempt, QuizSubmissionRequest body);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
