/*
 * Checks that news set on a page reaches the snack queue only once control returns to the event
 * loop. A change schedules work, the turn's end reads the page's current news through one
 * callback, and a second callback lets the page forget it. Each test therefore has to call
 * processEvents() before it looks for a result.
 */
#include "zuvo_ui/src/snack_news.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

using zuvo::ui::SnackAnnouncer;
using zuvo::ui::SnackNews;
using zuvo::ui::SnackQueue;

// A page whose state holds one piece of news until it is told it was shown.
struct Page {
    // Resetting this object alone plays the page closing, while the struct the callbacks capture
    // stays alive.
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    std::unique_ptr<SnackQueue> snack = SnackQueue::timed();
    SnackAnnouncer announcer;
    SnackNews news;
    int shown = 0;

    Page() { announcer.setSnack(snack.get()); }
    void changed() {
        announcer.changed(
            owner.get(), [this] { return news; },
            [this] {
                ++shown;
                news = {};
            });
    }
};

TEST(SnackAnnouncerTest, NewsIsToldOnceAfterTheTurnAndForgotten) {
    Page page;
    page.news = {QStringLiteral("اتصال برقرار نشد"), {}};
    page.changed();
    page.changed(); // a second change in the same turn
    EXPECT_FALSE(page.snack->showing()) << "not before the turn ends";
    QCoreApplication::processEvents();
    EXPECT_EQ(page.snack->text(), QStringLiteral("اتصال برقرار نشد"));
    // A second message would be waiting behind the first, so zero shows that both changes ended in
    // one telling.
    EXPECT_EQ(page.snack->waiting(), 0);
    EXPECT_EQ(page.shown, 1);
    page.changed(); // nothing left to tell
    QCoreApplication::processEvents();
    EXPECT_EQ(page.shown, 1);
}

TEST(SnackAnnouncerTest, NewsGoneMeanwhileOrAPageGoneTellsNothing) {
    Page gone;
    gone.news = {{}, QStringLiteral("به سبد اضافه شد")};
    gone.changed();
    // The news is emptied after the change but before the turn ends, so the late read finds
    // nothing.
    gone.news = {};
    QCoreApplication::processEvents();
    EXPECT_FALSE(gone.snack->showing());
    EXPECT_EQ(gone.shown, 0);

    Page closed;
    closed.news = {QStringLiteral("خطا"), {}};
    closed.changed();
    closed.owner.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(closed.snack->showing());
    EXPECT_EQ(closed.shown, 0);
}

} // namespace
