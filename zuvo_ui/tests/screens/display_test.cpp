/*
 * Checks the display components by loading short QML snippets into the harness window and reading
 * their items back by object name. Most tests go through show(), which adds the imports and
 * settles the scene; those that look at a state before events are handled call harness.loadQml
 * themselves. Properties are often set after loading, so that the component's reaction to a change
 * is tested too. Animated values are read after moving the harness clock on, with reduced motion
 * switched on or off first.
 */
#include "zuvo_ui/tests/screens/display_fixture.h"

#include <QAccessible>

namespace {

using zuvo::testing::MediaScreenTest;

class DisplayTest : public MediaScreenTest {
protected:
    // The body starts at the root element, since the three imports are put before it. A null root
    // means the snippet did not load, so callers assert on the result before they look items up.
    QQuickItem* show(const QByteArray& body, QSize size = {400, 300}) {
        QQuickItem* root = harness.loadQml(
            "import QtQuick\nimport Zuvo.Tokens\nimport Zuvo.Ui\n" + body, {}, size);
        harness.settle();
        return root;
    }
    QQuickItem* find(const char* name) { return harness.find(QString::fromLatin1(name)); }
    // Looks the item up at each call, so it reads from the scene now loaded; the name must exist
    // there, as the result of find() is used unchecked.
    QVariant value(const char* item, const char* property) {
        return find(item)->property(property);
    }
    // Goes by way of the window's corner, so that the second move enters the item even when the
    // pointer was already over it.
    void hover(QQuickItem* item) {
        QTest::mouseMove(&harness.window(), {1, 1});
        QTest::mouseMove(&harness.window(),
                         item->mapToScene({item->width() / 2, item->height() / 2}).toPoint());
    }
    void click(QQuickItem* item) {
        const QPoint at = item->mapToScene({item->width() / 2, item->height() / 2}).toPoint();
        QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, at);
    }
    // Pixels of the grab within `rect` that are not `background`.
    static int inked(const QImage& image, QRect rect, QRgb background) {
        int n = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                n += image.pixel(x, y) != background ? 1 : 0;
        return n;
    }
};

TEST_F(DisplayTest, ImageLoadsOnlyHttpAddresses) {
    const char* refused[] = {"",
                             "  ",
                             "file:///etc/passwd",
                             "qrc:/x.png",
                             "data:image/png;base64,AA",
                             "image://provider/x"};
    for (const char* url : refused) {
        ASSERT_NE(show(QByteArray(R"(
ZuvoImage {
    objectName: "image"; width: 200; height: 120; url: ")") +
                       url + R"("
    overlay: PlayDisc { objectName: "disc" }
})"),
                  nullptr);
        // Gives a load that should not have begun time to change the status or reach the service;
        // an immediate check could pass too early.
        QTest::qWait(50);
        EXPECT_EQ(value("picture", "status").toInt(), 0) << url;
        EXPECT_TRUE(find("placeholder")->isVisible()) << url;
        EXPECT_TRUE(find("disc")->isVisible()) << url;
    }
    // Checked once after the loop, so a single request from one of the refused addresses fails the
    // test.
    EXPECT_TRUE(service.requests().isEmpty());
}

