/*
 * Takes the quiz controller through its stages, from the brief to the paper to the result and
 * back, against a scripted repository. A fixture overrides the repository provider and hands out
 * the controller either on its brief or with an attempt already started. Gates hold the
 * repository's answers back, so tests can act while a load or a submit is under way. The last
 * tests check the texts and marks computed from a quiz or a review, without a controller.
 */
#include "zuvo_feature_learn/src/quiz_controller.h"
#include "zuvo_feature_learn/src/quiz_copy.h"
#include "zuvo_testing/support/held_answers.h"
#include "zuvo_testing/support/test_kit.h"

#include <gtest/gtest.h>

using namespace zuvo;
using domain::Quiz;
using domain::QuizQuestion;
using domain::QuizQuestionKind;
using domain::QuizResult;
using domain::QuizSubmission;
using domain::StartedQuizAttempt;
using feature::learn::QuizBriefFacts;
using feature::learn::QuizController;
using feature::learn::QuizCopy;
using feature::learn::quizProvider;
using feature::learn::quizRepositoryProvider;
using feature::learn::QuizReviewFacts;
using feature::learn::QuizStage;
using zuvo::testing::Gate;
using zuvo::testing::settle;

namespace {

// Option ids are built from the question id, so 21 is option 1 of question 2 and a list of chosen
// ids shows which question it belongs to.
QuizQuestion question(qint64 id, QuizQuestionKind kind, int options = 4) {
    QuizQuestion q{id, QStringLiteral("سؤال %1").arg(id), kind, {}};
    for (int i = 1; i <= options; ++i) {
        q.options.append({id * 10 + i, QStringLiteral("گزینه %1").arg(i)});
    }
    return q;
}

// Gates begin open, so answers come through unless a test closes one. Failures set here stay in
// force until they are reset.
struct FakeQuizzes final : data::QuizRepository {
    Gate quizGate = Gate::opened();
    Gate submitGate = Gate::opened();
    core::FailurePtr startFailure, submitFailure, quizFailure;
    QList<QuizSubmission> sent;
    int quizCalls = 0;

    data::Outcome<Quiz> quiz(qint64) override {
        ++quizCalls;
        co_await quizGate.wait();
        // Looked at after the wait, so the failure in force when the gate opens decides.
        if (quizFailure) {
            core::FailurePtr f = quizFailure;
            co_return core::Err{f};
        }
        Quiz q;
        q.title = QStringLiteral("آزمون فصل دوم");
        q.questionCount = 2;
        q.questions = {question(1, QuizQuestionKind::single),
                       question(2, QuizQuestionKind::multiple)};
        co_return core::Ok{q};
    }
    data::Outcome<StartedQuizAttempt> start(qint64) override {
        if (startFailure) {
            core::FailurePtr f = startFailure;
            co_return core::Err{f};
        }
        co_return core::Ok{StartedQuizAttempt{
            7,
            std::nullopt,
            {question(1, QuizQuestionKind::single), question(2, QuizQuestionKind::multiple)}}};
    }
    data::Outcome<QuizResult> submit(QuizSubmission answers, qint64, qint64) override {
        // Recorded before the wait: the list holds the answers as they were at the call, and a
        // submit held at the gate already counts.
        sent.append(answers);
        co_await submitGate.wait();
        if (submitFailure) {
            core::FailurePtr f = submitFailure;
            co_return core::Err{f};
        }
        QuizResult r;
        r.score = 80;
        r.passed = true;
        co_return core::Ok{r};
    }
};

struct Fixture {
    std::shared_ptr<FakeQuizzes> repo = std::make_shared<FakeQuizzes>();
    std::unique_ptr<state::ProviderContainer> container;

