// The harness runs a QGuiApplication: QTest's mouse helpers must not assume widgets.
#undef QT_WIDGETS_LIB
#include "zuvo_desktop/src/app/root_view.h"
#include "zuvo_desktop/src/providers/core_providers.h"
#include "zuvo_desktop/src/router/desktop_router.h"
#include "zuvo_desktop/src/shell/desktop_shortcuts.h"
#include "zuvo_desktop/src/shell/shell_feeds.h"
#include "zuvo_desktop/src/shell/shell_host.h"
#include "zuvo_feature_profile/src/profile_providers.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"

#include <QQuickItem>
#include <QTest>

#include <algorithm>

namespace {

using namespace zuvo::desktop;
using zuvo::testing::findItem;
using zuvo::testing::ScreenTest;
namespace profile = zuvo::feature::profile;
namespace state = zuvo::state;

using zuvo::testing::u8;

// Hidden parts may not be made at all.
bool shown(QQuickItem* item) {
    // isVisible also takes the ancestors into account, so an item within a hidden parent counts as
    // not shown.
    return item && item->isVisible();
}

// Holds both what the shell is fed (cart, streak, unread, signedIn) and what it asked for
// (searches, signOuts, popoverBars). Tests set the first kind before open(), since the providers
// read it when they compute their values.
struct Feeds {
    int cart = 0;
    std::optional<int> streak;
    bool unread = false;
    bool signedIn = false;
    int searches = 0;
    int signOuts = 0;
    QList<QRectF> popoverBars;
};

// The root outlet over a router whose shell page has its host, with the window's keys.
class ShellScreens : public ScreenTest {
protected:
    ShellScreens() : ScreenTest({&registerQmlModule}) {}

    // `banner`: a band of that height above the shell, as the update banner puts there.
    QQuickItem* open(const char* start, int width = 1380, int banner = 0) {
        container = std::make_unique<state::ProviderContainer>(std::vector<state::Override>{
            shellCartCountProvider.overrideWith([this](state::Ref&) { return feeds.cart; }),
            shellStreakDaysProvider.overrideWith([this](state::Ref&) { return feeds.streak; }),
            shellHasUnreadProvider.overrideWith([this](state::Ref&) { return feeds.unread; }),
            profile::profileUserProvider.overrideWith(
                [this](state::Ref&) -> std::optional<zuvo::domain::UserProfile> {
                    // No profile at all is what makes the shell treat the user as a guest.
                    if (!feeds.signedIn) {
                        return std::nullopt;
                    }
                    zuvo::domain::UserProfile p;
                    p.id = QStringLiteral("7");
                    p.name = u8("سارا احمدی");
                    p.tier = QStringLiteral("silver");
                    return p;
                }),
            globalSearchLauncherProvider.overrideWithValue([this] { ++feeds.searches; }),
            notificationsPopoverProvider.overrideWithValue(
                NotificationsPopover([this](QRectF bar) { feeds.popoverBars.append(bar); })),
            profile::signOutProvider.overrideWithValue(profile::SignOut([this]() -> QCoro::Task<> {
                ++feeds.signOuts;
                co_return;
            })),
        });
        // The redirect check returns nothing, so any route opens, whether or not a user is signed
        // in.
        router = std::make_unique<DesktopRouter>(
            u8(start), [](const auto&) { return std::optional<QString>(); });
        host = new DesktopShellHost(*container, *router, router->shellEntry());
        // The actions are set before the QML is loaded, so the shell page finds its host from the
        // start.
        router->shellEntry()->setActions(host);
        QQuickItem* root = harness.loadQml(
            R"(
import QtQuick
import QtQuick.Controls
import Zuvo.Desktop
import Zuvo.Ui
Item {
    id: root
    required property DesktopRouter router
    required property int banner
    DesktopShortcuts {
        objectName: "shortcuts"
        router: root.router
    }
    RouterOutlet {
        y: root.banner
        width: parent.width
        height: parent.height - root.banner
        navigator: root.router.root
    }
}
)",
            {{"router", QVariant::fromValue(router.get())}, {"banner", banner}}, {width, 868});
        harness.settle();
        // Keys and focus need an active window, and the activation only arrives with the events
        // processed next.
        harness.window().requestActivate();
        QCoreApplication::processEvents();
        shortcuts = qobject_cast<DesktopShortcuts*>(find(u8("shortcuts")));
        // Adds to the same counter as the launcher override above, so a search counts whether it
        // was asked for by key or through the shell.
        QObject::connect(shortcuts, &DesktopShortcuts::searchRequested,
                         [this] { ++feeds.searches; });
        return root;
    }
    void TearDown() override {
        // Replaces the outlet while the router and the container still exist, since its items are
        // bound to them.
        harness.loadQml("import QtQuick\nItem {}");
        harness.settle();
        ScreenTest::TearDown();
    }
    // Sent to the window and not to an item, so window shortcuts and the focused item both get
    // their turn as in real use.
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(&harness.window(), k, m);
        harness.settle();
    }
    void tap(QQuickItem* item, Qt::MouseButton button = Qt::LeftButton) {
        // A failed assertion in a helper returns from the helper only. The test is marked as
        // failed but carries on with its next line.
        ASSERT_NE(item, nullptr);
        harness.click(item, button);
    }

    // Members are destroyed from last to first, so the router goes before the container, and the
    // container before the feeds that its overrides read.
    Feeds feeds;
    std::unique_ptr<state::ProviderContainer> container;
    std::unique_ptr<DesktopRouter> router;
    DesktopShellHost* host = nullptr;
    DesktopShortcuts* shortcuts = nullptr;
};

