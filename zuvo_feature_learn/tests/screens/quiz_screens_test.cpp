#include "zuvo_feature_learn/src/quiz_page.h"
#include "zuvo_feature_learn/src/register.h"
#include "zuvo_testing/support/fake_page_host.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_ui/src/program_exit.h"
#include "zuvo_ui/src/snack_queue.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#undef QT_WIDGETS_LIB
#include <QTest>

namespace {

using namespace zuvo;
using domain::QuizQuestion;
using domain::QuizQuestionKind;
using feature::learn::QuizController;
using feature::learn::QuizPage;
using feature::learn::QuizPaper;
using feature::learn::quizProvider;
using feature::learn::quizRepositoryProvider;
using zuvo::testing::findItem;
using zuvo::testing::ScreenTest;

using zuvo::testing::u8;

// An exit handshake that keeps its handlers and never quits.
class HeldExit final : public ui::ProgramExit {
public:
    // Ids count up from 1, so no two registrations share one.
    quint64 addHandler(Handler, std::function<void()>) override { return ++last_; }
    void removeHandler(quint64) override {}
    QCoro::Task<ui::ExitResponse> request() override { co_return ui::ExitResponse::cancel; }

private:
    quint64 last_ = 0;
};

// The offset is part of the string, so this is the same instant whatever the machine's time zone.
// Deadlines and the test clock are both computed from it.
const QDateTime opened = QDateTime::fromString("2025-03-20T10:00:00+03:30", Qt::ISODate);

// Option ids follow from the question id: the third option of question 2 is 2 * 10 + 3 = 23. The
// tests use these numbers directly. Ids stay distinct up to ten options, since an eleventh on
// question 1 would be 21, the first of question 2.
QuizQuestion question(qint64 id, const char* body, QuizQuestionKind kind,
                      std::initializer_list<const char*> options) {
    QuizQuestion q{id, u8(body), kind, {}};
    qint64 n = 0;
    for (const char* o : options) {
        q.options.append({id * 10 + ++n, u8(o)});
    }
    return q;
}

// The tests lean on this layout: only question 2 takes several answers, question 4 has just three
// options, and the count of five matches `questionCount` in the brief.
QList<QuizQuestion> paperQuestions() {
    return {
        question(1,
                 "کدام قطعه فرمان موتورها را از برد می‌گیرد؟",
                 QuizQuestionKind::single, {"درایور موتور", "باتری", "سنسور فاصله", "چرخ"}),
        question(2, "کدام‌ها حسگر هستند؟", QuizQuestionKind::multiple,
                 {"سنسور مادون قرمز", "سروو موتور", "سنسور اولتراسونیک", "LED"}),
        question(3, "ولتاژ کاری برد آردوینو اونو چند ولت است؟", QuizQuestionKind::single,
                 {"۳٫۳", "۵", "۹", "۱۲"}),
        question(4, "تابع setup چند بار اجرا می‌شود؟",
                 QuizQuestionKind::single, {"یک بار", "در هر حلقه", "هرگز"}),
        question(5, "کدام پایه PWM دارد؟", QuizQuestionKind::single,
                 {"پایهٔ ۳", "پایهٔ ۴", "پایهٔ ۷", "پایهٔ ۸"}),
    };
}

// Answers every call at once from its public fields, so a test sets up a case by changing them
// beforehand.
struct DemoQuizzes final : data::QuizRepository {
    domain::Quiz brief;
    // Handed out unchanged by `start`; it stays empty unless `sit` sets it.
    std::optional<QDateTime> deadline;
    QList<QuizQuestion> questions = paperQuestions();

    DemoQuizzes() {
        brief.title = u8("آزمون فصل دوم: ساخت ربات");
        brief.passScore = 60;
        brief.timeLimitMinutes = 10;
        brief.isActive = true;
        brief.questionCount = 5;
        // One attempt used and two left add up to the maximum of three. Nothing here derives one
        // from another, so a test that changes one count leaves the others as they are.
        brief.attemptsUsed = 1;
        brief.maxAttempts = 3;
        brief.attemptsRemaining = 2;
    }
    data::Outcome<domain::Quiz> quiz(qint64) override {
        domain::Quiz out = brief;
        co_return core::Ok{out};
    }
    data::Outcome<domain::StartedQuizAttempt> start(qint64) override {
        co_return core::Ok{domain::StartedQuizAttempt{9, deadline, questions}};
    }
    // Null means `submit` succeeds. Once set, each submission fails with it until it is cleared.
    core::FailurePtr submitFailure;

