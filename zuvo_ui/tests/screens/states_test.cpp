/*
 * Tests the views that stand in for content or report on it: failures, empty states, progress,
 * shimmer and text helpers. The fixture adds the common imports to each QML body, loads and
 * settles it, and looks items up by object name. Where a property cannot prove the drawing, tests
 * grab the window and compare pixels at points worked out from the geometry. Most tests load
 * several variants in turn, so items found before a new load must be looked up again after it.
 */
#include "zuvo_core/src/failure.h"
#include "zuvo_testing/src/qt_print.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_ui/src/register.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QAccessible>
#include <QTest>

namespace {

namespace core = zuvo::core;
using zuvo::ui::ZuvoFailure;

class StatesTest : public zuvo::testing::ScreenTest {
protected:
    StatesTest() : ScreenTest({&zuvo::ui::registerQmlModule}) {}

    // The body has to supply only the root item. The harness is settled before returning, so
    // bindings and layout can be read at once; a failed load still returns null, which callers
    // assert on.
    QQuickItem* show(const QByteArray& body, const QVariantMap& props = {},
                     QSize size = {600, 400}) {
        QQuickItem* root = harness.loadQml(
            "import QtQuick\nimport Zuvo.Tokens\nimport Zuvo.Ui\n" + body, props, size);
        harness.settle();
        return root;
    }
    QQuickItem* find(const char* name) { return harness.find(QString::fromLatin1(name)); }
    // An item that was never created counts as not shown, so tests need not care whether a view
    // hides a part or leaves it out. Visibility here includes that of the parents.
    bool shown(const char* name) {
        QQuickItem* item = find(name);
        return item && item->isVisible();
    }
    // Counts pixels that differ from the background at all, so faint antialiased edges count as
    // ink too. Both ends of the rectangle are included and must lie inside the image.
    static int inked(const QImage& image, QRect rect, QRgb background) {
        int n = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                n += image.pixel(x, y) != background ? 1 : 0;
        return n;
    }
};

TEST_F(StatesTest, FailureViewByKind) {
    // The visible outcome for a failure: the banner and PanelWithRetry both carry a retry button,
    // while Panel has the message without one.
    enum Shown { Banner, PanelWithRetry, Panel, Nothing };
    const struct {
        core::FailurePtr failure;
        Shown shown;
        const char* icon;
    } cases[] = {
        {core::NoConnectivity::make(), Banner, "wifi_off"},
        {core::UnknownFailure::make(), PanelWithRetry, "error_outline"},
        {core::PaymentFailed::make(), PanelWithRetry, "credit_card_off"},
        {core::RateLimited::make(), PanelWithRetry, "hourglass_empty"},
        {core::ServerUnreachable::make(), PanelWithRetry, "error_outline"},
        {core::NotFound::make(), Panel, "search_off"},
        {core::Forbidden::make(), Panel, "lock_outline"},
        {core::CheckoutRefused::make("cart_empty", "سبد خالی است"), Panel, "error_outline"},
        {core::ReviewRefused::make("already_reviewed", "قبلاً نظر داده‌اید"),
         Panel, "error_outline"},
        {core::DeviceRefused::make(), Panel, "error_outline"},
        {core::PlaybackRevoked::make(), Panel, "error_outline"},
        {core::PlaybackUnavailable::make(), Panel, "error_outline"},
        {core::ValidationFailure::make(), Nothing, ""},
        {core::WalletRefused::make("insufficient", "موجودی کافی نیست"), Nothing, ""},
        {core::CouponRefused::make("expired", "کد منقضی شده است"), Nothing, ""},
        {core::SessionExpired::make(), Nothing, ""},
    };
    for (const auto& c : cases) {
        // The failure's type name labels each assertion, so a failing row of the table can be told
        // from the others.
        const std::string kind = ZuvoFailure(c.failure).type().toStdString();
        ASSERT_NE(show(R"(
Item {
    property zuvoFailure failure
    property int retries: 0
    FailureView { objectName: "view"; width: 500; failure: parent.failure; retry: true
                  onRetried: parent.retries++ }
})",
                       {{"failure", QVariant::fromValue(ZuvoFailure(c.failure))}}),
                  nullptr)
            << kind;
        QQuickItem* view = find("view");
        EXPECT_EQ(shown("bannerMessage"), c.shown == Banner) << kind;
        EXPECT_EQ(shown("errorMessage"), c.shown == Panel || c.shown == PanelWithRetry) << kind;
        EXPECT_EQ(shown("retryButton"), c.shown == Banner || c.shown == PanelWithRetry) << kind;
        // A failure that is not shown here must also take no room, or an empty gap would remain in
        // the layout around it. There is no message or icon to check, so the row ends here.
        if (c.shown == Nothing) {
            EXPECT_EQ(view->implicitWidth(), 0) << kind;
            EXPECT_EQ(view->implicitHeight(), 0) << kind;
            continue;
        }
        const char* message = c.shown == Banner ? "bannerMessage" : "errorMessage";
        // The text must be the failure's own message, which for the refused kinds is the one
        // passed in when the failure was made.
        EXPECT_EQ(find(message)->property("text").toString(), c.failure->message()) << kind;
        const char* icon = c.shown == Banner ? "bannerIcon" : "errorIcon";
        EXPECT_EQ(find(icon)->property("name").toString(), QString::fromLatin1(c.icon)) << kind;
        if (shown("retryButton")) {
            EXPECT_EQ(find("retryButton")->property("label").toString(),
                      QStringLiteral("تلاش مجدد"));
            QQuickItem* button = find("retryButton");
            // The button's centre is mapped to the scene because the click is sent to the window.
            // The page is loaded anew for each row, so one click must bring the count to exactly
            // one.
            QTest::mouseClick(
                &harness.window(), Qt::LeftButton, {},
                button->mapToScene({button->width() / 2, button->height() / 2}).toPoint());
            EXPECT_EQ(harness.item()->property("retries").toInt(), 1) << kind;
        }
    }
    // Without a retry from the screen, no button even where the failure allows one.
    ASSERT_NE(show(R"(
Item {
    property zuvoFailure failure
    FailureView { width: 500; failure: parent.failure }
})",
                   {{"failure", QVariant::fromValue(ZuvoFailure(core::RateLimited::make()))}}),
              nullptr);
    EXPECT_TRUE(shown("errorMessage"));
    EXPECT_FALSE(shown("retryButton"));
}