TEST_F(DisplayTest, ImageShowsThePictureOrThePlaceholderAfterAFailure) {
    const struct {
        QString path;
        int status;
        bool placeholder;
    } cases[] = {{"cover.png", 2, false}, {"missing.png", 3, true}};
    // The address is set on an image that was loaded without one, so both cases go through a
    // change of url. The disc must stay visible whether the picture or the placeholder is under
    // it.
    for (const auto& c : cases) {
        ASSERT_NE(show(R"(
ZuvoImage {
    objectName: "image"; width: 200; height: 120; radius: 12
    overlay: PlayDisc { objectName: "disc" }
})"),
                  nullptr);
        // Padded with spaces: the address is trimmed.
        find("image")->setProperty("url", "  " + service.mediaUrl(c.path).toString() + " ");
        EXPECT_EQ(settledStatus(find("picture")), c.status) << c.path.toStdString();
        EXPECT_EQ(find("placeholder")->isVisible(), c.placeholder) << c.path.toStdString();
        EXPECT_TRUE(find("disc")->isVisible()) << c.path.toStdString();
    }
    // The served picture is drawn: its centre has the picture's colour.
    ASSERT_NE(show(QByteArray(R"(
ZuvoImage { objectName: "image"; width: 200; height: 120; url: ")") +
                   service.mediaUrl("cover.png").toEncoded() + "\" }"),
              nullptr);
    ASSERT_EQ(settledStatus(find("picture")), 2);
    // The cover is one flat colour stored as PNG, which is lossless, so scaling it up from 64 by
    // 36 leaves the sampled pixel's colour exact.
    EXPECT_EQ(QColor(harness.grab().pixel(100, 60)), QColor::fromRgb(0x2E7D6B));
}

// A view reusing its items shows a picture it showed before at that size at once, without
// asking or decoding again; at another size it decodes the kept download.
TEST_F(DisplayTest, ImageShownBeforeAtItsSizeIsReadyAtOnce) {
    // The query gives this test an address that no other test here asks for, while the service
    // still serves cover.png.
    const QByteArray url = service.mediaUrl("cover.png").toEncoded() + "?reused";
    // Inside a plain root, which the harness sizes, so the picture keeps its own size.
    const auto image = [&](int width) {
        return QByteArray("Item { ZuvoImage { objectName: \"image\"; width: ") +
               QByteArray::number(width) + "; height: 120; url: \"" + url + "\" } }";
    };
    ASSERT_NE(show(image(200)), nullptr);
    ASSERT_EQ(settledStatus(find("picture")), 2);
    // Counted only after the picture has settled, so the first download is included and a later
    // one would show as a higher number.
    const auto asked = service.requests().size();

    // Not show(): that settles the scene, and the handled events would hide a picture that became
    // ready late.
    harness.loadQml("import QtQuick\nimport Zuvo.Ui\n" + image(200), {}, {400, 300});
    EXPECT_EQ(value("picture", "status").toInt(), 2) << "ready before any event is handled";
    EXPECT_EQ(QColor(harness.grab().pixel(100, 60)), QColor::fromRgb(0x2E7D6B));

    // At 300 wide the picture may take time to decode, so this one is waited for; only the number
    // of requests must stay the same.
    harness.loadQml("import QtQuick\nimport Zuvo.Ui\n" + image(300), {}, {400, 300});
    EXPECT_EQ(settledStatus(find("picture")), 2);
    EXPECT_EQ(service.requests().size(), asked) << "both came from what was downloaded";
}

TEST_F(DisplayTest, OnlyATappableCardLiftsUnderThePointer) {
    harness.setReducedMotion(false);
    for (const bool tappable : {false, true}) {
        // The pointer leaves the card's area before the next card is loaded, so the card starts at
        // rest and not already hovered.
        QTest::mouseMove(&harness.window(), {1, 1});
        ASSERT_NE(show(QByteArray(R"(
Item {
    readonly property bool liftShadow: sameShadow(card.shadow, ZuvoTheme.shadows.liftHover)
    readonly property bool restShadow: sameShadow(card.shadow, ZuvoTheme.shadows.card)
    function sameShadow(a, b) {
        return a.blur === b.blur && a.offsetY === b.offsetY && a.color === b.color;
    }
    ZuvoCard {
        id: card
        objectName: "card"; x: 50; y: 50; width: 200; height: 100
        semanticLabel: "دوره"; tappable: )") +
                       (tappable ? "true" : "false") + R"(
        Item { objectName: "inside" }
    }
})"),
                  nullptr);
        hover(find("card"));
        // The lift is animated with reduced motion off, so the clock moves on before the position
        // is read: the test expects the end value of -3 exactly, not one on the way.
        harness.advance(180);
        harness.settle();
        EXPECT_EQ(find("cardBox")->y(), tappable ? -3.0 : 0.0);
        // A plain card's body stays usable: fields and buttons in it take input.
        EXPECT_TRUE(find("inside")->isEnabled());
        EXPECT_EQ(harness.item()->property("liftShadow").toBool(), tappable);
        EXPECT_EQ(harness.item()->property("restShadow").toBool(), !tappable);
        // The accessible role and name sit on the card's first child, not on the card item itself,
        // and they are checked only for the tappable card.
        QAccessibleInterface* a11y =
            QAccessible::queryAccessibleInterface(find("card")->childItems()[0]);
        ASSERT_NE(a11y, nullptr);
        if (tappable) {
            EXPECT_EQ(a11y->role(), QAccessible::Button);
            EXPECT_EQ(a11y->text(QAccessible::Name), QStringLiteral("دوره"));
        }
    }
}

TEST_F(DisplayTest, AvatarShowsTheFirstLetterWhole) {
    // Leading spaces are skipped and a blank name gives the question mark. The letter in the last
    // case takes two UTF-16 units, so taking only the first QChar would give half a character.
    const struct {
        QString name;
        QString initial;
    } cases[] = {{"مریم", "م"}, {"  ", "؟"}, {"", "؟"}, {"  𝓐b", "𝓐"}};
    for (const auto& c : cases) {
        ASSERT_NE(show(R"(ZuvoAvatar { objectName: "avatar" })"), nullptr);
        find("avatar")->setProperty("name", c.name);
        EXPECT_EQ(value("avatar", "initial").toString(), c.initial) << c.name.toStdString();
    }
}

TEST_F(DisplayTest, CountBadgeTextAndPop) {
    // A pop is over by the time the test reads the scale, so the snippet keeps the highest
    // badgeScale seen in peakScale.
    ASSERT_NE(show(R"(
CountBadge {
    objectName: "count"; x: 100; y: 100
    property real peakScale: 1
    onBadgeScaleChanged: peakScale = Math.max(peakScale, badgeScale)
    ZuvoIcon { name: "notifications" }
})"),
              nullptr);
    QQuickItem* count = find("count");
    QQuickItem* badge = find("badge");
    // 99 is the last count written out: 100 and 2500 both read as 99 with a plus. At 0 the badge
    // is hidden and its text is not checked.
    const struct {
        int count;
        QString text;
        bool shown;
    } texts[] = {
        {0, "", false}, {5, "۵", true}, {99, "۹۹", true}, {100, "۹۹+", true}, {2500, "۹۹+", true}};
    for (const auto& t : texts) {
        count->setProperty("count", t.count);
        EXPECT_EQ(badge->isVisible(), t.shown) << t.count;
        if (t.shown) {
            EXPECT_EQ(count->property("text").toString(), t.text) << t.count;
        }
    }
    // Hangs past the icon's top right corner in the right-to-left layout.
    count->setProperty("count", 3);
    const QRectF icon = count->mapRectToScene(QRectF(0, 0, count->width(), count->height()));
    const QRectF over = badge->mapRectToScene(QRectF(0, 0, badge->width(), badge->height()));
    EXPECT_EQ(over.right(), icon.right() + 6);
    EXPECT_EQ(over.top(), icon.top() - 4);

    // The peak scale of each change, through the animation to its end.
    harness.setReducedMotion(false);
    // Only a rise from a count already shown pops: 1 to 2 does, while 0 to 1 makes the badge
    // appear without one. 5 to 120 pops although its text is capped.
    const struct {
        int from;
        int to;
        bool pops;
    } pops[] = {{0, 1, false}, {1, 2, true}, {3, 2, false}, {2, 2, false}, {5, 120, true}};
    for (const bool reduced : {false, true}) {
        harness.setReducedMotion(reduced);
        for (const auto& p : pops) {
            count->setProperty("count", p.from);
            // Setting the starting count can pop by itself: the case from 3 follows one that ended
            // at 2, and 2 to 3 is a rise. That pop must end before peakScale is reset, or it would
            // be counted for the change under test.
            harness.advance(200);
            count->setProperty("peakScale", 1.0);
            count->setProperty("count", p.to);
            harness.advance(200);
            EXPECT_NEAR(count->property("peakScale").toDouble(), p.pops && !reduced ? 1.35 : 1.0,
                        0.001)
                << p.from << "->" << p.to << " reduced " << reduced;
            EXPECT_DOUBLE_EQ(count->property("badgeScale").toDouble(), 1.0);
        }
    }
}

TEST_F(DisplayTest, SalePriceStrikesOnlyAHigherFullPrice) {
    // A negative number stands for no price, so nothing is struck when either is -1. A price of 0
    // is a real one: 0 against 1200 still strikes the full price, while two equal prices do not.
    const struct {
        double price;
        double fullPrice;
        bool struck;
    } cases[] = {
        {900, 1200, true}, {900, 900, false}, {-1, 1200, false}, {900, -1, false}, {0, 1200, true}};
    for (const auto& c : cases) {
        ASSERT_NE(show(R"(SalePrice { objectName: "sale" })"), nullptr);
        find("sale")->setProperty("price", c.price);
        find("sale")->setProperty("fullPrice", c.fullPrice);
        EXPECT_EQ(find("fullPrice")->isVisible(), c.struck) << c.price << " " << c.fullPrice;
        if (c.struck) {
            EXPECT_LT(find("fullPrice")->y(), find("price")->y());
        }
    }
    ASSERT_NE(show(R"(SalePrice { objectName: "sale"; price: 900; fullPrice: 1200 })"), nullptr);
    EXPECT_EQ(value("fullPrice", "text").toString(), QStringLiteral("۱٬۲۰۰ ت"));
    EXPECT_EQ(value("price", "text").toString(), QStringLiteral("۹۰۰ ت"));
}

TEST_F(DisplayTest, ThreadEntryShowsTheTimeUnlessItHasAStatus) {
    // The status style is set in both rounds, so the label alone decides; an empty one leaves the
    // time in the badge's place.
    for (const char* label : {"", "پاسخ داده شد"}) {
        ASSERT_NE(show(QByteArray(R"(
ThreadEntry {
    width: 360; author: "مریم"; body: "سلام"; time: "۲ ساعت پیش"
    statusStyle: ZuvoTheme.colors.tint("success"); statusLabel: ")") +
                       label + "\"\n}"),
                  nullptr);
        const bool badge = label[0] != '\0';
        EXPECT_EQ(find("threadBadge")->isVisible(), badge) << label;
        EXPECT_EQ(find("threadTime")->isVisible(), !badge) << label;
    }
}

TEST_F(DisplayTest, CountUpCountsFromTheNumberShown) {
    harness.setReducedMotion(false);
    ASSERT_NE(harness.loadQml("import Zuvo.Ui\nZuvoCountUp { objectName: \"up\"; value: 1234 }"),
              nullptr);
    // Read before any settling, while the count is still on its way up; show() would already have
    // finished it.
    EXPECT_LT(value("up", "shown").toDouble(), 1234);
    harness.settle();
    EXPECT_EQ(value("up", "text").toString(), QStringLiteral("۱٬۲۳۴"));
    find("up")->setProperty("value", 1000);
    harness.advance(16);
    const double between = value("up", "shown").toDouble();
    // Counting down from 1234 stays above 1000, whereas a restart from zero would be below it. The
    // upper bound is inclusive because one short step may not have moved the number yet.
    EXPECT_GT(between, 1000);
    EXPECT_LE(between, 1234);
    harness.settle();
    EXPECT_EQ(value("up", "text").toString(), QStringLiteral("۱٬۰۰۰"));

    harness.setReducedMotion(true);
    ASSERT_NE(harness.loadQml("import Zuvo.Ui\nZuvoCountUp { objectName: \"up\"; value: 1234 }"),
              nullptr);
    // With reduced motion the final text is there straight after loading, with no settle()
    // between.
    EXPECT_EQ(value("up", "text").toString(), QStringLiteral("۱٬۲۳۴"));

    // The font's digits differ in width; the count's do not. Each width is read once the
    // count shows its number (a loaded machine can need more than one settling pass).
    const auto showing = [&](int number, const QString& text) {
        find("up")->setProperty("value", number);
        // Stops as soon as the text matches and gives up after 20 passes, when the check below
        // reports the text that was left.
        for (int pass = 0; pass < 20 && value("up", "text").toString() != text; ++pass) {
            harness.settle();
        }
        EXPECT_EQ(value("up", "text").toString(), text);
        return find("up")->implicitWidth();
    };
    const double ones = showing(111, QStringLiteral("۱۱۱"));
    EXPECT_EQ(showing(888, QStringLiteral("۸۸۸")), ones);
    // Two widths of zero would be equal as well, so this makes the comparison above mean
    // something.
    EXPECT_GT(ones, 0);
}

} // namespace
