/*
 * Checks the texts and the state of a workshop page against a fake repository and a clock the
 * tests set by hand. Each page test puts an answer into the fake, builds a container and a page
 * around it, pumps until the fetch has landed and then reads the page's detail. Time moves only
 * when a test assigns `now`, and a page already open shows the new time after tick(). Reminder
 * tests go through the controller of the same workshop id that the page was opened with.
 */
#include "fakes.h"

#include "zuvo_feature_dashboard/src/home_copy.h"
#include "zuvo_feature_dashboard/src/workshop_page.h"
#include "zuvo_testing/support/fake_page_host.h"
#include "zuvo_testing/support/test_kit.h"

#include <gtest/gtest.h>

using namespace zuvo::feature::dashboard;
using namespace zuvo::testing;
using namespace std::chrono_literals;
namespace domain = zuvo::domain;
namespace core = zuvo::core;

namespace {

using zuvo::testing::u8;

// From 24 hours up the text counts in days, the started one included: 24h and 30h both give two
// days. Below that it is a clock whose hours are dropped when zero, so 4min + 2s reads 04:02.
TEST(WorkshopCopyTest, Countdown) {
    const std::pair<std::chrono::milliseconds, const char*> cases[] = {
        {30h, "۲ روز"},
        {24h, "۲ روز"},
        {23h + 59min + 59s, "۲۳:۵۹:۵۹"},
        {5h + 3min + 9s, "۰۵:۰۳:۰۹"},
        {4min + 2s, "۰۴:۰۲"},
        {0ms, "۰۰:۰۰"},
    };
    for (const auto& [d, text] : cases) {
        EXPECT_EQ(WorkshopCopy::countdown(d), u8(text)) << d.count();
    }
    EXPECT_EQ(WorkshopCopy::opensIn(4min + 2s),
              u8("لینک ورود ۰۴:۰۲ دیگر باز می‌شود"));
    EXPECT_EQ(WorkshopCopy::duration(90), u8("۹۰ دقیقه"));
    EXPECT_EQ(WorkshopCopy::capacity(200), u8("۲۰۰ نفر ظرفیت"));
}

// 14:30 UTC is 18:00 at the +03:30 offset, the time CountsDownRepaintingOnlyOnANewText expects in
// `when`.
const QDateTime start = QDateTime::fromString("2026-12-24T14:30:00Z", Qt::ISODate);

// Joining opens at 14:15 UTC, 15 minutes before the start. Link, recording and capacity stay
// unset, so a test adds just what it is about.
domain::Workshop scheduled() {
    domain::Workshop w;
    w.id = 12;
    w.title = u8("کارگاه");
    w.startsAt = start;
    w.durationMinutes = 90;
    w.status = domain::WorkshopStatus::scheduled;
    w.joinOpensAt = start.addSecs(-15 * 60);
    w.course = domain::WorkshopCourseRef{5, "soldering-repair"};
    return w;
}

class WorkshopPageTest : public ::testing::Test {
protected:
    void open(domain::Workshop w) {
        // The answer holds its own copy of `w`: changing the test's workshop afterwards has no
        // effect until open() is called again.
        repo->workshop_.answer = [w] { return ok(w); };
        container = std::make_unique<zuvo::state::ProviderContainer>(
            std::vector{workshopRepositoryProvider.overrideWithValue(repo)});
        makePage();
        pump();
    }
    void makePage() {
        // The old page was built on the old host, so it has to go before that host is replaced.
        page.reset();
        host = std::make_unique<FakePageHost>(container->read(testRefProvider),
                                              QMap<QString, QString>{{"id", "12"}});
        // The clock reads the member at each call, so assigning `now` later also moves the time of
        // a page already built.
        page = std::make_unique<WorkshopPage>(*host, [this] { return now; });
    }
    const WorkshopDetail& view() { return page->detail(); }
    WorkshopController& controller() { return *container->read(workshopProvider(12)); }