TEST_F(StatesTest, AnAppearingErrorPanelAlertsOnce) {
    ASSERT_NE(show(R"(
Item {
    property bool failed: false
    property string text: "پیدا نشد"
    property int alerts: 0
    ErrorState {
        objectName: "error"; width: 400; visible: parent.failed; message: parent.text
        ZuvoLiveRegion.onAnnounced: parent.alerts++
    }
})"),
              nullptr);
    // Pending events run before the count is read, so an announcement delivered through the event
    // loop is included.
    const auto alerts = [&] {
        QCoreApplication::processEvents();
        return harness.item()->property("alerts").toInt();
    };
    EXPECT_EQ(alerts(), 0);
    harness.item()->setProperty("failed", true);
    EXPECT_EQ(alerts(), 1);
    harness.item()->setProperty("text", "دسترسی ندارید");
    // A new message in a panel that is already visible is announced as well; appearing is not the
    // only trigger.
    EXPECT_EQ(alerts(), 2);
    harness.item()->setProperty("failed", false);
    harness.item()->setProperty("failed", true);
    // Hiding adds nothing and showing again adds one, so the count goes from 2 to 3 even though
    // the text is unchanged.
    EXPECT_EQ(alerts(), 3);
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(find("error"));
    ASSERT_NE(a11y, nullptr);
    EXPECT_EQ(a11y->role(), QAccessible::AlertMessage);
    // The accessible name follows the current message, not the one the panel was created with.
    EXPECT_EQ(a11y->text(QAccessible::Name), QStringLiteral("دسترسی ندارید"));
}

