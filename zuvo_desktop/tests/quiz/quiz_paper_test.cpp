/*
 * Drives a timed quiz attempt through its clock, its submission and the closing of the program,
 * without a server and without waiting for real time. A repository kept in memory supplies the
 * attempt and counts submissions, while the time is a variable that the tests move by hand. The
 * tests play the part of the page: they call tick(), listen for the paper's questions as signals
 * and pass the answers back. Much of this runs in coroutines, so settle() has to follow an action
 * before its effect is read.
 */
#include "zuvo_desktop/src/app/app_exit.h"
#include "zuvo_feature_learn/src/quiz_paper.h"
#include "zuvo_testing/support/test_kit.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace zuvo;
using desktop::AppExit;
using desktop::ExitResponse;
using domain::QuizQuestion;
using domain::QuizQuestionKind;
using feature::learn::QuizController;
using feature::learn::QuizPaper;
using feature::learn::quizProvider;
using feature::learn::quizRepositoryProvider;

namespace {

using zuvo::testing::settle;

// The offset is written out, so the instant is the same whatever time zone the machine is in.
const QDateTime opened = QDateTime::fromString("2025-03-20T10:00:00+03:30", Qt::ISODate);

// Five questions, the second of the multiple kind, each with four options.
struct FakeQuizzes final : data::QuizRepository {
    // Read when start() is called, so it must be set before the attempt begins.
    std::optional<QDateTime> deadline;
    int submits = 0;

    data::Outcome<domain::Quiz> quiz(qint64) override { co_return core::Ok{domain::Quiz{}}; }
    data::Outcome<domain::StartedQuizAttempt> start(qint64) override {
        domain::StartedQuizAttempt attempt{7, deadline, {}};
        for (qint64 id = 1; id <= 5; ++id) {
            QuizQuestion q{id,
                           QStringLiteral("سؤال"),
                           id == 2 ? QuizQuestionKind::multiple : QuizQuestionKind::single,
                           {}};
            for (qint64 o = 1; o <= 4; ++o) {
                // Option ids carry their question: the first option of question 2 is 21, the
                // fourth of question 5 is 54.
                q.options.append({id * 10 + o, QStringLiteral("گزینه")});
            }
            attempt.questions.append(q);
        }
        co_return core::Ok{attempt};
    }
    data::Outcome<domain::QuizResult> submit(domain::QuizSubmission, qint64, qint64) override {
        // Just the count matters to these tests; the answers sent are ignored.
        ++submits;
        co_return core::Ok{domain::QuizResult{}};
    }
};

struct Fixture {
    // Must stay above `container`, whose initializer uses it: members are initialized in the order
    // they are declared.
    std::shared_ptr<FakeQuizzes> repo = std::make_shared<FakeQuizzes>();
    std::shared_ptr<AppExit> exit = std::make_shared<AppExit>();
    state::ProviderContainer container{{quizRepositoryProvider.overrideWithValue(repo)}};
    QDateTime now = opened;
    std::shared_ptr<QuizController> quiz;

    // A paper on an attempt whose deadline is `secondsLeft` after the opening.
    std::unique_ptr<QuizPaper> paper(std::optional<qint64> secondsLeft) {
        if (secondsLeft) {
            repo->deadline = opened.addSecs(*secondsLeft);
        }
        // The order matters: the controller first loads the quiz, then starts the attempt, and
        // each needs settle() to finish, so that the paper is built on a running attempt.
        quiz = container.read(quizProvider(42));
        settle(8);
        quiz->requestStart();
        settle(8);
        // The clock reads `now` through this fixture, so the fixture has to outlive the paper and
        // must not be moved. Tests declare it first for that reason.
        return std::make_unique<QuizPaper>(quiz, exit, [this] { return now; });
    }
};

// An exit request whose answer lands in `answer`.
QCoro::Task<> ask(std::shared_ptr<AppExit> exit, std::optional<ExitResponse>* answer) {
    // `exit` is taken by value so that the coroutine keeps it alive while it waits. `answer` is a
    // plain pointer, and its target must live until the request is answered.
    auto requestTask = exit->request();
    *answer = co_await std::move(requestTask);
}

TEST(QuizPaper, TimeTextAndItsColour) {
    struct Case {
        qint64 left;
        const char* text;
        bool danger;
    };
    // The rows sit on the edges: 3723 = 3600 + 2 * 60 + 3 shows hours, danger begins below 60,
    // zero still shows a clock, and one second later the text says that time is up.
    const Case cases[] = {
        {3723, "زمان باقی‌مانده: ۱:۰۲:۰۳", false},
        {60, "زمان باقی‌مانده: ۰۱:۰۰", false},
        {59, "زمان باقی‌مانده: ۰۰:۵۹", true},
        {0, "زمان باقی‌مانده: ۰۰:۰۰", true},
        {-1, "زمان تمام شد", true},
    };
    for (const auto& c : cases) {
        Fixture f;
        // The clock has moved on by 3 s and the deadline is 3 s later too, so for 60 the paper
        // sees 63 - 3 = 60. A paper that counted from the opening would show 63.
        f.now = opened.addSecs(3);
        auto paper = f.paper(c.left + 3);
        EXPECT_EQ(paper->timeText(), QString::fromUtf8(c.text));
        EXPECT_EQ(paper->timeDanger(), c.danger) << c.text;
    }
    // 3599 s is the last value without an hour part.
    EXPECT_EQ(feature::learn::quizClock(59 * 60 + 59), QStringLiteral("59:59"));
}

TEST(QuizPaper, WithoutADeadlineThereIsNoClockAndNoAutomaticSubmission) {
    Fixture f;
    auto paper = f.paper(std::nullopt);
    EXPECT_FALSE(paper->ticking());
    EXPECT_FALSE(paper->hasTime());
    EXPECT_TRUE(paper->timeText().isEmpty());
    // More than a day later, and a tick by hand still submits nothing.
    f.now = opened.addSecs(100000);
    paper->tick();
    settle(8);
    EXPECT_EQ(f.repo->submits, 0);
}

TEST(QuizPaper, APassedDeadlineSubmitsOnceAtTheFirstTickWithoutAsking) {
    Fixture f;
    // The deadline passed 30 s before the paper was made. Even so, building it submits nothing;
    // the first tick does.
    auto paper = f.paper(-30);
    QSignalSpy asked(paper.get(), &QuizPaper::confirmRequested);
    settle(8);
    EXPECT_TRUE(paper->ticking());
    EXPECT_EQ(f.repo->submits, 0);
    f.now = opened.addSecs(1);
    paper->tick();
    settle(8);
    // A second tick after the submission must not send the attempt again.
    paper->tick();
    settle(8);
    EXPECT_EQ(f.repo->submits, 1);
    EXPECT_TRUE(paper->expired());
    EXPECT_FALSE(paper->ticking());
    // None of the five questions is answered, yet no confirmation is asked for: once time is up
    // there is nothing to decide.
    EXPECT_EQ(asked.count(), 0);
}

TEST(QuizPaper, UnansweredQuestionsAreConfirmedFirst) {
    Fixture f;
    auto paper = f.paper(600);
    QSignalSpy asked(paper.get(), &QuizPaper::confirmRequested);
    // Questions 1, 3 and 4 end up answered. Question 2 is cleared by its second choice and 5 is
    // never touched, which makes the two in the message.
    f.quiz->chooseOption(1, 11);
    f.quiz->chooseOption(3, 31);
    f.quiz->chooseOption(2, 21);
    f.quiz->chooseOption(2, 21); // emptied again: unanswered
    f.quiz->chooseOption(4, 41);
    paper->requestSubmit();
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked[0][0].toString(),
              QStringLiteral("۲ سؤال بی‌پاسخ مانده. ثبت شود؟"));
    // A refusal submits nothing and leaves the paper able to ask again.
    paper->confirmAnswered(false);
    settle(8);
    EXPECT_EQ(f.repo->submits, 0);
    paper->requestSubmit();
    paper->confirmAnswered(true);
    settle(8);
    EXPECT_EQ(f.repo->submits, 1);
}