    data::Outcome<domain::QuizResult> submit(domain::QuizSubmission, qint64, qint64) override {
        if (submitFailure) {
            core::FailurePtr f = submitFailure;
            co_return core::Err{f};
        }
        // The result is fixed, whatever was submitted. Question 2 is the one marked false, with
        // two differing id lists, and question 5 has no review.
        domain::QuizResult r{80, true, 60, 16, 20, 2, 3, {}};
        r.reviews = {{1, true, {11}, {11}},
                     {2, false, {21, 22}, {21, 23}},
                     {3, true, {32}, {32}},
                     {4, true, {41}, {41}}};
        co_return core::Ok{r};
    }
};

class QuizScreens : public ScreenTest {
protected:
    QuizScreens() : ScreenTest({&feature::learn::registerQmlModule}) {}
    // An empty item replaces the screen while the page still exists, so no QML binding is left
    // pointing at objects that the destructor is about to delete.
    void TearDown() override {
        harness.loadQml("import QtQuick\nItem {}");
        harness.settle();
        ScreenTest::TearDown();
    }
    // Each object goes before the one it depends on: the testers watch the page's models, the page
    // was built on the host, and the host was given a bare pointer to the container.
    ~QuizScreens() override {
        testers.clear();
        page.reset();
        host.reset();
        quiz.reset();
        container.reset();
    }

    void settle() {
        // The qualification matters: a plain `settle()` would find this method and recurse without
        // end.
        zuvo::testing::settle();
        harness.settle();
    }
    // The page of quiz 42 on its screen; with `available` false its view alone, told that the
    // device has no quizzes.
    QQuickItem* show(bool available = true) {
        // A test may call this more than once, so the old screen is emptied first, then the
        // testers are dropped, and only then is the page they watch destroyed.
        harness.loadQml("import QtQuick\nItem {}");
        testers.clear();
        page.reset();
        host = std::make_unique<zuvo::testing::FakePageHost>(container.get());
        // The same quiz id that `load` reads; with another one, `quiz` and the page would be about
        // different quizzes.
        host->params.insert("id", "42");
        page = std::make_unique<QuizPage>(*host);
        watch(page->questions());
        watch(page->reviews());
        // And each question's options, as long as the question is on the paper.
        using QuestionRows = ui::GadgetListModel<feature::learn::QuizQuestionRow>;
        // Only rows present now are covered. Options of questions that appear later get no tester,
        // which is why the tests call `sit` before `show`.
        for (const auto& q : static_cast<QuestionRows*>(page->questions())->rows()) {
            watch(q.options);
        }
        using ReviewRows = ui::GadgetListModel<feature::learn::QuizReviewRow>;
        for (const auto& r : static_cast<ReviewRows*>(page->reviews())->rows()) {
            watch(r.options);
        }
        QQuickItem* item =
            available
                ? harness.loadQml(
                      "import QtQuick\nimport Zuvo.Feature.Learn\nQuizDesktopScreen {}\n",
                      {{"actions", QVariant::fromValue<QObject*>(page.get())}}, {1380, 868})
                : harness.loadQml("import QtQuick\nimport Zuvo.Feature.Learn\nQuizDesktopView {}\n",
                                  {{"sheet", QVariant::fromValue(page->sheet())},
                                   {"brief", QVariant::fromValue(page->brief())},
                                   {"questions", QVariant::fromValue<QObject*>(page->questions())},
                                   {"available", false}},
                                  {1380, 868});
        settle();
        return item;
    }
    void load(bool withRepo = true, std::shared_ptr<ui::ProgramExit> exit = nullptr) {
        // The clock override captures `this` and reads `now` on each call, so assigning `now`
        // moves time without a reload.
        std::vector<state::Override> overrides{
            ui::snackQueueProvider.overrideWithValue(&snack),
            ui::programExitProvider.overrideWithValue(exit),
            feature::learn::quizClockProvider.overrideWithValue([this] { return now; })};
        // Without this override the container has no test repository, which is the case the
        // `unavailable` message is tested with.
        if (withRepo) {
            overrides.push_back(quizRepositoryProvider.overrideWithValue(repo));
        }
        container = std::make_unique<state::ProviderContainer>(std::move(overrides));
        quiz = container->read(quizProvider(42));
        settle();
    }
    // In fatal mode a model that breaks the item model rules aborts the run at the faulty change
    // instead of merely logging it.
    void watch(ui::GadgetListModelBase* list) {
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            list, QAbstractItemModelTester::FailureReportingMode::Fatal));
    }
    // Null before `show` has made a page, and also once the submitted quiz has moved on to its
    // result.
    QuizPaper* paper() { return page ? page->paper() : nullptr; }
    // On the paper, `secondsLeft` before the deadline, two questions answered.
    void sit(qint64 secondsLeft, std::shared_ptr<ui::ProgramExit> exit = nullptr) {
        // Ten minutes after opening, in line with the brief's time limit. It must be set before
        // `requestStart`, because `start` copies it into the attempt.
        repo->deadline = opened.addSecs(600);
        load(true, std::move(exit));
        quiz->requestStart();
        settle();
        // Question 2 keeps both picks and question 4 takes one, which leaves questions 1, 3 and 5
        // unanswered.
        quiz->chooseOption(2, 21);
        quiz->chooseOption(2, 23);
        quiz->chooseOption(4, 41);
        // The attempt starts at `opened` and the clock jumps afterwards. With 300 seconds left it
        // stands at 300 seconds past opening; with -5 it stands at 605, already beyond the
        // deadline.
        now = opened.addSecs(600 - secondsLeft);
    }
    QList<qint64> chosen(qint64 question) { return quiz->state().chosen(question); }
    // The key goes to the window, so whichever item has the active focus decides what it does.
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(&harness.window(), k, m);
        settle();
    }

    // Shared with the container's override, so a change made here after `load` still reaches later
    // repository calls.
    std::shared_ptr<DemoQuizzes> repo = std::make_shared<DemoQuizzes>();
    std::unique_ptr<state::ProviderContainer> container;
    std::shared_ptr<QuizController> quiz;
    std::unique_ptr<zuvo::testing::FakePageHost> host;
    std::unique_ptr<QuizPage> page;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    QDateTime now = opened;
    // What the quiz's views announce.
    ui::SnackQueue& snack = harness.give(ui::SnackQueue::timed());
};