TEST_F(StatesTest, EmptyStateTitleOnTwoCentredLines) {
    ASSERT_NE(show(R"(EmptyState { objectName: "empty"; width: 420; title: "یک\nدو" })"), nullptr);
    EXPECT_EQ(find("emptyTitle")->property("lineCount").toInt(), 2);
    // No action was given, so no button may appear.
    EXPECT_FALSE(shown("emptyAction"));
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(find("empty"));
    ASSERT_NE(a11y, nullptr);
    // The line break is kept in the accessible name exactly as in the title.
    EXPECT_EQ(a11y->text(QAccessible::Name), QStringLiteral("یک\nدو"));
}

TEST_F(StatesTest, ProgressBarClampsAndFillsFromTheStartEdge) {
    const struct {
        double value;
        const char* announced;
    } cases[] = {{1.4, "100%"}, {-0.2, "0%"}, {0.426, "43%"}, {0.3, "30%"}};
    for (const auto& c : cases) {
        ASSERT_NE(show(QByteArray(R"(
ZuvoProgressBar { objectName: "bar"; width: 400; height: 10; semanticLabel: "پیشرفت"; value: )") +
                           QByteArray::number(c.value) + " }",
                       {}, {400, 10}),
                  nullptr);
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(find("bar"));
        ASSERT_NE(a11y, nullptr);
        EXPECT_EQ(a11y->text(QAccessible::Description), QString::fromLatin1(c.announced));
        EXPECT_EQ(a11y->text(QAccessible::Name), QStringLiteral("پیشرفت"));
        const QImage image = harness.grab();
        const QRgb track = 0xFFF0ECE2;
        const double v = std::clamp(c.value, 0.0, 1.0);
        // Sample the middle row away from the rounded ends.
        const bool rightFilled = image.pixel(390, 5) != track;
        const bool leftFilled = image.pixel(10, 5) != track;
        // The bar fills from the right. The sample at x = 390 is 10 px from that edge, or 0.025 of
        // the width, and the one at x = 10 is covered from about 0.975. The limits of 0.03 and
        // 0.97 are near enough, since no case falls close to them.
        EXPECT_EQ(rightFilled, v > 0.03) << c.value;
        EXPECT_EQ(leftFilled, v > 0.97) << c.value;
        if (v > 0.03 && v < 0.97) {
            // The fill's edge lies at 400 * (1 - v). For 0.3 that is 280, so pixel 284 must be
            // filled and 276 must still be track. The 4 px on each side keep clear of the blended
            // edge.
            EXPECT_NE(image.pixel(int(400 * (1 - v)) + 4, 5), track) << c.value;
            EXPECT_EQ(image.pixel(int(400 * (1 - v)) - 4, 5), track) << c.value;
        }
    }
}

TEST_F(StatesTest, BarsOfOneSizeShareOnlyWhatTheyDrawAlike) {
    // Drawn images are shared by look: values half a pixel apart and colours must not meet.
    ASSERT_NE(show(R"(
Item {
    ZuvoProgressBar { objectName: "a"; y: 0; width: 400; height: 10; value: 0.5 }
    ZuvoProgressBar { y: 20; width: 400; height: 10; value: 0.505 }
    ZuvoProgressBar { y: 40; width: 400; height: 10; value: 0.5; trackColor: "#0000FF" }
})",
                   {}, {400, 50}),
              nullptr);
    const QImage image = harness.grab();
    const QRgb track = 0xFFF0ECE2;
    // At 0.5 the fill starts at x = 200, so 199 is still track. At 0.505 it starts at 198, so the
    // same column is filled. If the second bar reused the first one's image, that check would
    // fail.
    EXPECT_EQ(image.pixel(199, 5), track);
    EXPECT_NE(image.pixel(199, 25), track);
    EXPECT_EQ(image.pixel(199, 45), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(201, 5), image.pixel(201, 45)) << "the same fill";
}