TEST(QuizPaper, ClosingAsksAfterTheHostAndConsentQuitsThroughASecondRequest) {
    Fixture f;
    QStringList seen;
    // The telemetry host's handler, registered first.
    f.exit->addHandler(
        [&]() -> QCoro::Task<ExitResponse> {
            seen << "host asked";
            co_return ExitResponse::exit;
        },
        [&] { seen << "host told of the cancel"; });
    auto paper = f.paper(600);
    // Registered after the paper, so "last asked" appears only when the paper has let a request
    // pass.
    f.exit->addHandler([&]() -> QCoro::Task<ExitResponse> {
        seen << "last asked";
        co_return ExitResponse::exit;
    });
    QSignalSpy dialogs(paper.get(), &QuizPaper::exitRequested);

    std::optional<ExitResponse> first;
    ask(f.exit, &first);
    settle(8);
    ASSERT_EQ(dialogs.count(), 1);
    paper->exitAnswered(false);
    settle(8);
    EXPECT_EQ(first, ExitResponse::cancel);
    // The paper's cancel stops the round: the handler before it is told, the one after it is never
    // asked.
    EXPECT_EQ(seen, QStringList({"host asked", "host told of the cancel"}));

    seen.clear();
    std::optional<ExitResponse> second;
    ask(f.exit, &second);
    settle(8);
    ASSERT_EQ(dialogs.count(), 2);
    paper->exitAnswered(true);
    settle(8);
    // Consent too answers the waiting request with cancel. The paper then marks itself as leaving
    // and makes a request of its own, which is why the host is asked twice below.
    EXPECT_EQ(second, ExitResponse::cancel);
    EXPECT_TRUE(paper->leaving());
    // The paper's own request went through every handler without a dialog.
    EXPECT_EQ(seen,
              QStringList({"host asked", "host told of the cancel", "host asked", "last asked"}));
    EXPECT_EQ(dialogs.count(), 2);
}

TEST(QuizPaper, AnAnswerGivenTwiceIsTakenOnceAndStayingKeepsTheProgram) {
    Fixture f;
    auto paper = f.paper(600);
    QSignalSpy dialogs(paper.get(), &QuizPaper::exitRequested);
    std::optional<ExitResponse> answer;
    ask(f.exit, &answer);
    settle(8);
    ASSERT_EQ(dialogs.count(), 1);
    // "برمی‌گردم", then the dialog's closing: both answer no, before either is delivered.
    paper->exitAnswered(false);
    paper->exitAnswered(false);
    settle(8);
    EXPECT_EQ(answer, ExitResponse::cancel);
    EXPECT_FALSE(paper->leaving());
    // A late answer to no question changes nothing; the next request asks again.
    paper->exitAnswered(true);
    settle(8);
    EXPECT_FALSE(paper->leaving());
    // The dialog has to appear again: neither the doubled no nor the late yes may be kept as the
    // answer to this request.
    std::optional<ExitResponse> again;
    ask(f.exit, &again);
    settle(8);
    EXPECT_EQ(dialogs.count(), 2);
    paper->exitAnswered(false);
    settle(8);
    EXPECT_EQ(again, ExitResponse::cancel);
}

} // namespace