    explicit Fixture(bool withRepo = true) {
        std::vector<state::Override> overrides;
        if (withRepo) {
            overrides.push_back(quizRepositoryProvider.overrideWithValue(repo));
        }
        container = std::make_unique<state::ProviderContainer>(std::move(overrides));
    }
    ~Fixture() {
        // The container is dropped before the pending work runs, so late answers meet disposed
        // controllers while the repository still exists.
        container.reset();
        settle();
    }
    std::shared_ptr<QuizController> quiz() {
        auto c = container->read(quizProvider(42));
        settle();
        return c;
    }
    // The controller on its paper.
    std::shared_ptr<QuizController> sitting() {
        auto c = quiz();
        c->requestStart();
        settle();
        // Reported as a failure of the calling test, which then carries on.
        EXPECT_EQ(c->state().stage, QuizStage::sitting);
        return c;
    }
};

// Ids as text: Qt 6.4 compares two empty lists through a null memcmp.
std::string ids(const QList<qint64>& list) {
    std::string out;
    // Each id is followed by a space, so one choice reads "11 " and none reads as an empty string.
    for (qint64 id : list) {
        out += std::to_string(id) + ' ';
    }
    return out;
}

std::string sent(const QuizSubmission& answers) {
    std::string out;
    for (const auto& [question, options] : answers) {
        // A question with an empty list still prints, as "2: ; ", which sets it apart from a
        // question that was never touched.
        out += std::to_string(question) + ": " + ids(options) + "; ";
    }
    return out;
}

TEST(QuizController, SingleReplacesMultipleTogglesAndEveryTouchedQuestionIsSent) {
    Fixture f;
    auto c = f.sitting();
    const auto questions = c->state().paperQuestions();
    c->choose(questions[0], 11);
    // Choosing the same option of a single question again keeps it; it is not a toggle.
    c->choose(questions[0], 11);
    EXPECT_EQ(ids(c->state().chosen(1)), "11 ");
    c->choose(questions[0], 12);
    EXPECT_EQ(ids(c->state().chosen(1)), "12 ");
    // 21 goes on, 22 goes on, 21 goes off again, which leaves 22.
    for (qint64 option : {21, 22, 21}) {
        c->chooseOption(2, option);
    }
    EXPECT_EQ(ids(c->state().chosen(2)), "22 ");
    // Now nothing is chosen, but question 2 keeps its entry with an empty list. It does not count
    // as answered, hence 1 below.
    c->chooseOption(2, 22);
    EXPECT_EQ(ids(c->state().chosen(2)), "");
    EXPECT_EQ(c->state().answered(), 1);

    c->requestSubmit();
    settle();
    ASSERT_EQ(f.repo->sent.size(), 1);
    // Question 2 is sent with no options because it was touched.
    EXPECT_EQ(sent(f.repo->sent[0]), "1: 12 ; 2: ; ");
    EXPECT_EQ(c->state().stage, QuizStage::result);
    EXPECT_EQ(c->state().result->score, 80);
    EXPECT_EQ(ids(c->state().chosen(1)), "12 "); // the sheet keeps the choices
}

TEST(QuizController, AFailedSubmitKeepsThePaperAndAChoiceInFlightIsNotSent) {
    Fixture f;
    auto c = f.sitting();
    c->chooseOption(1, 12);
    f.repo->submitFailure = core::UnknownFailure::make();
    // Holds the submit open, so the calls below arrive while it is being written.
    f.repo->submitGate.close();
    c->requestSubmit();
    settle();
    EXPECT_TRUE(c->state().isWriting);
    // The choice is accepted on the paper during the write, but the answers already handed over do
    // not change: 12 is sent and 13 stays in the state.
    c->chooseOption(1, 13);
    EXPECT_TRUE(c->state().isWriting);
    c->requestSubmit(); // one at a time
    c->requestStart();
    f.repo->submitGate.open();
    settle();
    ASSERT_EQ(f.repo->sent.size(), 1);
    EXPECT_EQ(sent(f.repo->sent[0]), "1: 12 ; ");
    EXPECT_EQ(c->state().stage, QuizStage::sitting);
    EXPECT_FALSE(c->state().isWriting);
    EXPECT_EQ(c->state().actionFailure, f.repo->submitFailure);
    EXPECT_EQ(ids(c->state().chosen(1)), "13 ");
    // Clears the failure once it has been shown, so the same notice does not come up twice.
    c->noticeShown();
    EXPECT_FALSE(c->state().actionFailure);
}

TEST(QuizController, AFailedStartStaysOnTheBriefAndAgainLoadsAFreshBrief) {
    Fixture f;
    f.repo->startFailure = core::UnknownFailure::make();
    auto c = f.quiz();
    c->requestSubmit(); // no attempt: nothing
    c->requestStart();
    settle();
    EXPECT_TRUE(f.repo->sent.isEmpty());
    EXPECT_EQ(c->state().stage, QuizStage::brief);
    EXPECT_EQ(c->state().actionFailure, f.repo->startFailure);

    // The failed start left the controller on its brief, so a second try needs no reload.
    f.repo->startFailure.reset();
    c->requestStart();
    settle();
    c->chooseOption(1, 11);
    c->requestSubmit();
    settle();
    ASSERT_EQ(c->state().stage, QuizStage::result);

    // Closed so that the moment between asking again and getting the brief can be seen: the old
    // result must be gone while the quiz loads.
    f.repo->quizGate.close();
    c->requestAgain();
    settle();
    EXPECT_TRUE(c->state().isLoading);
    EXPECT_FALSE(c->state().result);
    f.repo->quizGate.open();
    settle();
    EXPECT_EQ(c->state().stage, QuizStage::brief);
    // The old attempt and its choices must not survive into the new round, or they could be
    // submitted for the wrong attempt.
    EXPECT_FALSE(c->state().attempt);
    EXPECT_TRUE(c->state().answers.isEmpty());

    c->requestStart(); // a new paper starts with no choices
    settle();
    EXPECT_TRUE(c->state().answers.isEmpty());
}

TEST(QuizController, ALoadFailureIsKeptAndTheControllerOutlivesItsScreen) {
    Fixture f;
    f.repo->quizFailure = core::UnknownFailure::make();
    auto c = f.quiz();
    EXPECT_EQ(c->state().failure, f.repo->quizFailure);
    EXPECT_FALSE(c->state().isLoading);
    // A second read gives the same controller, failure included, and does not load again, as the
    // call count shows.
    EXPECT_EQ(f.container->read(quizProvider(42)), c);
    EXPECT_EQ(f.repo->quizCalls, 1);
}

TEST(QuizController, WithoutARepositoryNothingLoadsAndNothingStarts) {
    Fixture f(false);
    auto c = f.quiz();
    // Loading must end even with nobody to ask. With neither a quiz nor a failure, this is a state
    // of its own.
    EXPECT_FALSE(c->state().isLoading);
    EXPECT_FALSE(c->state().quiz);
    EXPECT_FALSE(c->state().failure);
    c->requestStart();
    settle();
    EXPECT_EQ(c->state().stage, QuizStage::brief);
    // A start without a repository must not leave the writing flag on, as nothing would ever clear
    // it.
    EXPECT_FALSE(c->state().isWriting);
}

TEST(QuizController, ADroppedControllerIgnoresALateAnswer) {
    Fixture f;
    // Closed before the first read, so the load is still waiting when the controller is replaced.
    f.repo->quizGate.close();
    auto c = f.quiz();
    f.container->invalidate(feature::learn::quizEpochProvider);
    auto fresh = f.container->read(quizProvider(42));
    EXPECT_NE(fresh, c);
    f.repo->quizGate.open();
    settle();
    // The quiz arrived after the controller was dropped, so its state stays as it was, still
    // loading.
    EXPECT_TRUE(c->state().isLoading);
}

TEST(QuizBriefFacts, AttemptsLineAndStartAction) {
    struct Case {
        std::optional<int> max, remaining;
        int used;
        bool open;
        QString attempts;
        bool danger;
        QString label;
    };
    // With no remaining count, all of the maximum is left: 3 of 3. With no maximum the attempts
    // are unlimited. An open attempt decides the label before the used count does, so the third
    // row offers to continue although 3 attempts were used.
    const QList<Case> cases{
        {3, std::nullopt, 0, false, QStringLiteral("۳ از ۳ تلاش باقی مانده"), false,
         QStringLiteral("شروع آزمون")},
        {3, 2, 1, false, QStringLiteral("۲ از ۳ تلاش باقی مانده"), false,
         QStringLiteral("تلاش دوباره")},
        {3, 0, 3, true, QStringLiteral("تلاشی باقی نمانده است"), true,
         QStringLiteral("ادامهٔ آزمون نیمه‌تمام")},
        {std::nullopt, std::nullopt, 4, false,
         QStringLiteral("تعداد تلاش‌ها نامحدود است"), false,
         QStringLiteral("تلاش دوباره")},
    };
    for (const auto& c : cases) {
        Quiz quiz;
        quiz.maxAttempts = c.max;
        quiz.attemptsRemaining = c.remaining;
        quiz.attemptsUsed = c.used;
        if (c.open) {
            // Its contents do not matter here; that it is present is enough.
            quiz.openAttempt = domain::OpenQuizAttempt{};
        }
        const auto facts = QuizBriefFacts::of(quiz);
        EXPECT_EQ(facts.attempts, c.attempts);
        EXPECT_EQ(facts.attemptsDanger, c.danger) << c.attempts.toStdString();
        // Both follow from having no attempts left, so one expected value serves for the two.
        EXPECT_EQ(facts.startBlocked, c.danger);
        EXPECT_EQ(facts.startLabel, c.label);
    }
}

TEST(QuizReviewFacts, BadgeAndRowsOfAReviewedQuestion) {
    const auto q = question(2, QuizQuestionKind::multiple, 4);
    // The learner chose 21 and 23, and 21 and 22 are right. So 21 gets a tick, 22 a tick as a
    // right answer that was missed, 23 a cross, and 24, neither chosen nor right, a dash.
    const auto facts = QuizReviewFacts::of(q, domain::QuizReview{2, false, {21, 23}, {21, 22}});
    EXPECT_EQ(facts.badge, QStringLiteral("نادرست"));
    ASSERT_EQ(facts.rows.size(), 4);
    const QStringList marks{facts.rows[0].mark, facts.rows[1].mark, facts.rows[2].mark,
                            facts.rows[3].mark};
    EXPECT_EQ(marks, QStringList({"tick", "tick", "cross", "dash"}));
    EXPECT_EQ(facts.rows[0].trailing, QString());
    // The words mark the right answer the learner did not choose; 21 was chosen and needs none.
    EXPECT_EQ(facts.rows[1].trailing, QStringLiteral("پاسخ درست"));

    const auto unreviewed = QuizReviewFacts::of(q, std::nullopt);
    EXPECT_EQ(unreviewed.badge, QStringLiteral("بی‌پاسخ"));
    // Option 22 is right, but without a review nothing may give that away.
    EXPECT_EQ(unreviewed.rows[1].style, QStringLiteral("neutral"));
    EXPECT_EQ(QuizReviewFacts::of(q, domain::QuizReview{2, true, {21, 22}, {21, 22}}).badge,
              QStringLiteral("درست"));
}

TEST(QuizCopy, NumbersArePersianAndGrouped) {
    EXPECT_EQ(QuizCopy::unanswered(2),
              QStringLiteral("۲ سؤال بی‌پاسخ مانده. ثبت شود؟"));
    // Digits are Persian and thousands are split with the Arabic separator, not a comma.
    EXPECT_EQ(QuizCopy::points(1600, 2000), QStringLiteral("۱٬۶۰۰ از ۲٬۰۰۰ امتیاز"));
    EXPECT_EQ(QuizCopy::passMark(60), QStringLiteral("نمرهٔ قبولی: ۶۰٪"));
    EXPECT_EQ(QuizCopy::questionOf(1, 5), QStringLiteral("سؤال ۱ از ۵"));
}

} // namespace