TEST_F(QuizScreens, Brief) {
    load();
    ASSERT_NE(show(), nullptr);
    EXPECT_EQ(text("attempts"), u8("۲ از ۳ تلاش باقی مانده"));
    EXPECT_EQ(findItem(harness.item(), "start")->property("label").toString(), u8("تلاش دوباره"));
    harness.shoot(u8("quiz-brief"), {1380});
}

TEST_F(QuizScreens, BriefWithoutARepositoryOrAttempts) {
    repo->brief.attemptsRemaining = 0;
    load();
    ASSERT_NE(show(false), nullptr);
    EXPECT_FALSE(findItem(harness.item(), "start")->isVisible());
    EXPECT_TRUE(findItem(harness.item(), "noRepository")->isVisible());
    ASSERT_NE(show(true), nullptr);
    EXPECT_EQ(text("attempts"), u8("تلاشی باقی نمانده است"));
    EXPECT_FALSE(findItem(harness.item(), "start")->isEnabled());

    // `available` is false as before, but now there is no repository override either, and a
    // different message is expected.
    load(false);
    ASSERT_NE(show(false), nullptr);
    EXPECT_TRUE(findItem(harness.item(), "unavailable")->isVisible());
}

TEST_F(QuizScreens, Paper) {
    sit(582);
    ASSERT_NE(show(), nullptr);
    ASSERT_NE(findItem(harness.item(), "paperHeader"), nullptr);
    EXPECT_EQ(text("answeredOf"), u8("۲ از ۵ پاسخ داده شد"));
    // 582 seconds are 9 * 60 + 42, hence 09:42.
    EXPECT_EQ(text("timeText"), u8("زمان باقی‌مانده: ۰۹:۴۲"));
    harness.shoot(u8("quiz-paper"), {1380});
    now = opened.addSecs(600 - 42);
    // Moving `now` alone notifies nobody; the tick makes the paper look at the clock again.
    paper()->tick();
    settle();
    harness.shoot(u8("quiz-paper-late"), {1380});
}