    // 19:02 before the start is 14:10:58 UTC, which leaves 04:02 until joining opens at 14:15.
    QDateTime now = start.addSecs(-(19 * 60 + 2));
    std::shared_ptr<FakeWorkshops> repo = std::make_shared<FakeWorkshops>();
    std::unique_ptr<zuvo::state::ProviderContainer> container;
    std::unique_ptr<FakePageHost> host;
    std::unique_ptr<WorkshopPage> page;
};

TEST_F(WorkshopPageTest, JoinBlockByLinkStatusAndTime) {
    auto linked = scheduled();
    linked.joinUrl = "https://meet.example/x";
    // A link wins over the status: even an ended workshop shows the join block as open, and
    // nothing is left to count down.
    linked.status = domain::WorkshopStatus::ended;
    open(linked);
    EXPECT_EQ(view().join, "open");
    EXPECT_FALSE(page->ticking());

    auto cancelled = scheduled();
    cancelled.status = domain::WorkshopStatus::cancelled;
    open(cancelled);
    EXPECT_EQ(view().joinNote, u8("این جلسه لغو شده است."));
    EXPECT_FALSE(view().remindable);

    // One minute past the 90-minute duration. The status still says scheduled, so the note must
    // come from the clock.
    now = start.addSecs(91 * 60); // built after its end
    open(scheduled());
    EXPECT_EQ(view().joinNote, u8("این جلسه برگزار شده است."));
    EXPECT_FALSE(page->ticking());
}

TEST_F(WorkshopPageTest, CountsDownRepaintingOnlyOnANewText) {
    open(scheduled());
    EXPECT_EQ(view().join, "waiting");
    EXPECT_EQ(view().joinNote, u8("لینک ورود ۰۴:۰۲ دیگر باز می‌شود"));
    EXPECT_EQ(view().when, u8("پنجشنبه ۳ دی ۱۴۰۵  ·  ۱۸:۰۰"));
    EXPECT_TRUE(page->ticking());
    int repaints = 0;
    QObject::connect(page.get(), &WorkshopPage::detailChanged, [&] { ++repaints; });
    page->tick(); // the same second
    EXPECT_EQ(repaints, 0);
    // 14:10:59 leaves 04:01: a new text, hence exactly one repaint.
    now = now.addSecs(1);
    page->tick();
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(view().joinNote, u8("لینک ورود ۰۴:۰۱ دیگر باز می‌شود"));
    // Past the opening it stays at zero and does not fetch again.
    now = start;
    page->tick();
    EXPECT_EQ(view().joinNote, u8("لینک ورود ۰۰:۰۰ دیگر باز می‌شود"));
    EXPECT_EQ(repo->workshop_.calls, 1);
    // Leaving the page stops the timer and lets the controller go.
    page.reset();
    pump(5);
    EXPECT_FALSE(container->contains(workshopProvider(12)));
}

TEST_F(WorkshopPageTest, ReminderSwitch) {
    open(scheduled());
    zuvo::testing::waitFor(controller().setReminder(false)); // already off
    EXPECT_TRUE(repo->reminders.isEmpty());

    // A failed save keeps the former flag and raises reminderFailed; the next attempt clears it as
    // soon as it starts.
    repo->reminder_.answer = [] { return err<bool>(core::NoConnectivity::make()); };
    zuvo::testing::waitFor(controller().setReminder(true));
    EXPECT_TRUE(view().reminderFailed);
    EXPECT_FALSE(view().hasReminder);

    // The service answers the opposite: its flag is shown, and the red line is gone.
    repo->reminder_.answer = [] { return ok(false); };
    // The delay keeps the save pending long enough to look at savingReminder and to send a second
    // request meanwhile.
    repo->reminder_.delay = 10ms;
    auto saving = controller().setReminder(true);
    EXPECT_TRUE(view().savingReminder);
    EXPECT_FALSE(view().reminderFailed);
    zuvo::testing::waitFor(controller().setReminder(true)); // while saving: ignored
    zuvo::testing::waitFor(std::move(saving));
    // Two requests reached the repository: the failed one and the delayed one. The unchanged value
    // and the call made while saving were dropped before it.
    EXPECT_EQ(repo->reminders.size(), 2);
    EXPECT_FALSE(view().hasReminder);
    EXPECT_FALSE(view().savingReminder);
}

TEST_F(WorkshopPageTest, FailureAndRecording) {
    repo->workshop_.answer = [] { return err<domain::Workshop>(core::NotFound::make()); };
    // Built by hand because open() pumps, and the loading state would be over before it could be
    // checked.
    container = std::make_unique<zuvo::state::ProviderContainer>(
        std::vector{workshopRepositoryProvider.overrideWithValue(repo)});
    makePage();
    EXPECT_EQ(view().mode, "loading");
    pump();
    EXPECT_EQ(view().mode, "failure");

    auto ended = scheduled();
    ended.status = domain::WorkshopStatus::ended;
    // The last value is the course id. It matches the workshop's own course, 5, whose slug can
    // then be used; with 6 there is no slug to give.
    ended.recording = domain::WorkshopRecordingRef{101, u8("ضبط"), 5};
    open(ended);
    EXPECT_EQ(view().recordingCourseSlug, "soldering-repair");
    ended.recording->courseId = 6;
    open(ended);
    EXPECT_EQ(view().recordingCourseSlug, "");
    EXPECT_EQ(view().capacity, "");
}

} // namespace
