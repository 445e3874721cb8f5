/*
 * Renders the settings views with hand-made properties instead of live controllers, checks texts,
 * enabled switches and layout, and takes a screenshot of each main case. Notification states pass
 * through the same notificationsStatus and notificationRows helpers that the tests import from the
 * feature, so both the mapping and the QML are exercised. The first test loads the stand-alone
 * views, the second the tab variants inside a page-like frame.
 */
#include "zuvo_feature_settings/src/notifications_controller.h"
#include "zuvo_feature_settings/src/notifications_rows.h"
#include "zuvo_feature_settings/src/register.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>

namespace {

using zuvo::feature::settings::notificationRows;
using zuvo::feature::settings::NotificationSettingsState;
using zuvo::feature::settings::notificationsStatus;
using zuvo::testing::findItem;
using zuvo::testing::ScreenTest;

using zuvo::testing::u8;

class SettingsScreens : public ScreenTest {
protected:
    SettingsScreens() : ScreenTest({&zuvo::feature::settings::registerQmlModule}) {}
    // Builds a one-element QML document from the type name, for example "PrivacyView {}", and lets
    // the harness settle before the item is examined.
    QQuickItem* view(const char* type, QVariantMap props = {}) {
        QQuickItem* item = harness.loadQml(
            QByteArray("import QtQuick\nimport Zuvo.Feature.Settings\n") + type + " {}\n", props);
        harness.settle();
        return item;
    }

