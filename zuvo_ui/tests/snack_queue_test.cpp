/*
 * Drives the snack queue through a hand-stepped clock, so display times are checked to the
 * millisecond without real waiting. Announcing shows a message or queues it behind the current
 * one, and the clock's callback, an action, a dismissal or a clear moves the queue on.
 */
#include "zuvo_ui/src/snack_queue.h"

#include <gtest/gtest.h>

namespace {

using zuvo::ui::SnackClock;
using zuvo::ui::SnackQueue;

// A clock the test steps by hand.
class SteppedClock final : public SnackClock {
public:
    // A new start overwrites both the remaining time and the callback, so only one timer can be
    // pending.
    void start(int ms, std::function<void()> done) override {
        left_ = ms;
        done_ = std::move(done);
    }
    void stop() override { done_ = nullptr; }
    void step(int ms) {
        left_ -= ms;
        if (done_ && left_ <= 0) {
            // The callback is taken out before it runs because it may start the clock for the next
            // message; emptying done_ afterwards would wipe that new timer. Time stepped past the
            // deadline is not carried over to it.
            auto done = std::exchange(done_, nullptr);
            done();
        }
    }

private:
    int left_ = 0;
    std::function<void()> done_;
};

struct Fixture {
    // The queue owns the clock and this pointer only borrows it. It must be declared before queue,
    // whose initializer reads it.
    SteppedClock* clock = new SteppedClock;
    SnackQueue queue{std::unique_ptr<SnackClock>(clock)};
};

TEST(SnackQueueTest, NeitherTextShowsNothing) {
    Fixture f;
    for (const auto& [failure, notice] : {std::pair<QString, QString>{{}, {}}, {"  ", ""}}) {
        EXPECT_FALSE(f.queue.announce(failure, notice));
        EXPECT_FALSE(f.queue.showing());
    }
    // Variants holding no value or a null pointer count as no text, like the blank strings above.
    EXPECT_FALSE(f.queue.announce(QVariant(), QVariant::fromValue(nullptr)));
    EXPECT_FALSE(f.queue.showing());
}

TEST(SnackQueueTest, NoticeWinsForOneSecondAndAFailureStaysFour) {
    Fixture f;
    EXPECT_TRUE(f.queue.announce(QStringLiteral("خطا"), QStringLiteral("لینک کپی شد")));
    EXPECT_EQ(f.queue.text(), QStringLiteral("لینک کپی شد"));
    f.clock->step(999);
    EXPECT_TRUE(f.queue.showing());
    f.clock->step(1);
    // The failure passed along with the notice was dropped, not queued: 999 + 1 ms empties the
    // queue.
    EXPECT_FALSE(f.queue.showing());

    EXPECT_TRUE(f.queue.announce(QStringLiteral("اتصال برقرار نشد"), QString()));
    f.clock->step(3999);
    EXPECT_EQ(f.queue.text(), QStringLiteral("اتصال برقرار نشد"));
    f.clock->step(1);
    EXPECT_FALSE(f.queue.showing());
}

TEST(SnackQueueTest, ASecondWaitsForTheFirstAndClearDropsBoth) {
    Fixture f;
    f.queue.announce(QString(), QStringLiteral("اول"));
    f.queue.announce(QString(), QStringLiteral("دوم"));
    EXPECT_EQ(f.queue.text(), QStringLiteral("اول"));
    EXPECT_EQ(f.queue.waiting(), 1);
    f.clock->step(1000);
    EXPECT_EQ(f.queue.text(), QStringLiteral("دوم"));

    f.queue.announce(QString(), QStringLiteral("سوم"));
    f.queue.clear();
    EXPECT_FALSE(f.queue.showing());
    EXPECT_EQ(f.queue.waiting(), 0);
    // Stepping well past any display time shows that neither the current message nor the waiting
    // one comes back.
    f.clock->step(5000);
    EXPECT_FALSE(f.queue.showing());
}

TEST(SnackQueueTest, ASavedFileStaysUntilDismissedAndItsActionReveals) {
    Fixture f;
    int reveals = 0;
    f.queue.announceSaved([&] { ++reveals; });
    f.queue.announce(QString(), QStringLiteral("بعدی"));
    EXPECT_EQ(f.queue.text(), QStringLiteral("فایل ذخیره شد"));
    EXPECT_EQ(f.queue.actionLabel(), QStringLiteral("نمایش در پوشه"));
    EXPECT_TRUE(f.queue.sticky());
    // A sticky message outlasts a minute even with another message waiting behind it.
    f.clock->step(60000);
    EXPECT_EQ(f.queue.text(), QStringLiteral("فایل ذخیره شد"));

    f.queue.act();
    EXPECT_EQ(reveals, 1);
    EXPECT_EQ(f.queue.text(), QStringLiteral("بعدی"));
    EXPECT_TRUE(f.queue.actionLabel().isEmpty());
    EXPECT_FALSE(f.queue.sticky());
    f.queue.act(); // a message without an action just goes
    EXPECT_FALSE(f.queue.showing());

    f.queue.announceSaved([&] { ++reveals; });
    // Dismissing removes the message without running its action, so the count stays at 1 from the
    // earlier act().
    f.queue.dismiss();
    EXPECT_FALSE(f.queue.showing());
    EXPECT_EQ(reveals, 1);
}

} // namespace