TEST_F(QuizScreens, DigitsPickOnTheFocusedCardOnly) {
    // Index 2 is question 3. It gets ten options, ids 301 to 310, one more than the digits 1 to 9
    // can reach.
    repo->questions[2].options.clear();
    for (int i = 1; i <= 10; ++i) {
        repo->questions[2].options.append({300 + i, QStringLiteral("گزینه %1").arg(i)});
    }
    sit(300);
    ASSERT_NE(show(), nullptr);
    key(Qt::Key_1);
    EXPECT_EQ(chosen(1), QList<qint64>{11});
    // Option 11 is already chosen, so the keypad press must not switch it off, and Ctrl+2 must not
    // move the choice to 12.
    key(Qt::Key_1, Qt::KeypadModifier);
    key(Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(chosen(1), QList<qint64>{11});
    key(Qt::Key_3);
    EXPECT_EQ(chosen(1), QList<qint64>{13});

    // Card names count from zero, so `card3` is question 4, where `sit` chose 41.
    findItem(harness.item(), "card3")->forceActiveFocus();
    key(Qt::Key_5); // three options
    EXPECT_EQ(chosen(4), QList<qint64>{41});
    key(Qt::Key_2);
    EXPECT_EQ(chosen(4), QList<qint64>{42});
    // The choice keeps the focus on that card: the next digit answers it again.
    EXPECT_TRUE(findItem(harness.item(), "card3")->hasActiveFocus());
    key(Qt::Key_1);
    EXPECT_EQ(chosen(4), QList<qint64>{41});
    EXPECT_EQ(chosen(1), QList<qint64>{13});
    // So does a pick on an option row that has the focus.
    QQuickItem* row = findItem(findItem(harness.item(), "card1"), "option2");
    row->forceActiveFocus();
    key(Qt::Key_Space); // 23 off
    key(Qt::Key_3);     // and on again
    EXPECT_TRUE(row->hasActiveFocus());
    EXPECT_EQ(chosen(2), (QList<qint64>{21, 23}));
    EXPECT_EQ(chosen(1), QList<qint64>{13});
    // The tenth option has no digit and so shows no shortcut, while the ninth, `option8`, still
    // carries 9.
    QQuickItem* tenth = findItem(findItem(harness.item(), "card2"), "option9");
    ASSERT_NE(tenth, nullptr);
    EXPECT_FALSE(findItem(tenth, "shortcut")->isVisible());
    EXPECT_TRUE(
        findItem(findItem(harness.item(), "card2"), "option8")->property("shortcut").toInt() == 9);
}

TEST_F(QuizScreens, SubmitAsksAboutTheUnansweredThenTheResult) {
    sit(300);
    ASSERT_NE(show(), nullptr);
    QMetaObject::invokeMethod(findItem(harness.item(), "submit"), "clicked");
    settle();
    QObject* dialog = find("paperView")->findChild<QObject*>(u8("confirmDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->property("text").toString(),
              u8("۳ سؤال بی‌پاسخ مانده. ثبت شود؟"));
    // Emitting the dialog's signal stands in for pressing its button; true confirms the
    // submission.
    QMetaObject::invokeMethod(dialog, "answered", Q_ARG(bool, true));
    settle();
    ASSERT_EQ(quiz->state().stage, feature::learn::QuizStage::result);
    EXPECT_EQ(page->paper(), nullptr);
    // Shown afresh because the result stage has review rows, whose option models `show` puts under
    // testers.
    ASSERT_NE(show(), nullptr);
    harness.shoot(u8("quiz-result"), {1380}, 1400);
}

TEST_F(QuizScreens, AFailedSubmissionIsAnnouncedOnceAndThePaperStays) {
    repo->submitFailure = core::NoConnectivity::make();
    sit(-5);
    ASSERT_NE(show(), nullptr);
    paper()->tick(); // the deadline has passed: submitted without asking
    settle();
    EXPECT_EQ(snack.text(), repo->submitFailure->message());
    // The failure is cleared from the state once announced, so it cannot be announced a second
    // time. The stage stays at sitting and the button enabled, so the user can try again.
    EXPECT_FALSE(quiz->state().actionFailure);
    EXPECT_EQ(quiz->state().stage, feature::learn::QuizStage::sitting);
    EXPECT_EQ(text("timeText"), u8("زمان تمام شد"));
    EXPECT_TRUE(findItem(harness.item(), u8("submit"))->isEnabled());
}

// Keeps the paper's answer to one exit request.
QCoro::Task<> askToLeave(QuizPaper* paper, std::optional<ui::ExitResponse>* answer) {
    // A QCoro task starts running when called, so the paper is asked at once and this coroutine
    // then waits for the dialog. `answer` must outlive that wait.
    auto askTask = paper->onExitRequested();
    *answer = co_await std::move(askTask);
}

TEST_F(QuizScreens, ClosingThePaperAsksFirst) {
    sit(300, std::make_shared<HeldExit>());
    ASSERT_NE(show(), nullptr);
    std::optional<ui::ExitResponse> answer;
    askToLeave(paper(), &answer);
    settle();
    QObject* dialog = find("paperView")->findChild<QObject*>(u8("exitDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->property("opened").toBool());
    EXPECT_EQ(dialog->property("text").toString(),
              u8("پاسخ‌های شما هنوز ثبت نشده است. با بستن "
                 "برنامه از بین می‌رود."));
    // "No" has the keyboard focus: Return keeps the program.
    QQuickItem* no =
        findItem(qvariant_cast<QQuickItem*>(dialog->property("contentItem")), "dialogNo");
    ASSERT_NE(no, nullptr);
    // The focus sits on an item inside the button, so the check is for an ancestor, not for the
    // button itself.
    EXPECT_TRUE(no->isAncestorOf(harness.window().activeFocusItem()));
    harness.shoot(u8("quiz-paper-exit"), {1380});
    QMetaObject::invokeMethod(dialog, "answered", Q_ARG(bool, false));
    settle();
    // An empty `answer` would compare unequal, so this also shows that the waiting coroutine has
    // finished.
    EXPECT_EQ(answer, ui::ExitResponse::cancel);
    EXPECT_FALSE(paper()->leaving());
}

} // namespace
