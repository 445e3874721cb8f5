/*
 * Declares the quiz port's implementation over the HTTP API, which keeps its own two API objects
 * and no quiz or attempt state between calls, so callers pass the ids each time.
 */
#pragma once

#include "zuvo_api/src/api/quiz_api.h"
#include "zuvo_data/src/quizzes/quiz_repository.h"

namespace zuvo::data {

class ApiQuizRepository final : public QuizRepository {
public:
    ApiQuizRepository(api::QuizApi quizApi, api::QuizAttemptApi attemptApi)
        : quizApi_(std::move(quizApi)), attemptApi_(std::move(attemptApi)) {}

    Outcome<domain::Quiz> quiz(qint64 quizId) override;
    Outcome<domain::StartedQuizAttempt> start(qint64 quizId) override;
    Outcome<domain::QuizResult> submit(domain::QuizSubmission answers, qint64 attemptId,
                                       qint64 quizId) override;

private:
    api::QuizApi quizApi_;
    api::QuizAttemptApi attemptApi_;
};

} // namespace zuvo::data