TEST_F(StatesTest, RingDrawsCounterClockwiseFromTheTop) {
    // Track in pure blue, so the arc is every pixel that is neither blue nor the page.
    const auto arcPixels = [&](QRect rect) {
        const QImage image = harness.grab().convertToFormat(QImage::Format_ARGB32);
        int n = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // White has too much blue and the blue track too little red, so neither is
                // counted. Blended edge pixels count only when they pass both limits.
                n += (c.red() > 120 && c.blue() < 120) ? 1 : 0;
            }
        }
        return n;
    };
    // The ring fills the whole view, so the size given here decides the circle's diameter and the
    // 6 px stroke lies just inside it.
    const auto ring = [&](double value, QSize size) {
        return show(QByteArray(R"(
Rectangle {
    color: "white"
    ZuvoProgressRing { objectName: "ring"; anchors.fill: parent; stroke: 6
                       trackColor: "#0000FF"; value: )") +
                        QByteArray::number(value) + " }\n}",
                    {}, size);
    };
    ASSERT_NE(ring(0, {100, 100}), nullptr);
    EXPECT_EQ(arcPixels({0, 0, 100, 100}), 0);
    // At zero the track must still be drawn: y = 3 is the middle of the stroke at the top of the
    // circle.
    EXPECT_GT(harness.grab().pixelColor(50, 3).blue(), 200);

    ASSERT_NE(ring(0.25, {100, 100}), nullptr);
    // Past the round caps: the top-left quadrant holds the arc, the others none.
    EXPECT_GT(arcPixels({0, 0, 45, 45}), 100);
    // A quarter runs from the top to the left side. Its round caps reach about 3 px past the
    // centre lines at 50, so starting at 56 leaves them out and any pixel found would mean a wrong
    // direction or length.
    EXPECT_EQ(arcPixels({56, 0, 44, 100}), 0);
    EXPECT_EQ(arcPixels({0, 56, 100, 44}), 0);

    // A wide area: the circle is as tall as the area, centred.
    ASSERT_NE(ring(1, {100, 60}), nullptr);
    const QImage image = harness.grab();
    // The circle is 60 px wide and centred in 100, so it spans x 20 to 80. Columns 15 and 85 are
    // outside it, while 23 and 77 fall in the middle of the stroke.
    EXPECT_EQ(image.pixel(15, 30), 0xFFFFFFFF);
    EXPECT_EQ(image.pixel(85, 30), 0xFFFFFFFF);
    EXPECT_NE(image.pixel(23, 30), 0xFFFFFFFF);
    EXPECT_NE(image.pixel(77, 30), 0xFFFFFFFF);
    EXPECT_NE(image.pixel(50, 2), 0xFFFFFFFF);
    // The percentage is written with Persian digits and the Persian percent sign.
    EXPECT_EQ(find("ring")->property("percentText").toString(), QStringLiteral("۱۰۰٪"));
}

TEST_F(StatesTest, ShimmerIsFlatUnderReducedMotionAndSweepsOtherwiseWhileShown) {
    ASSERT_NE(show(R"(Shimmer { objectName: "shimmer"; width: 300; height: 40 })", {}, {300, 40}),
              nullptr);
    // Collects the different colours along the middle row, sampled every 3 px. A flat placeholder
    // gives a set of one, and a sweep gives many.
    const auto distinct = [&] {
        const QImage image = harness.grab();
        QSet<QRgb> colours;
        for (int x = 0; x < 300; x += 3)
            colours.insert(image.pixel(x, 20));
        return colours;
    };
    harness.advance(600);
    // Motion is reduced until a test turns it off, so even after 600 ms the row must hold the one
    // base colour.
    EXPECT_EQ(distinct(), QSet<QRgb>{0xFFF0ECE2});
    harness.setReducedMotion(false);
    harness.advance(600);
    EXPECT_TRUE(find("shimmer")->property("running").toBool());
    EXPECT_GT(distinct().size(), 3);
    // Hidden, it stops, so nothing redraws for it.
    find("shimmer")->setVisible(false);
    // Read straight after the change, without advancing time: stopping and starting must follow
    // visibility at once.
    EXPECT_FALSE(find("shimmer")->property("running").toBool());
    find("shimmer")->setVisible(true);
    EXPECT_TRUE(find("shimmer")->property("running").toBool());
    harness.setReducedMotion(true);
    harness.advance(16);
    // Switching to reduced motion during a sweep must bring back the flat colour and not freeze
    // the highlight where it was.
    EXPECT_EQ(distinct(), QSet<QRgb>{0xFFF0ECE2});
}

TEST_F(StatesTest, LatinTextKeepsItsOrderAlignedLeft) {
    ASSERT_NE(show(R"(
Rectangle {
    color: "white"
    PersianLtrText { objectName: "code"; width: 300; text: "AB-12" }
})",
                   {}, {300, 40}),
              nullptr);
    QQuickItem* label = find("ltrLabel");
    // An invisible left-to-right mark goes before the text, so the Latin code keeps its order
    // inside a right-to-left page.
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("\u200EAB-12"));
    EXPECT_EQ(label->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignLeft));
    const QImage image = harness.grab();
    EXPECT_GT(inked(image, {0, 0, 60, 40}, 0xFFFFFFFF), 0);
    // The short text takes up only the left part of the 300 px label, so ink in the right half
    // would mean it was aligned to the wrong side.
    EXPECT_EQ(inked(image, {150, 0, 150, 40}, 0xFFFFFFFF), 0);
}