// Goes over the full-width shell with every feed for a signed-in user filled in: measures, group
// titles, the bar and the user card.
TEST_F(ShellScreens, DashboardSignedIn) {
    feeds.signedIn = true;
    feeds.streak = 4;
    feeds.unread = true;
    ASSERT_NE(open("/dashboard"), nullptr);
    QQuickItem* header = find(u8("desktopHeader"));
    ASSERT_NE(header, nullptr);
    EXPECT_GE(header->height(), 46);
    EXPECT_EQ(text(find(u8("searchHint"))),
              u8("جستجو در دوره‌ها، قطعات و مقالات…"));
    QQuickItem* sidebar = find(u8("desktopSidebar"));
    EXPECT_EQ(sidebar->width(), 246);
    // At the start edge: the right in the right-to-left window.
    EXPECT_EQ(sidebar->mapToScene(QPointF(sidebar->width(), 0)).x(), 1380);
    EXPECT_EQ(text(find(u8("group:0"))), u8("فهرست اصلی"));
    EXPECT_EQ(text(find(u8("group:1"))), u8("فروشگاه قطعات"));
    EXPECT_EQ(text(find(u8("group:2"))), u8("حساب و محتوا"));
    EXPECT_TRUE(find(u8("nav:0"))->property("selected").toBool());
    EXPECT_EQ(text(find(u8("topBarTitle"))), u8("داشبورد"));
    EXPECT_EQ(text(find(u8("topBarSubtitle"))), u8("خلاصهٔ یادگیری و فعالیت شما"));
    // The number 4 is shown in Persian digits.
    EXPECT_EQ(text(find(u8("streakText"))), u8("۴ روز پیاپی"));
    EXPECT_TRUE(find(u8("bellDot"))->isVisible());
    EXPECT_EQ(text(find(u8("cardName"))), u8("سارا احمدی"));
    // The tier is stored as "silver" but shown by its display label.
    EXPECT_EQ(text(find(u8("cardTier"))), u8("هنرجو"));

    const QImage shot = harness.grab();
    // Samples one point near the top of the window from the rendered image, so it proves what was
    // painted and not just what a property says.
    EXPECT_EQ(shot.pixelColor(700, 4), QColor(0xFF101D31));
    harness.shoot(u8("shell-dashboard"));
}

