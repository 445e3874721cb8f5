#include "zuvo_data/src/quizzes/api_quiz_repository.h"
#include "zuvo_data/src/repository_frame.h"

#include "zuvo_data/src/quizzes/strict_date.h"

namespace zuvo::data {

namespace {

template <typename T> std::optional<int> narrowed(const std::optional<T>& v) {
    return v ? std::optional<int>(int(*v)) : std::nullopt;
}

// In the service's order; nothing is shuffled.
QList<domain::QuizQuestion> toQuestions(const QList<api::QuizQuestionRow>& rows) {
    QList<domain::QuizQuestion> out;
    out.reserve(rows.size());
    for (const auto& row : rows) {
        domain::QuizQuestion q;
        q.id = row.id;
        q.body = row.body;
        q.kind = domain::QuizQuestionKind::fromWire(row.type);
        for (const auto& option : row.options) {
            q.options.append({option.id, option.body});
        }
        out.append(q);
    }
    return out;
}

} // namespace

Outcome<domain::Quiz> ApiQuizRepository::quiz(qint64 quizId) {
    using Quiz = domain::Quiz;
    return guarded<Quiz>([this, quizId]() -> QCoro::Task<Quiz> {
        auto pending = quizApi_.quizzesShow(quizId);
        const auto r = requireData(co_await std::move(pending)).data;
        Quiz q;
        q.title = r.title;
        q.passScore = int(r.passScore);
        q.timeLimitMinutes = narrowed(r.timeLimitMinutes);
        q.isActive = r.isActive;
        q.questionCount = int(r.questionCount);
        q.attemptsUsed = int(r.attempts.used);
        q.maxAttempts = narrowed(r.attempts.max);
        q.attemptsRemaining = narrowed(r.attempts.remaining);
        if (const auto& open = r.attempts.openAttempt) {
            strictDate(open->startedAt);
            if (open->deadline) {
                strictDate(*open->deadline);
            }
            q.openAttempt = domain::OpenQuizAttempt{};
        }
        q.questions = toQuestions(r.questions);
        co_return q;
    });
}

Outcome<domain::StartedQuizAttempt> ApiQuizRepository::start(qint64 quizId) {
    using Started = domain::StartedQuizAttempt;
    return guarded<Started>([this, quizId]() -> QCoro::Task<Started> {
        auto pending = attemptApi_.quizzesAttemptsStore(quizId);
        const auto r = requireData(co_await std::move(pending)).data;
        strictDate(r.startedAt); // checked, not kept
        Started s;
        s.id = r.id;
        if (r.deadline) {
            s.deadline = strictDate(*r.deadline);
        }
        s.questions = toQuestions(r.questions);
        co_return s;
    });
}

Outcome<domain::QuizResult> ApiQuizRepository::submit(domain::QuizSubmission answers,
                                                      qint64 attemptId, qint64 quizId) {
    using Result = domain::QuizResult;
    return guarded<Result>([this, answers, attemptId, quizId]() -> QCoro::Task<Result> {
        api::QuizSubmissionRequest request;
        for (const auto& [questionId, optionIds] : answers) {
            request.answers.append({questionId, optionIds});
        }
        auto pending = attemptApi_.quizzesAttemptsSubmit(quizId, attemptId, std::move(request));
        const auto r = requireData(co_await std::move(pending)).data;
        Result out;
        out.score = int(r.score);
        out.passed = r.passed;
        out.passScore = int(r.passScore);
        out.earnedPoints = int(r.earnedPoints);
        out.totalPoints = int(r.totalPoints);
        out.attemptsUsed = int(r.attempts.used);
        out.maxAttempts = narrowed(r.attempts.max);
        for (const auto& row : r.review) {
            out.reviews.append(
                {row.questionId, row.correct, row.selectedOptionIds, row.correctOptionIds});
        }
        co_return out;
    });
}

} // namespace zuvo::data
