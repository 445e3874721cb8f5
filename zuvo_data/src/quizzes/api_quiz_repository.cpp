/*
 * Fetches a quiz, starts an attempt and submits answers by pairing an API call with a function
 * that maps the reply's data to domain values. The mappers are free of shared state and run on a
 * reply that has already arrived. A date that does not read makes them throw MappingError, even
 * where the date itself is not kept.
 */
#include "zuvo_data/src/quizzes/api_quiz_repository.h"
#include "zuvo_data/src/repository_frame.h"

#include "zuvo_data/src/quizzes/strict_date.h"

namespace zuvo::data {

namespace {

// In the service's order; nothing is shuffled.
QList<domain::QuizQuestion> toQuestions(const QList<api::QuizQuestionRow>& rows) {
    QList<domain::QuizQuestion> out;
    out.reserve(rows.size());
    for (const auto& row : rows) {
        domain::QuizQuestion q;
        q.id = row.id;
        q.body = row.body;
        q.kind = domain::QuizQuestionKind::fromWire(row.type);
        q.options = row.options;
        out.append(q);
    }
    return out;
}

domain::Quiz toQuiz(const api::QuizzesShow200ResponseData& r) {
    domain::Quiz q;
    q.title = r.title;
    q.passScore = int(r.passScore);
    q.timeLimitMinutes = narrowed(r.timeLimitMinutes);
    q.isActive = r.isActive;
    q.questionCount = int(r.questionCount);
    q.attemptsUsed = int(r.attempts.used);
    q.maxAttempts = narrowed(r.attempts.max);
    q.attemptsRemaining = narrowed(r.attempts.remaining);
    // Only the presence of an open attempt reaches the domain value. Its start and deadline are
    // still parsed, so an unreadable one rejects the whole quiz instead of passing unnoticed.
    if (const auto& open = r.attempts.openAttempt) {
        strictDate(open->startedAt);
        if (open->deadline) {
            strictDate(*open->deadline);
        }
        q.openAttempt = domain::OpenQuizAttempt{};
    }
    q.questions = toQuestions(r.questions);
    return q;
}

domain::StartedQuizAttempt toStarted(const api::QuizzesAttemptsStore201ResponseData& r) {
    strictDate(r.startedAt); // checked, not kept
    domain::StartedQuizAttempt s;
    s.id = r.id;
    if (r.deadline) {
        // Keeps the offset written in the reply, as strictDate does not convert to local time.
        s.deadline = strictDate(*r.deadline);
    }
    s.questions = toQuestions(r.questions);
    return s;
}

domain::QuizResult toResult(const api::QuizzesAttemptsSubmit200ResponseData& r) {
    domain::QuizResult out;
    out.score = int(r.score);
    out.passed = r.passed;
    out.passScore = int(r.passScore);
    out.earnedPoints = int(r.earnedPoints);
    out.totalPoints = int(r.totalPoints);
    out.attemptsUsed = int(r.attempts.used);
    out.maxAttempts = narrowed(r.attempts.max);
    out.reviews = r.review;
    return out;
}

} // namespace

Outcome<domain::Quiz> ApiQuizRepository::quiz(qint64 quizId) {
    return fetched<domain::Quiz>(calling(quizApi_, api::QuizApi::quizzesShow, quizId),
                                 [](const auto& reply) { return toQuiz(reply.data); });
}

Outcome<domain::StartedQuizAttempt> ApiQuizRepository::start(qint64 quizId) {
    return fetched<domain::StartedQuizAttempt>(
        calling(attemptApi_, api::QuizAttemptApi::quizzesAttemptsStore, quizId),
        [](const auto& reply) { return toStarted(reply.data); });
}

Outcome<domain::QuizResult> ApiQuizRepository::submit(domain::QuizSubmission answers,
                                                      qint64 attemptId, qint64 quizId) {
    return fetched<domain::QuizResult>(
        [this, answers, attemptId, quizId] {
            // Built inside the call from the captured answers, so each run of the lambda has a
            // fresh request to move from. A question with no chosen options is appended too.
            api::QuizSubmissionRequest request;
            for (const auto& [questionId, optionIds] : answers) {
                request.answers.append({questionId, optionIds});
            }
            // The API takes the quiz id before the attempt id, the reverse of submit's own
            // parameters. Both are qint64, so a swap would compile and address the wrong attempt.
            return attemptApi_.call(api::QuizAttemptApi::quizzesAttemptsSubmit, quizId, attemptId,
                                    std::move(request));
        },
        [](const auto& reply) { return toResult(reply.data); });
}

} // namespace zuvo::data
