/*
 * Turns the quiz state into the plain values and rows that QML shows. The functions only read the
 * state and build a new value on each call. Numbers become text through QuizCopy, while badges,
 * marks and start labels come from the facts types of the controller header. Question and review
 * rows leave their options list null; QuizPage fills it with the matching option rows.
 */
#include "zuvo_feature_learn/src/quiz_rows.h"

#include "zuvo_feature_learn/src/quiz_copy.h"

namespace zuvo::feature::learn {

using domain::QuizQuestion;
using domain::QuizQuestionKind;

QuizSheet QuizSheet::of(const QuizState& state) {
    QuizSheet sheet;
    sheet.stage = state.stageIndex();
    sheet.isLoading = state.isLoading;
    sheet.isWriting = state.isWriting;
    sheet.failure = state.failure;
    sheet.hasQuiz = state.hasQuiz();
    sheet.hasAttempt = state.hasAttempt();
    sheet.title = state.title();
    sheet.answered = state.answered();
    sheet.total = state.total();
    sheet.answeredText = state.answeredText();
    return sheet;
}

QuizBrief QuizBrief::of(const QuizState& state) {
    QuizBrief brief;
    // Before the quiz has loaded, the default value goes back with known false, and the state's
    // quiz is not dereferenced.
    if (!state.quiz) {
        return brief;
    }
    const domain::Quiz& quiz = *state.quiz;
    const auto facts = QuizBriefFacts::of(quiz);
    brief.known = true;
    brief.questions = QuizCopy::questions(quiz.questionCount);
    // A quiz without a limit gets a fixed text in place of a number of minutes.
    brief.time = quiz.timeLimitMinutes ? QuizCopy::minutes(*quiz.timeLimitMinutes)
                                       : QStringLiteral("بدون محدودیت زمانی");
    brief.passMark = QuizCopy::passMark(quiz.passScore);
    brief.attempts = facts.attempts;
    brief.attemptsDanger = facts.attemptsDanger;
    brief.active = quiz.isActive;
    brief.startLabel = facts.startLabel;
    brief.startBlocked = facts.startBlocked;
    return brief;
}

QuizVerdict QuizVerdict::of(const QuizState& state) {
    QuizVerdict verdict;
    // No result yet means a default verdict, with known and canTryAgain both false.
    if (!state.result) {
        return verdict;
    }
    const domain::QuizResult& result = *state.result;
    verdict.known = true;
    verdict.passed = result.passed;
    verdict.percent = QuizCopy::percent(result.score);
    verdict.points = QuizCopy::points(result.earnedPoints, result.totalPoints);
    verdict.passMark = QuizCopy::passMark(result.passScore);
    // No maximum means another try is open. With a maximum of 3, 2 used attempts give true and 3
    // give false.
    verdict.canTryAgain = !result.maxAttempts || result.attemptsUsed < *result.maxAttempts;
    return verdict;
}

QList<QuizQuestionRow> quizQuestionRows(const QuizState& state) {
    QList<QuizQuestionRow> out;
    const auto questions = state.paperQuestions();
    for (int i = 0; i < questions.size(); ++i) {
        const QuizQuestion& q = questions[i];
        QuizQuestionRow row;
        row.questionId = q.id;
        // The index starts at zero but the shown number at one: index 0 of 5 gives "سؤال ۱ از ۵".
        row.number = QuizCopy::questionOf(i + 1, questions.size());
        row.body = q.body;
        row.multiple = q.kind == QuizQuestionKind::multiple;
        out.append(row);
    }
    return out;
}

QList<QuizOptionRow> quizOptionRows(const QuizState& state, const QuizQuestion& question) {
    // Looked up once for the question; each option then checks whether its id is among the picks.
    const QList<qint64> picked = state.chosen(question.id);
    QList<QuizOptionRow> out;
    for (const auto& option : question.options) {
        QuizOptionRow row;
        row.optionId = option.id;
        row.body = option.body;
        row.chosen = picked.contains(option.id);
        out.append(row);
    }
    return out;
}

namespace {

// Returns a copy of the first review for the question, or nothing when the result has none;
// QuizReviewFacts::of takes that empty value too.
std::optional<domain::QuizReview> reviewOf(const domain::QuizResult& result, qint64 questionId) {
    for (const auto& r : result.reviews) {
        if (r.questionId == questionId) {
            return r;
        }
    }
    return std::nullopt;
}

} // namespace

// Walks paperQuestions() just as quizQuestionRows does, so both lists have the same order and
// QuizPage can fill them with one index.
QList<QuizReviewRow> quizReviewRows(const QuizState& state) {
    QList<QuizReviewRow> out;
    if (!state.result) {
        return out;
    }
    const auto questions = state.paperQuestions();
    for (int i = 0; i < questions.size(); ++i) {
        const QuizQuestion& q = questions[i];
        const auto facts = QuizReviewFacts::of(q, reviewOf(*state.result, q.id));
        QuizReviewRow row;
        row.questionId = q.id;
        row.number = QuizCopy::questionOf(i + 1, questions.size());
        row.body = q.body;
        row.badge = facts.badge;
        row.badgeStyle = facts.badgeStyle;
        out.append(row);
    }
    return out;
}

QList<QuizReviewOptionRow> quizReviewOptionRows(const QuizState& state,
                                                const QuizQuestion& question) {
    QList<QuizReviewOptionRow> out;
    if (!state.result) {
        return out;
    }
    // Works out the same facts as quizReviewRows, which takes the badge from them; here only the
    // rows for the options are used.
    const auto facts = QuizReviewFacts::of(question, reviewOf(*state.result, question.id));
    for (int j = 0; j < question.options.size(); ++j) {
        // Matched by position: this needs QuizReviewFacts::of to give at least one row per option,
        // in the order of the question's options.
        const auto& facet = facts.rows[j];
        QuizReviewOptionRow row;
        // The position also serves as the row's key, so a review option is identified by its place
        // in the question and not by its option id.
        row.place = j;
        row.body = question.options[j].body;
        row.style = facet.style;
        row.mark = facet.mark;
        row.trailing = facet.trailing;
        out.append(row);
    }
    return out;
}

} // namespace zuvo::feature::learn
