/*
 * Loads four gallery pages from their QML source files, 1380 wide, and shoots each one under its
 * own name. Values a page needs, such as image addresses, failures or a date, are made here and
 * passed to it by property name. A page is shot only once what it shows has come to rest: the card
 * page waits for both of its images first.
 */
#include "zuvo_core/src/failure.h"
#include "zuvo_ui/src/zuvo_failure.h"
#include "zuvo_ui/tests/screens/display_fixture.h"

#include <QDateTime>
#include <QTimeZone>

namespace {

using zuvo::testing::MediaScreenTest;
using zuvo::testing::screenPage;
namespace core = zuvo::core;

class DisplayGalleryTest : public MediaScreenTest {};

TEST_F(DisplayGalleryTest, Cards) {
    QQuickItem* page = harness.load(screenPage("GalleryCards.qml"),
                                    {{"imageUrl", service.mediaUrl("cover.png").toString()},
                                     {"failingUrl", service.mediaUrl("missing.png").toString()}},
                                    {1380, 0});
    ASSERT_NE(page, nullptr);
    // 2 is the status of a picture that loaded and 3 of one that failed; missing.png is not in the
    // media folder.
    EXPECT_EQ(settledStatus(harness.find("servedImage")->findChild<QQuickItem*>("picture")), 2);
    EXPECT_EQ(settledStatus(harness.find("failingImage")->findChild<QQuickItem*>("picture")), 3);
    QQuickItem* lifted = harness.find("liftedCard");
    // The pointer rests on the card's centre, so the shot has it hovered.
    QTest::mouseMove(&harness.window(),
                     lifted->mapToScene({lifted->width() / 2, lifted->height() / 2}).toPoint());
    harness.settle();
    harness.shoot("gallery-cards", {1380}, 0);
}

TEST_F(DisplayGalleryTest, States) {
    using zuvo::ui::ZuvoFailure;
    const QVariantMap failures{
        {"offline", QVariant::fromValue(ZuvoFailure(core::NoConnectivity::make()))},
        {"notFound", QVariant::fromValue(ZuvoFailure(core::NotFound::make()))},
        {"rateLimited", QVariant::fromValue(ZuvoFailure(core::RateLimited::make()))}};
    ASSERT_NE(harness.load(screenPage("GalleryStates.qml"), failures, {1380, 0}), nullptr);
    harness.settle();
    harness.shoot("gallery-states", {1380}, 0);
}

TEST_F(DisplayGalleryTest, Progress) {
    ASSERT_NE(harness.load(screenPage("GalleryProgress.qml"), {}, {1380, 0}), nullptr);
    harness.shoot("gallery-progress", {1380}, 0);
}

TEST_F(DisplayGalleryTest, Text) {
    // The zone is fixed, so the instant is 03:30 UTC whatever zone the machine runs in.
    const QDateTime posted(QDate(2025, 3, 20), QTime(7, 0), QTimeZone("Asia/Tehran"));
    ASSERT_NE(harness.load(screenPage("GalleryText.qml"), {{"posted", posted}}, {1380, 0}),
              nullptr);
    harness.settle();
    harness.shoot("gallery-text", {1380}, 0);
}

} // namespace