TEST_F(StatesTest, ExpandableTextShowsMoreOnlyWhenCut) {
    const QString line = QStringLiteral("سطر کوتاه");
    const QString four = QStringList(4, line).join('\n');
    const QString five = QStringList(5, line).join('\n');
    // Three short lines and one long one that wraps at 200 px and fits at 1000.
    const QString wrapping =
        QStringList(3, line).join('\n') + '\n' +
        QStringLiteral(
            "این سطر بلند در پهنای کم به دو سطر می‌شکند");
    const char* qml = R"(
Item {
    property string value
    ExpandableText { objectName: "text"; width: 500; text: parent.value }
})";

    // Four lines is the limit itself: nothing is cut, so no button is offered. The fifth line in
    // the next load is the first to be cut.
    ASSERT_NE(show(qml, {{"value", four}}), nullptr);
    EXPECT_FALSE(shown("moreButton"));
    EXPECT_EQ(find("expandableBody")->property("lineCount").toInt(), 4);

    ASSERT_NE(show(qml, {{"value", five}}), nullptr);
    EXPECT_EQ(find("expandableBody")->property("lineCount").toInt(), 4);
    ASSERT_TRUE(shown("moreButton"));
    EXPECT_EQ(find("moreButton")->property("label").toString(), QStringLiteral("بیشتر"));
    QQuickItem* more = find("moreButton");
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {},
                      more->mapToScene({more->width() / 2, more->height() / 2}).toPoint());
    harness.settle();
    // Expanding lifts the limit and removes the button, so this test finds no way to collapse the
    // text again.
    EXPECT_EQ(find("expandableBody")->property("lineCount").toInt(), 5);
    EXPECT_FALSE(shown("moreButton"));

    ASSERT_NE(show(qml, {{"value", wrapping}}), nullptr);
    // The width changes on the loaded item, so the cut must be worked out again. At 200 px the
    // long line wraps and the total goes over four; at 1000 px it fits on one line, making 3 + 1 =
    // 4, and the button must go away.
    find("text")->setWidth(200);
    harness.settle();
    EXPECT_TRUE(shown("moreButton"));
    find("text")->setWidth(1000);
    harness.settle();
    EXPECT_FALSE(shown("moreButton"));
}

} // namespace
