/*
 * Takes one quiz from loading through an attempt to its result, and derives the texts and marks
 * shown on the way. The coroutines call the repository and put the answer, or its failure, into a
 * new state that publish swaps in whole before signalling. Starting needs no attempt, but
 * submitting does, and neither runs while another write is under way. After each wait the
 * controller may be destroyed or released, so that is checked before the state is touched again.
 */
#include "zuvo_feature_learn/src/quiz_controller.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_feature_learn/src/quiz_copy.h"
#include "zuvo_feature_learn/src/record_changes.h"

#include <QPointer>

namespace zuvo::feature::learn {

using domain::QuizQuestion;
using domain::QuizQuestionKind;

// Counts questions with at least one option chosen. Unticking the last option of a multiple-choice
// question leaves an empty list under its id, which must not count.
int QuizState::answered() const {
    int count = 0;
    for (const auto& [_, options] : answers) {
        count += options.isEmpty() ? 0 : 1;
    }
    return count;
}

// The attempt's own questions win over the quiz's once there is an attempt; before the quiz has
// loaded the list is empty.
QList<QuizQuestion> QuizState::paperQuestions() const {
    if (attempt) {
        return attempt->questions;
    }
    return quiz ? quiz->questions : QList<QuizQuestion>{};
}

QList<qint64> QuizState::chosen(qint64 questionId) const {
    return answers.value(questionId).value_or(QList<qint64>{});
}

// Fields not named in the changes carry over, except isWriting, which falls back to false. That is
// how the answer to a start or submit ends the busy state; a caller that must keep it has to pass
// the current value. Clearing the failure comes after taking a new one, so clearing wins if both
// are given.
QuizState QuizState::copyWith(Changes changes) const {
    QuizState next = *this;
    takeChange(next.actionFailure, changes.actionFailure);
    if (changes.clearActionFailure) {
        next.actionFailure.reset();
    }
    takeChange(next.answers, changes.answers);
    takeChange(next.attempt, changes.attempt);
    takeChange(next.result, changes.result);
    takeChange(next.stage, changes.stage);
    next.isWriting = changes.isWriting.value_or(false);
    return next;
}

QString QuizState::title() const {
    return quiz ? quiz->title : QStringLiteral("آزمون");
}

QString QuizState::answeredText() const {
    return QuizCopy::answeredOf(answered(), total());
}

QuizBriefFacts QuizBriefFacts::of(const domain::Quiz& quiz) {
    QuizBriefFacts facts;
    // An absent remaining count does not mean none left. With a maximum of 3 and no remaining
    // count, the text below is built from 3 of 3.
    const bool noneLeft = quiz.attemptsRemaining && *quiz.attemptsRemaining <= 0;
    if (!quiz.maxAttempts) {
        facts.attempts = QStringLiteral("تعداد تلاش‌ها نامحدود است");
    } else if (noneLeft) {
        facts.attempts = QStringLiteral("تلاشی باقی نمانده است");
    } else {
        facts.attempts = QuizCopy::attemptsLeft(quiz.attemptsRemaining.value_or(*quiz.maxAttempts),
                                                *quiz.maxAttempts);
    }
    facts.attemptsDanger = noneLeft;
    // An open attempt is tested first, so its "continue" label wins however many attempts have
    // been used.
    if (quiz.openAttempt) {
        facts.startLabel = QStringLiteral("ادامهٔ آزمون نیمه‌تمام");
    } else if (quiz.attemptsUsed <= 0) {
        facts.startLabel = QStringLiteral("شروع آزمون");
    } else {
        facts.startLabel = QStringLiteral("تلاش دوباره");
    }
    facts.startBlocked = noneLeft;
    return facts;
}

QuizReviewFacts QuizReviewFacts::of(const QuizQuestion& question,
                                    const std::optional<domain::QuizReview>& review) {
    QuizReviewFacts facts;
    const QList<qint64> picked = review ? review->selectedOptionIds : QList<qint64>{};
    const QList<qint64> right = review ? review->correctOptionIds : QList<qint64>{};
    // An empty selection is tested before correctness, so a question without a review or without a
    // pick gets the unanswered badge.
    if (picked.isEmpty()) {
        facts.badge = QStringLiteral("بی‌پاسخ");
        facts.badgeStyle = QStringLiteral("neutral");
    } else if (review && review->correct) {
        facts.badge = QStringLiteral("درست");
        facts.badgeStyle = QStringLiteral("success");
    } else {
        facts.badge = QStringLiteral("نادرست");
        facts.badgeStyle = QStringLiteral("danger");
    }
    // Rows follow the order of the options. With options 1, 2, 3, where 1 is right and 2 was
    // picked, they are a tick noted as the right answer, a cross and a dash. A right option that
    // was picked gets the tick without the note.
    for (const auto& option : question.options) {
        const bool isRight = right.contains(option.id);
        const bool isPicked = picked.contains(option.id);
        if (isRight) {
            facts.rows.append({QStringLiteral("success"), QStringLiteral("tick"),
                               isPicked ? QString() : QStringLiteral("پاسخ درست")});
        } else if (isPicked) {
            facts.rows.append({QStringLiteral("danger"), QStringLiteral("cross"), QString()});
        } else {
            facts.rows.append({QStringLiteral("neutral"), QStringLiteral("dash"), QString()});
        }
    }
    return facts;
}

QuizController::QuizController(state::Ref ref, qint64 quizId, QObject* parent)
    : QObject(parent), ref_(std::move(ref)), quizId_(quizId) {}

void QuizController::publish(QuizState next) {
    state_ = std::move(next);
    emit stateChanged();
}

std::shared_ptr<data::QuizRepository> QuizController::repository() const {
    return ref_.read(quizRepositoryProvider);
}

QCoro::Task<> QuizController::refresh() {
    QPointer self(this);
    auto repo = repository();
    if (!repo) {
        // Advancing the counter also makes a load still in flight drop its answer.
        ++loads_;
        QuizState none;
        none.isLoading = false;
        publish(std::move(none));
        co_return;
    }
    publish(QuizState{});
    // Marks this load as the latest. If a second refresh raises the counter from 1 to 2 while the
    // first waits, the first finds 1 != 2 and leaves the state alone.
    const quint64 load = ++loads_;
    auto quizTask = repo->quiz(quizId_);
    auto answer = co_await std::move(quizTask);
    // The pointer must be tested first, since the other two conditions read members of this
    // object.
    if (!self || released_ || load != loads_) {
        co_return;
    }
    QuizState next;
    next.isLoading = false;
    if (answer.isOk()) {
        next.quiz = answer.value();
    } else {
        next.failure = answer.failure();
    }
    publish(std::move(next));
}

QCoro::Task<> QuizController::start() {
    QPointer self(this);
    auto repo = repository();
    if (!repo || state_.isWriting) {
        co_return;
    }
    publish(state_.copyWith({.clearActionFailure = true, .isWriting = true}));
    auto startTask = repo->start(quizId_);
    auto answer = co_await std::move(startTask);
    if (!self || released_) {
        co_return;
    }
    if (answer.isOk()) {
        // A new sitting begins with no answers. Leaving out isWriting ends the busy state here and
        // in the failure branch, which keeps the current stage.
        publish(state_.copyWith({.answers = domain::QuizSubmission{},
                                 .attempt = answer.value(),
                                 .stage = QuizStage::sitting}));
    } else {
        publish(state_.copyWith({.actionFailure = answer.failure()}));
    }
}

// Multiple choice toggles: with 4 and 7 chosen, 7 leaves 4, while 9 gives 4, 7, 9. Other kinds
// replace the choice, so picking the same option again keeps it.
void QuizController::choose(const QuizQuestion& question, qint64 optionId) {
    domain::QuizSubmission answers = state_.answers;
    QList<qint64> list = state_.chosen(question.id);
    if (question.kind == QuizQuestionKind::multiple) {
        if (list.contains(optionId)) {
            list.removeAll(optionId);
        } else {
            list.append(optionId);
        }
    } else {
        list = {optionId};
    }
    answers.insert(question.id, list);
    // Passes isWriting on, because a choice made during a write must not make that write look
    // finished.
    publish(state_.copyWith({.answers = std::move(answers),
                             .clearActionFailure = true,
                             .isWriting = state_.isWriting}));
}

QCoro::Task<> QuizController::submit() {
    QPointer self(this);
    auto repo = repository();
    if (!repo || !state_.attempt || state_.isWriting) {
        co_return;
    }
    // The attempt id and answers are copied before publishing and waiting, so later choices do not
    // alter what is sent.
    const qint64 attemptId = state_.attempt->id;
    domain::QuizSubmission sent = state_.answers;
    publish(state_.copyWith({.clearActionFailure = true, .isWriting = true}));
    auto submitTask = repo->submit(std::move(sent), attemptId, quizId_);
    auto answer = co_await std::move(submitTask);
    if (!self || released_) {
        co_return;
    }
    if (answer.isOk()) {
        publish(state_.copyWith({.result = answer.value(), .stage = QuizStage::result}));
    } else {
        publish(state_.copyWith({.actionFailure = answer.failure()}));
    }
}

void QuizController::noticeShown() {
    // Without a failure there is nothing to clear, and no needless signal goes out.
    if (state_.actionFailure) {
        publish(state_.copyWith({.clearActionFailure = true, .isWriting = state_.isWriting}));
    }
}

void QuizController::load(const std::weak_ptr<QuizController>& controller) {
    core::runOn(controller.lock(), &QuizController::refresh, "quiz load");
}

void QuizController::requestStart() {
    core::runDetached(start(), "quiz start");
}

void QuizController::requestSubmit() {
    core::runDetached(submit(), "quiz submit");
}

void QuizController::requestAgain() {
    core::runDetached(again(), "quiz load");
}

void QuizController::chooseOption(qint64 questionId, qint64 optionId) {
    // The questions are returned by value, so q stays valid while choose replaces the state. An id
    // not on the paper changes nothing.
    for (const auto& q : state_.paperQuestions()) {
        if (q.id == questionId) {
            choose(q, optionId);
            return;
        }
    }
}

} // namespace zuvo::feature::learn
