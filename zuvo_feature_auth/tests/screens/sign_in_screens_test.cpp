/*
 * Loads the sign-in views from QML with plain properties, without a controller behind them, and
 * checks what they show and which signals they send. Each test builds a view through the fixture,
 * looks its items up by name and takes pictures of notable states. Input is sent to the window as
 * real key events.
 */
#include "zuvo_feature_auth/src/register.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

namespace {

using zuvo::testing::findItem;
using zuvo::testing::ScreenTest;

using zuvo::testing::u8;

class SignInScreens : public ScreenTest {
protected:
    SignInScreens() : ScreenTest({&zuvo::feature::auth::registerQmlModule}) {}
    // Builds a small QML document around the type name: "PhoneView" gives the two imports followed
    // by "PhoneView {}". It settles before returning, so callers can inspect the item at once.
    QQuickItem* view(const char* type, QVariantMap props = {}) {
        QQuickItem* item = harness.loadQml(
            QByteArray("import QtQuick\nimport Zuvo.Feature.Auth\n") + type + " {}\n", props);
        harness.settle();
        return item;
    }
};

TEST_F(SignInScreens, PhonePage) {
    ASSERT_NE(view("PhoneView"), nullptr);
    EXPECT_EQ(text("authTitle"), u8("ورود به آکادمی"));
    harness.shoot(u8("auth-phone"), {1380, 1099});
    // The number has 10 digits, one short of the 11 used in the code page's test, to go with the
    // error text.
    ASSERT_NE(view("PhoneView",
                   {{"mobile", u8("0912345678")}, {"errorText", u8("شماره موبایل معتبر نیست")}}),
              nullptr);
    harness.shoot(u8("auth-phone-error"));
}

TEST_F(SignInScreens, CodePage) {
    // Five boxes with two filled, so otpBox4 is the last one and must be empty.
    const QStringList boxes{u8("1"), u8("2"), {}, {}, {}};
    ASSERT_NE(view("OtpView", {{"boxes", boxes}, {"mobile", u8("09121234567")}}), nullptr);
    // The number goes in with ASCII digits and is expected back in Persian ones; the same holds
    // for the boxes below.
    EXPECT_EQ(text("otpMobile"), u8("۰۹۱۲۱۲۳۴۵۶۷"));
    // Box 1 sits at the left edge whatever the direction.
    QQuickItem* first = findItem(harness.item(), u8("otpBox0"));
    QQuickItem* second = findItem(harness.item(), u8("otpBox1"));
    QQuickItem* last = findItem(harness.item(), u8("otpBox4"));
    ASSERT_TRUE(first && second && last);
    // Scene coordinates make the comparison independent of the items' parents and of any mirrored
    // layout.
    EXPECT_LT(first->mapToScene({0, 0}).x(), last->mapToScene({0, 0}).x());
    EXPECT_EQ(first->property("text").toString(), u8("۱"));
    EXPECT_EQ(second->property("text").toString(), u8("۲"));
    EXPECT_EQ(last->property("text").toString(), QString());
    harness.shoot(u8("auth-otp"), {1380, 1099});
    ASSERT_NE(view("OtpView", {{"boxes", boxes},
                               {"mobile", u8("09121234567")},
                               {"busy", true},
                               {"errorText", u8("کد وارد شده درست نیست")}}),
              nullptr);
    harness.shoot(u8("auth-otp-busy"));
}

// The boxes say what was typed and where; the page object's rules decide the rest.
TEST_F(SignInScreens, CodeBoxesReportEditsAndTakeTheFocusTheyAreGiven) {
    ASSERT_NE(view("OtpView",
                   {{"boxes", QStringList{{}, {}, {}, {}, {}}}, {"mobile", u8("09121234567")}}),
              nullptr);
    QQuickItem* root = harness.item();
    // The string form of SIGNAL is needed because these signals are declared in QML and have no
    // C++ member to point to.
    QSignalSpy edited(root, SIGNAL(edited(int, QString)));
    QSignalSpy erased(root, SIGNAL(erased(int, bool)));
    QQuickItem* third = findItem(root, u8("otpBox2"));
    ASSERT_NE(third, nullptr);
    // Focus comes first, since the window delivers key events to the item that has active focus;
    // without it the key below would miss the box.
    ASSERT_TRUE(QMetaObject::invokeMethod(root, "focusBox", Q_ARG(int, 2)));
    EXPECT_TRUE(third->hasActiveFocus());
    QTest::keyClick(&harness.window(), Qt::Key_7);
    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(edited[0][0].toInt(), 2);
    // The view reports the raw ASCII digit, not the Persian one it displays.
    EXPECT_EQ(edited[0][1].toString(), u8("7"));
    // Backspace goes to the same box: the test expects one report for index 2, with the
    // auto-repeat flag false for a single press.
    QTest::keyClick(&harness.window(), Qt::Key_Backspace);
    ASSERT_EQ(erased.count(), 1);
    EXPECT_EQ(erased[0][0].toInt(), 2);
    EXPECT_FALSE(erased[0][1].toBool());
    // An index of -1 must take the focus away from the box that has it.
    ASSERT_TRUE(QMetaObject::invokeMethod(root, "focusBox", Q_ARG(int, -1)));
    EXPECT_FALSE(third->hasActiveFocus());
}

// One view serves both modes: the first run hides the back button and labels the action
// differently, while editing starts from the given name and e-mail.
TEST_F(SignInScreens, ProfileForms) {
    ASSERT_NE(view("ProfileFormView", {{"firstRun", true}}), nullptr);
    EXPECT_EQ(text("authTitle"), u8("تکمیل پروفایل"));
    EXPECT_FALSE(findItem(harness.item(), u8("authBack"))->isVisible());
    EXPECT_EQ(findItem(harness.item(), u8("saveProfile"))->property("label").toString(),
              u8("ثبت و ادامه"));
    harness.shoot(u8("auth-profile-first-run"));
    // firstRun is left out here, so this also checks that the view's default is the edit mode.
    ASSERT_NE(view("ProfileFormView",
                   {{"initialName", u8("سارا احمدی")}, {"initialEmail", u8("sara@example.com")}}),
              nullptr);
    EXPECT_EQ(findItem(harness.item(), u8("saveProfile"))->property("label").toString(),
              u8("ذخیره تغییرات"));
    harness.shoot(u8("profile-edit"));
}

} // namespace
