#include "view_screen_test.h"
#include "zuvo_core/src/failure.h"
#include "zuvo_desktop/src/views/notifications/notifications_popover.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QSignalSpy>

namespace {

using namespace zuvo::desktop;
using zuvo::domain::AppNotification;
using zuvo::test::findItem;
using zuvo::test::u8;

AppNotification note(const char* id, const char* title, const char* body, const char* category,
                     bool read, int hoursAgo, const char* link = "") {
    AppNotification n;
    n.id = id;
    n.title = u8(title);
    n.body = u8(body);
    n.category = category;
    n.deepLink = QString(link);
    n.createdAt = QDateTime(QDate(2025, 3, 20), QTime(10, 0)).addSecs(-3600 * hoursAgo);
    if (read) {
        n.readAt = n.createdAt.addSecs(600);
    }
    return n;
}

QVariantList groups(const QList<AppNotification>& items) {
    DesktopNotificationsState s;
    s.items = items;
    s.loading = false;
    return NotificationsPopoverModel::groupRows(s, {});
}

// The popover where the window shows it, over a plain page.
const char* popoverPage = R"(
import QtQuick
import Zuvo.Desktop
import Zuvo.Tokens
Rectangle {
    id: page
    property alias unreadCount: view.unreadCount
    property alias loading: view.loading
    property alias failure: view.failure
    property alias groups: view.groups
    property string last
    color: ZuvoTheme.neutral.page
    NotificationsPopoverView {
        id: view
        objectName: "popover"
        x: 26
        y: 116
        onOpened: (id) => page.last = "open " + id
        onMarkAllRequested: page.last = "mark all"
        onSettingsRequested: page.last = "settings"
    }
}
)";

class OverlayScreens : public zuvo::test::ViewScreenTest {
protected:
    QQuickItem* popover(const QVariantMap& props) {
        QQuickItem* item = harness.loadQml(popoverPage, props);
        harness.settle();
        return item;
    }
    QString last() { return harness.item()->property("last").toString(); }
};

TEST_F(OverlayScreens, PopoverGroupsRowsAndItsActions) {
    const QList<AppNotification> items{
        note("n1", "سفارش شما ارسال شد", "سفارش ZV-2041 به پست تحویل داده شد.", "order", false, 2,
             "/orders/ZV-2041"),
        note("n2", "به‌روزرسانی قوانین سایت", "", "", true, 30),
        note("n3", "درس تازه در «مبانی آردوینو»", "درس «کار با سنسور دما» منتشر شد.", "learning",
             false, 1, "/learn/arduino-basics/104"),
        note("n4", "کیف پول شارژ شد", "۵۰۰٬۰۰۰ تومان افزوده شد.", "wallet", true, 50, "/wallet"),
        note("n5", "پیام همگانی", "متن", "unknown", true, 80),
    };
    popover({{"unreadCount", 0}, {"groups", groups(items)}});

    QStringList headings;
    for (int g = 0; QQuickItem* group = find(QString("group%1").arg(g)); ++g) {
        headings << text(findItem(group, "heading"));
    }
    EXPECT_EQ(headings,
              QStringList({u8("یادگیری"), u8("سفارش‌ها"), u8("کیف پول"), u8("سایر")}));
    EXPECT_FALSE(find("markAll")->isEnabled()); // 0 unread, items or not
    EXPECT_FALSE(shows(find("loadingLine")));

    QQuickItem* unread = find("row-n3");
    ASSERT_NE(unread, nullptr);
    EXPECT_EQ(unread->property("semanticLabel").toString(),
              u8("اعلان، خوانده‌نشده"));
    EXPECT_TRUE(shows(findItem(unread, "unreadDot")));
    EXPECT_TRUE(shows(findItem(unread, "chevron")));
    QQuickItem* bare = find("row-n2");
    EXPECT_EQ(bare->property("semanticLabel").toString(), u8("اعلان"));
    EXPECT_FALSE(shows(findItem(bare, "body")));
    EXPECT_FALSE(shows(findItem(bare, "chevron")));
    EXPECT_FALSE(text(findItem(bare, "time")).isEmpty());
    harness.shoot(u8("notifications-popover"), {1380, 1099});

    click(find("row-n3"));
    EXPECT_EQ(last(), "open n3");
    click(find("settingsLink"));
    EXPECT_EQ(last(), "settings");

    harness.item()->setProperty("unreadCount", 2);
    harness.settle();
    click(find("markAll"));
    EXPECT_EQ(last(), "mark all");
}

TEST_F(OverlayScreens, PopoverWhileLoadingEmptyOrFailed) {
    popover({{"loading", true}});
    EXPECT_TRUE(shows(find("header")));
    EXPECT_TRUE(shows(find("loadingLine")));
    EXPECT_FALSE(shows(find("empty")));
    EXPECT_FALSE(shows(find("failure")));

    popover({{"loading", false}});
    EXPECT_TRUE(shows(find("empty")));

    popover({{"loading", false},
             {"failure",
              QVariant::fromValue(zuvo::ui::ZuvoFailure(zuvo::core::sharedUnknownFailure()))}});
    EXPECT_FALSE(shows(find("empty")));
    EXPECT_TRUE(shows(find("failure")));
}

} // namespace