// The popover drops below the top bar, wherever a banner above the chrome puts the bar.
TEST_F(ShellScreens, TheBellOpensThePopoverBelowTheTopBar) {
    feeds.signedIn = true;
    // 0 is the plain case. With 52 the whole shell starts lower, so a position measured from the
    // shell and not from the window would be off by 52.
    for (const int banner : {0, 52}) {
        SCOPED_TRACE(banner);
        feeds.popoverBars.clear();
        // Drops the old page first, because open() replaces the container and router that its
        // items still use.
        harness.loadQml("import QtQuick\nItem {}");
        ASSERT_NE(open("/dashboard", 1380, banner), nullptr);
        QQuickItem* bar = find(u8("desktopTopBar"));
        ASSERT_NE(bar, nullptr);
        tap(find(u8("bell")));
        ASSERT_EQ(feeds.popoverBars.size(), 1);
        // The reported bar is in window coordinates: its bottom matches the bar's lower edge
        // mapped to the scene, with any banner included.
        EXPECT_EQ(feeds.popoverBars[0].bottom(), bar->mapToScene({0, bar->height()}).y());
        EXPECT_GT(feeds.popoverBars[0].top(), banner);
    }
}

// Shows the cart count and the offline state at full width, then narrows the window to the rail
// and widens it again, with the same row item held throughout.
TEST_F(ShellScreens, CartOffline) {
    feeds.signedIn = true;
    feeds.cart = 3;
    ASSERT_NE(open("/cart"), nullptr);
    // Set after the page is open, so the chip has to follow the change and not only the first
    // value.
    container->read(connectivityProvider)->setOffline(true);
    harness.settle();
    EXPECT_EQ(text(find(u8("topBarSubtitle"))), u8("۳ کالا آمادهٔ پرداخت"));
    EXPECT_TRUE(shown(find(u8("offlineChip"))));
    EXPECT_FALSE(shown(find(u8("streakChip"))));
    QQuickItem* cart = find(u8("nav:4"));
    // The count is part of the spoken label, so it isn't left to the badge alone.
    EXPECT_EQ(cart->property("semanticLabel").toString(), u8("سبد خرید، ۳ کالا در سبد خرید"));
    EXPECT_TRUE(shown(findItem(cart, u8("cartBadge"))));
    EXPECT_FALSE(shown(findItem(find(u8("nav:3")), u8("cartBadge"))));
    harness.shoot(u8("shell-cart"));

    // Narrowed to the rail, the count moves onto the icon and the card keeps its avatar only;
    // widened again, both come back.
    harness.window().resize(1099, 868);
    // The root item's width is set along with the window's, as the layout under test depends on
    // that width.
    harness.item()->setWidth(1099);
    harness.settle();
    EXPECT_FALSE(shown(findItem(cart, u8("cartBadge"))));
    ASSERT_NE(findItem(cart, u8("railBadge")), nullptr);
    EXPECT_EQ(findItem(cart, u8("railBadge"))->property("text").toString(), u8("۳"));
    // The rail and its rows fill the window's start edge; the badge stays inside the rail.
    const auto sceneRect = [](QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    QQuickItem* sidebar = find(u8("desktopSidebar"));
    // Only the x and the width are really checked, since y and height come from the sidebar
    // itself: 1099 − 64 = 1035 is the left edge of the rail.
    EXPECT_EQ(sceneRect(sidebar), QRectF(1099 - 64, sceneRect(sidebar).y(), 64, sidebar->height()));
    // The row ends 12 short of the window edge, at 1087.
    EXPECT_EQ(sceneRect(cart).right(), 1099 - 12);
    // The badge sits two levels below the icon, so a change in how they are nested breaks this
    // step.
    QQuickItem* cartIcon = findItem(cart, u8("railBadge"))->parentItem()->parentItem();
    EXPECT_EQ(cartIcon->width(), cartIcon->implicitWidth());
    // Half a pixel is allowed, as centring an odd width in an even one can't come out exact.
    EXPECT_NEAR(sceneRect(cartIcon).center().x(), sceneRect(cart).center().x(), 0.5);
    const QRectF badge = sceneRect(findItem(findItem(cart, u8("railBadge")), u8("badge")));
    // The badge has to lie between 1035, the rail's left edge, and 1095, which is 4 short of the
    // window's right edge.
    EXPECT_GE(badge.left(), 1099 - 64);
    EXPECT_LE(badge.right(), 1099 - 4);
    EXPECT_FALSE(shown(find(u8("cardName"))));
    EXPECT_EQ(text(find(u8("avatarInitial"))), u8("س"));
    harness.window().resize(1380, 868);
    harness.item()->setWidth(1380);
    harness.settle();
    EXPECT_TRUE(shown(findItem(cart, u8("cartBadge"))));
    // In the wide form the rail badge doesn't exist at all, so this looks for null and not for a
    // hidden item.
    EXPECT_EQ(findItem(cart, u8("railBadge")), nullptr);
    EXPECT_EQ(text(find(u8("cardName"))), u8("سارا احمدی"));
    // Not left inset by the narrow form.
    EXPECT_EQ(sceneRect(sidebar).right(), 1380);
    // The row is inset by 12 on both sides of the 246 wide sidebar: x is 1380 − 246 + 12 = 1146
    // and the width is 222.
    EXPECT_EQ(sceneRect(cart),
              QRectF(1380 - 246 + 12, sceneRect(cart).y(), 246 - 24, cart->height()));
    // Its icon back at the row's start edge, 12 in.
    EXPECT_EQ(sceneRect(cartIcon).right(), 1380 - 12 - 12);
}

// Opens straight into the rail form with no user and a cart count too large for the badge.
TEST_F(ShellScreens, GuestRail) {
    feeds.cart = 100;
    ASSERT_NE(open("/dashboard", 1099), nullptr);
    EXPECT_EQ(find(u8("desktopSidebar"))->width(), 64);
    // The first letter of the guest's display name, the one the card's tooltip shows below.
    EXPECT_EQ(text(find(u8("avatarInitial"))), u8("ک"));
    EXPECT_FALSE(find(u8("bellDot"))->isVisible());
    EXPECT_FALSE(find(u8("group:0"))->isVisible());
    EXPECT_FALSE(find(u8("bell"))->property("tappable").toBool());
    // The rail has no room for labels, so each of the ten rows must offer its label as a tooltip,
    // taken from the same table the rows use.
    for (int d = 0; d < 10; ++d) {
        QQuickItem* row = find(QStringLiteral("nav:%1").arg(d));
        EXPECT_EQ(row->property("tooltip").toString(), ShellTable::destination(d).label);
    }
    EXPECT_EQ(find(u8("userCard"))->property("tooltip").toString(), u8("کاربر مهمان"));
    QQuickItem* railBadge = findItem(find(u8("nav:4")), u8("railBadge"));
    ASSERT_NE(railBadge, nullptr);
    // 100 is the first count to be cut to 99 with a plus, and the check of 99 further down pins
    // the other side of that limit.
    EXPECT_EQ(railBadge->property("text").toString(), u8("۹۹+"));
    EXPECT_TRUE(findItem(railBadge, u8("badge"))->isVisible());
    // The wide badge stays inside the rail's rows, which clip.
    QQuickItem* nav = find(u8("nav:4"));
    const QRectF badgeBox =
        findItem(railBadge, u8("badge"))
            ->mapRectToScene(QRectF(0, 0, findItem(railBadge, u8("badge"))->width(),
                                    findItem(railBadge, u8("badge"))->height()));
    EXPECT_LE(badgeBox.right(), nav->mapToScene({nav->width(), 0}).x());
    // In the rail a row without a count still has its rail badge, with the inner badge hidden. The
    // cart row's badge must not show up on its neighbour.
    EXPECT_FALSE(findItem(findItem(find(u8("nav:3")), u8("railBadge")), u8("badge"))->isVisible());
    EXPECT_EQ(ShellTable::badgeText(99), u8("۹۹"));
    harness.shoot(u8("shell-guest"), {1099});

    // A row's tooltip is made on its first hover and shows its label after half a second,
    // in the kit's bubble.
    QQuickItem* row = find(u8("nav:2"));
    // Searches anew on each call, because the tooltip doesn't exist before the first hover and a
    // pointer taken early would stay null.
    const auto tip = [row] { return row->findChild<QObject*>(u8("tooltip")); };
    EXPECT_EQ(tip(), nullptr);
    QTest::mouseMove(&harness.window(),
                     row->mapToScene({row->width() / 2, row->height() / 2}).toPoint());
    ASSERT_NE(tip(), nullptr);
    // Made by the hover but not yet shown: the delay is still running.
    EXPECT_FALSE(tip()->property("shown").toBool());
    // Tries again until the tooltip appears, as it waits on real time.
    QTRY_VERIFY(tip()->property("shown").toBool());
    EXPECT_EQ(tip()->property("text").toString(), row->property("tooltip").toString());
    EXPECT_NE(qvariant_cast<QQuickItem*>(tip()->property("_bubble")), nullptr);
    // Moves the pointer into the middle of the page, away from the row, which must hide the
    // tooltip again.
    QTest::mouseMove(&harness.window(), {700, 400});
    QTRY_VERIFY(!tip()->property("shown").toBool());

    // The guest's card signs in at once, without a menu.
    tap(find(u8("userCard")));
    EXPECT_EQ(router->location(), u8("/auth/phone"));
}

// Follows the sidebar rows and then the account menu, by mouse and by key, up to signing out.
TEST_F(ShellScreens, RowsAndTheAccountMenu) {
    feeds.signedIn = true;
    ASSERT_NE(open("/wallet"), nullptr);
    tap(find(u8("nav:1")));
    EXPECT_EQ(router->location(), u8("/my-courses"));
    // The current row opens its route again.
    router->push(u8("/courses/intro"));
    harness.settle();
    tap(find(u8("nav:2")));
    EXPECT_EQ(router->location(), u8("/courses"));
    // One entry left means that the tap went back to the section's root and didn't push a second
    // /courses over the detail page.
    EXPECT_EQ(router->stack().size(), 1);

    QQuickItem* sidebar = find(u8("desktopSidebar"));
    tap(find(u8("userCard")));
    // The menu is read from a sidebar property, as a popup isn't among the items that find looks
    // through.
    auto* menu = sidebar->property("accountMenu").value<QObject*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->property("visible").toBool());
    EXPECT_EQ(menu->property("count").toInt(), 6);
    // Above the card, from its start (right) corner as the kit's menus open.
    QQuickItem* face = menu->property("background").value<QQuickItem*>();
    QQuickItem* card = find(u8("userCard"));
    ASSERT_TRUE(face && card);
    // Compares right edges, with one pixel allowed for rounding.
    EXPECT_NEAR(face->mapToScene({face->width(), 0}).x(), card->mapToScene({card->width(), 0}).x(),
                1);
    EXPECT_LT(face->mapToScene({0, face->height()}).y(), card->mapToScene({0, 0}).y());
    // Opened on its first row; Up goes round to the last as Down goes round to the first.
    EXPECT_EQ(menu->property("currentIndex").toInt(), 0);
    key(Qt::Key_Up);
    EXPECT_EQ(menu->property("currentIndex").toInt(), 5);
    key(Qt::Key_Down);
    EXPECT_EQ(menu->property("currentIndex").toInt(), 0);
    // Two steps up from 0 go 5, then 4, so the highlight ends on a row that is neither first nor
    // last.
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    EXPECT_EQ(menu->property("currentIndex").toInt(), 4);
    // The highlighted row is tinted; the others are not.
    const auto tint = [&](int row) {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
        return findItem(item, u8("highlight"))->property("color").value<QColor>();
    };
    EXPECT_EQ(tint(4), harness.theme().colors().primarySoft);
    // Alpha 0 means fully transparent, whatever the colour's other parts are.
    EXPECT_EQ(tint(3).alpha(), 0);
    key(Qt::Key_Escape); // dismissed: nothing happens, and the card has the focus again
    EXPECT_FALSE(menu->property("visible").toBool());
    // The focus returns to the pressable part inside the card, not to the card item itself.
    EXPECT_TRUE(find(u8("userCard"))->property("pressable").value<QQuickItem*>()->hasActiveFocus());
    EXPECT_EQ(router->location(), u8("/courses"));
    EXPECT_EQ(feeds.signOuts, 0);

    tap(find(u8("userCard")));
    QQuickItem* signOut = nullptr;
    // Row 5 is the last of the six. The same menu object serves the second opening.
    QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, signOut), Q_ARG(int, 5));
    ASSERT_NE(signOut, nullptr);
    EXPECT_EQ(signOut->objectName(), u8("account:5"));
    QMetaObject::invokeMethod(signOut, "triggered");
    harness.settle();
    // Exactly one sign-out, and the location moves on to sign-in without a further step.
    EXPECT_EQ(feeds.signOuts, 1);
    EXPECT_EQ(router->location(), u8("/auth/phone"));
}

