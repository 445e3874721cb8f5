#pragma once

#include "zuvo_data/src/repository.h"
#include "zuvo_domain/src/quizzes/quizzes.h"

namespace zuvo::data {

// A quiz, starting an attempt and handing it in.
class QuizRepository {
public:
    virtual ~QuizRepository() = default;

    virtual Outcome<domain::Quiz> quiz(qint64 quizId) = 0;
    virtual Outcome<domain::StartedQuizAttempt> start(qint64 quizId) = 0;
    // The answers go out in the submission's order, empty choices included.
    virtual Outcome<domain::QuizResult> submit(domain::QuizSubmission answers, qint64 attemptId,
                                               qint64 quizId) = 0;
};

} // namespace zuvo::data
