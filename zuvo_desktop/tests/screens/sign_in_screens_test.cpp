/*
 * Loads the phone, code and profile pages of the sign-in flow one at a time, checks a few named
 * items on them and shoots screenshots. view() turns a type name and a property map into a small
 * QML document, loads it and lets the harness settle before the test looks at it. Lookups start at
 * the harness's current item, so after a second view() in the same test they see the new page, and
 * pointers from the first must not be used again.
 */
#include "zuvo_desktop/src/app/root_view.h"
#include "zuvo_feature_auth/src/otp_boxes_model.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"

#include <QQuickItem>

namespace {

using namespace zuvo::desktop;
using zuvo::feature::auth::OtpBoxesModel;
using zuvo::testing::findItem;
using zuvo::testing::ScreenTest;

using zuvo::testing::u8;

class SignInScreens : public ScreenTest {
protected:
    SignInScreens() : ScreenTest({&registerQmlModule}) {}
    QQuickItem* view(const char* type, QVariantMap props = {}) {
        // Only the type name is pasted into the QML text. Values travel in props, so Persian
        // strings and model pointers need no quoting.
        QQuickItem* item = harness.loadQml(
            QByteArray("import QtQuick\nimport Zuvo.Feature.Auth\nimport Zuvo.Feature.Settings\n") +
                type + " {}\n",
            props);
        harness.settle();
        return item;
    }
};

TEST_F(SignInScreens, PhonePage) {
    ASSERT_NE(view("PhoneView"), nullptr);
    EXPECT_EQ(text("authTitle"), u8("ورود به آکادمی"));
    harness.shoot(u8("auth-phone"), {1380, 1099});
    ASSERT_NE(view("PhoneView",
                   {{"mobile", u8("0912345678")}, {"errorText", u8("شماره موبایل معتبر نیست")}}),
              nullptr);
    harness.shoot(u8("auth-phone-error"));
}

TEST_F(SignInScreens, CodePage) {
    OtpBoxesModel boxes;
    // Two digits go into the first box at once. The check below expects that box to keep only the
    // 1, shown as a Persian digit.
    boxes.edit(0, u8("12"));
    ASSERT_NE(
        view("OtpView", {{"model", QVariant::fromValue(&boxes)}, {"mobile", u8("09121234567")}}),
        nullptr);
    EXPECT_EQ(text("otpMobile"), u8("۰۹۱۲۱۲۳۴۵۶۷"));
    // Box 1 sits at the left edge whatever the direction.
    QQuickItem* first = findItem(harness.item(), u8("otpBox0"));
    QQuickItem* last = findItem(harness.item(), u8("otpBox4"));
    ASSERT_TRUE(first && last);
    EXPECT_LT(first->mapToScene({0, 0}).x(), last->mapToScene({0, 0}).x());
    EXPECT_EQ(first->property("text").toString(), u8("۱"));
    harness.shoot(u8("auth-otp"), {1380, 1099});
    ASSERT_NE(view("OtpView", {{"model", QVariant::fromValue(&boxes)},
                               {"mobile", u8("09121234567")},
                               {"busy", true},
                               {"errorText", u8("کد وارد شده درست نیست")}}),
              nullptr);
    harness.shoot(u8("auth-otp-busy"));
}

TEST_F(SignInScreens, ProfileForms) {
    ASSERT_NE(view("ProfileFormView", {{"firstRun", true}}), nullptr);
    EXPECT_EQ(text("authTitle"), u8("تکمیل پروفایل"));
    // firstRun hides the back button and changes the save label; the second load, without it, must
    // read as an ordinary edit.
    EXPECT_FALSE(findItem(harness.item(), u8("authBack"))->isVisible());
    EXPECT_EQ(findItem(harness.item(), u8("saveProfile"))->property("label").toString(),
              u8("ثبت و ادامه"));
    harness.shoot(u8("auth-profile-first-run"));
    ASSERT_NE(view("ProfileFormView",
                   {{"initialName", u8("سارا احمدی")}, {"initialEmail", u8("sara@example.com")}}),
              nullptr);
    EXPECT_EQ(findItem(harness.item(), u8("saveProfile"))->property("label").toString(),
              u8("ذخیره تغییرات"));
    harness.shoot(u8("profile-edit"));
}

} // namespace