TEST_F(ShellScreens, WindowKeys) {
    ASSERT_NE(open("/dashboard"), nullptr);
    key(Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(router->location(), u8("/settings/appearance"));
    // A digit opens the destination one below it: Ctrl+1 gives row 0, Ctrl+5 row 4 (the cart) and
    // Ctrl+9 row 8.
    const struct {
        Qt::Key key;
        const char* location;
    } jumps[] = {{Qt::Key_1, "/dashboard"}, {Qt::Key_5, "/cart"}, {Qt::Key_9, "/support"}};
    for (const auto& j : jumps) {
        key(j.key, Qt::ControlModifier);
        EXPECT_EQ(router->location(), u8(j.location));
    }
    // Ctrl+0 has no destination, so the location stays where Ctrl+9 left it.
    key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(router->location(), u8("/support"));

    key(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(feeds.searches, 1);
    // With Shift added it is a different combination, so the count must stay at 1.
    key(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(feeds.searches, 1);

    // Back and forward through what was shown.
    router->go(u8("/a-nowhere")); // the error page counts as a location too
    // The history now ends in /blog, /wallet, /profile. Two steps back reach /blog and one forward
    // reaches /wallet.
    for (const char* l : {"/blog", "/wallet", "/profile"}) {
        router->go(u8(l));
    }
    harness.settle();
    key(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(router->location(), u8("/wallet"));
    key(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(router->location(), u8("/blog"));
    key(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(router->location(), u8("/wallet"));
    // Going somewhere new from the middle of the history drops what lay ahead, here /profile.
    // Alt+Right then has nowhere to go and the location stays.
    router->go(u8("/contact"));
    key(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(router->location(), u8("/contact"));

    // No text field on the page: Ctrl+F and "/" do nothing.
    QQuickItem* before = harness.window().activeFocusItem();
    key(Qt::Key_F, Qt::ControlModifier);
    // With no field to go to, the focus must stay on the item that had it, which may also be none.
    EXPECT_EQ(harness.window().activeFocusItem(), before);
}

// Replaces the shell with a small page of fields, to see which keys the window takes and which are
// left to the focused item.
TEST_F(ShellScreens, KeysAroundTextFields) {
    ASSERT_NE(open("/dashboard"), nullptr);
    QQuickItem* fields = harness.loadQml(R"(
import QtQuick
import QtQuick.Controls
import Zuvo.Desktop
import Zuvo.Ui
Item {
    DesktopShortcuts { objectName: "keys" }
    Column {
        Button { objectName: "before"; text: "a" }
        FocusScope { objectName: "empty"; width: 10; height: 10 }
        TextField { objectName: "field"; text: "abc" }
        TextField { objectName: "second" }
        Item {
            objectName: "player"
            width: 10
            height: 10
            property bool takesKeysFirst: true
            Keys.onPressed: event => event.accepted = event.key === Qt.Key_Slash
        }
    }
}
)");
    ASSERT_NE(fields, nullptr);
    // This page has a shortcuts item of its own, so its signal is counted in a local and not in
    // the feeds.
    auto* keys = qobject_cast<DesktopShortcuts*>(find(u8("keys")));
    int searches = 0;
    QObject::connect(keys, &DesktopShortcuts::searchRequested, [&] { ++searches; });
    harness.window().requestActivate();
    harness.settle();

    // "/" with nothing focused focuses the page's first field and types nothing.
    key(Qt::Key_Slash);
    QQuickItem* field = find(u8("field"));
    EXPECT_TRUE(field->hasActiveFocus());
    // The unchanged text shows that the slash was used up by the shortcut and not passed on to the
    // field it had just focused.
    EXPECT_EQ(text(field), u8("abc"));
    // Typing: "/" is a character, Ctrl+F leaves the focus.
    QTest::keyClick(&harness.window(), Qt::Key_End);
    QTest::keyClick(&harness.window(), Qt::Key_Slash, Qt::NoModifier);
    harness.settle();
    EXPECT_EQ(text(field), u8("abc/"));
    // The second field is used because a jump to the first one would be noticed. In the first
    // field it would look like nothing had happened.
    find(u8("second"))->forceActiveFocus();
    key(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(find(u8("second"))->hasActiveFocus());
    // Ctrl+K opens search from a field, and its text stays.
    field->forceActiveFocus();
    // With the cursor at the start, a stray letter would appear in front of the text.
    QTest::keyClick(&harness.window(), Qt::Key_Home);
    key(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(text(field), u8("abc/"));

    // The player's surface sees "/" first and keeps it.
    find(u8("player"))->forceActiveFocus();
    key(Qt::Key_Slash);
    EXPECT_TRUE(find(u8("player"))->hasActiveFocus());

    // Tab out of the empty scope moves on.
    find(u8("before"))->forceActiveFocus();
    key(Qt::Key_Tab);
    EXPECT_TRUE(field->hasActiveFocus());
}

// Tests the shell's small parts by themselves: a tappable that is switched off, a tab strip, and
// context menus with and without actions.
TEST_F(ShellScreens, InteractionPieces) {
    QQuickItem* root = harness.loadQml(R"(
import QtQuick
import Zuvo.Desktop
import Zuvo.Ui
Column {
    property int taps: 0
    property int chosen: 0
    width: 400
    ShellTappable {
        objectName: "inert"
        tappable: false
        width: 100; height: 40
        onTapped: parent.taps++
        Rectangle { color: parent.parent.hovered ? "red" : "white" }
    }
    DesktopTabStrip { objectName: "one"; width: 400; tabs: ["درباره"]; selected: 3 }
    ContextMenuRegion {
        objectName: "empty"
        width: 100; height: 40
        Rectangle { anchors.fill: parent }
    }
    ContextMenuRegion {
        objectName: "two"
        width: 200; height: 60
        actions: [
            ContextMenuAction { label: "کپی"; icon: "content_copy"; onSelected: chosen = 1 },
            ContextMenuAction { label: "باز کردن"; icon: "open_in_new"; onSelected: chosen = 2 }
        ]
        Rectangle { anchors.fill: parent }
    }
}
)",
                                       {}, {400, 400});
    ASSERT_NE(root, nullptr);
    harness.window().requestActivate();
    harness.settle();

    QQuickItem* inert = find(u8("inert"));
    // Moves the pointer over the item before the tap, so that both hovering and tapping get a
    // chance to have an effect. When switched off it shows neither, and Tab skips it.
    QTest::mouseMove(&harness.window(), inert->mapToScene(QPointF(50, 20)).toPoint());
    tap(inert);
    EXPECT_FALSE(inert->property("hovered").toBool());
    EXPECT_EQ(root->property("taps").toInt(), 0);
    EXPECT_FALSE(inert->property("activeFocusOnTab").toBool());

    QQuickItem* tab = find(u8("tab:0"));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->x(), 0);
    // `selected` is 3 while there is just one tab. An index out of range leaves the tab
    // unselected.
    EXPECT_FALSE(tab->property("isSelected").toBool());
    // Right to left, a strip that fits starts at its right edge.
    QQuickItem* strip = find(u8("one"));
    // The tab's right edge is mapped into the strip, since its own x of 0 counts from its parent.
    EXPECT_EQ(tab->mapToItem(strip, QPointF(tab->width(), 0)).x(), strip->width());

    // Without actions a right click must not open an empty menu. The menu object exists all the
    // same, so it can be asked whether it is visible.
    tap(find(u8("empty")), Qt::RightButton);
    auto* emptyMenu = find(u8("empty"))->property("menu").value<QObject*>();
    EXPECT_FALSE(emptyMenu->property("visible").toBool());

    QQuickItem* two = find(u8("two"));
    tap(two, Qt::RightButton);
    auto* menu = two->property("menu").value<QObject*>();
    EXPECT_TRUE(menu->property("visible").toBool());
    EXPECT_EQ(menu->property("count").toInt(), 2);
    // The menu opens with its first row current, so Enter alone picks the first action and sets
    // `chosen` to 1.
    EXPECT_EQ(menu->property("currentIndex").toInt(), 0);
    key(Qt::Key_Return);
    EXPECT_EQ(root->property("chosen").toInt(), 1);
}

TEST_F(ShellScreens, TopBarTallerThanThePageLeavesNoContent) {
    ASSERT_NE(open("/dashboard", 1380), nullptr);
    harness.shoot(u8("shell-short"), {1380}, 100);
    // When the bar needs more height than there is, the content gets exactly 0 and not a negative
    // height.
    QQuickItem* region = find(u8("contentRegion"));
    EXPECT_EQ(region->height(), 0);
}

} // namespace