    // Declared before the tester that watches it, so it is destroyed after it. In Fatal mode a
    // breach of the item model rules aborts the test run.
    zuvo::ui::GadgetListModel<zuvo::feature::settings::NotificationRow> rows;
    QAbstractItemModelTester rowsTester{&rows,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(SettingsScreens, SettingsPages) {
    // storedOnAccount is not passed here, and the note expected below says that the choice is
    // saved on this device.
    ASSERT_NE(view("AppearanceView", {{"currentIndex", 2}}), nullptr);
    EXPECT_EQ(text("appearanceNote"),
              u8("این انتخاب روی همین دستگاه ذخیره می‌شود"));
    harness.shoot(u8("settings-appearance"));

    NotificationSettingsState state;
    state.loading = false;
    // The three rows differ in their two flags: order is the one whose last flag is false, and
    // content is off but can be changed.
    state.settings = {{u8("learning"), u8("یادگیری"), true, true},
                      {u8("order"), u8("سفارش و پرداخت"), true, false},
                      {u8("content"), u8("مطالب و مقاله‌ها"), false, true}};
    // Marks learning as being saved, the one reason its switch is disabled below; the tab test has
    // the same row without this and expects it enabled.
    state.saving = {u8("learning")};
    rows.set(notificationRows(state));
    ASSERT_NE(
        view("NotificationsView", {{"status", QVariant::fromValue(notificationsStatus(state))},
                                   {"rows", QVariant::fromValue<QObject*>(&rows)}}),
        nullptr);
    EXPECT_FALSE(findItem(harness.item(), u8("toggle-order"))->isEnabled());
    EXPECT_FALSE(findItem(harness.item(), u8("toggle-learning"))->isEnabled());
    EXPECT_TRUE(findItem(harness.item(), u8("toggle-content"))->isEnabled());
    harness.shoot(u8("settings-notifications"));

    ASSERT_NE(view("PrivacyView", {{"analyticsOn", false},
                                   {"synced", true},
                                   {"offSinceText", u8("از ۱ فروردین ۱۴۰۳ خاموش است")}}),
              nullptr);
    EXPECT_TRUE(findItem(harness.item(), u8("offSince"))->isVisible());
    harness.shoot(u8("settings-privacy"));
}

// The profile page's two settings tabs, framed as that page frames a tab.
TEST_F(SettingsScreens, ProfileSettingsTabs) {
    // The view sits inside a Rectangle, so the properties cannot go to the root item as in view().
    // They are set on the inner item, reached through the `tab` alias, once it has been created.
    const auto tab = [&](const char* type, QVariantMap props) {
        QQuickItem* item = harness.loadQml(
            QByteArray("import QtQuick\nimport Zuvo.Tokens\nimport Zuvo.Feature.Settings\n"
                       "Rectangle { color: ZuvoTheme.neutral.page\n"
                       "  property alias tab: inner\n  ") +
            type + " { id: inner; x: 24; y: 24; width: parent.width - 48 } }\n");
        // Returning false lets the caller's ASSERT_TRUE stop the test before the missing item is
        // used.
        if (item == nullptr)
            return false;
        QObject* inner = item->property("tab").value<QObject*>();
        for (auto it = props.cbegin(); it != props.cend(); ++it)
            inner->setProperty(it.key().toUtf8().constData(), it.value());
        harness.settle();
        return true;
    };

    // With storedOnAccount true the expected note changes to the one about the account and other
    // devices.
    ASSERT_TRUE(tab("AppearanceTabView", {{"currentIndex", 1}, {"storedOnAccount", true}}));
    QQuickItem* first = findItem(harness.item(), u8("tabPaletteCard0"));
    QQuickItem* second = findItem(harness.item(), u8("tabPaletteCard1"));
    ASSERT_TRUE(first && second);
    // The same 268 locates the second card's right edge in the next check. If the first card began
    // at x = 700, the second would have to end at 688 and begin at 420.
    EXPECT_EQ(first->width(), 268);
    // Cards flow in a row from the right edge, 12 px apart.
    EXPECT_DOUBLE_EQ(first->mapToScene({0, 0}).x() - second->mapToScene({268, 0}).x(), 12);
    EXPECT_EQ(
        text("appearanceTabNote"),
        u8("این انتخاب روی حساب کاربری شما ذخیره می‌شود و "
           "روی "
           "دستگاه‌های دیگر هم اعمال "
           "می‌شود"));
    harness.shoot(u8("settings-appearance-tab"), {1380, 1099});

    // Left untouched for the first load: a new state must show the skeleton. The steps below
    // change this one object, so their order matters.
    NotificationSettingsState state;
    // Holds a pointer to the model, not its rows, so the later rows.set() is seen through it.
    const QVariant rowsValue = QVariant::fromValue<QObject*>(&rows);
    // Captures the state by reference and converts it at each call, so every load gets the changes
    // made just before it.
    const auto status = [&] { return QVariant::fromValue(notificationsStatus(state)); };
    ASSERT_TRUE(tab("NotificationsTabView", {{"status", status()}}));
    EXPECT_TRUE(findItem(harness.item(), u8("channelsSkeleton"))->isVisible());

    // Loaded, without settings or failure: the empty notice is expected.
    state.loading = false;
    ASSERT_TRUE(tab("NotificationsTabView", {{"status", status()}}));
    EXPECT_NE(findItem(harness.item(), u8("channelsEmpty")), nullptr);

    // Nothing to show and a failure: the state's failure, with its retry, in place of the
    // switches.
    state.failure = zuvo::core::NoConnectivity::make();
    ASSERT_TRUE(tab("NotificationsTabView", {{"status", status()}}));
    // The failure must replace the empty notice, not appear beside it.
    EXPECT_EQ(findItem(harness.item(), u8("channelsEmpty")), nullptr);
    QQuickItem* failed = findItem(harness.item(), u8("channelsFailed"));
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->property("failure").value<zuvo::ui::ZuvoFailure>().failure(), state.failure);

    // A failed change: the switches as before, the message in red under the notes.
    state.settings = {{u8("learning"), u8("یادگیری"), true, true},
                      {u8("order"), u8("سفارش و پرداخت"), true, false}};
    rows.set(notificationRows(state));
    // The failure is still set from the step above; now that there are settings, it is expected as
    // a text next to the switches.
    ASSERT_TRUE(tab("NotificationsTabView", {{"status", status()}, {"rows", rowsValue}}));
    QQuickItem* failure = findItem(harness.item(), u8("channelsFailure"));
    ASSERT_NE(failure, nullptr);
    EXPECT_TRUE(failure->isVisible());
    EXPECT_EQ(failure->property("text").toString(), state.failure->message());
    // Nothing is being saved here, so order is disabled by its own last flag alone.
    EXPECT_FALSE(findItem(harness.item(), u8("toggle-order"))->isEnabled());
    EXPECT_TRUE(findItem(harness.item(), u8("toggle-learning"))->isEnabled());
    harness.shoot(u8("settings-notifications-tab"), {1380, 1099});
}

} // namespace
