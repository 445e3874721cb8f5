/*
 * Runs the sign-in path against the local service: asking for a code, typing it into the boxes,
 * the resend countdown and the profile form, then the notification channels and what is dropped
 * when the account changes. A test calls make() to build a container over the current tokens,
 * works through the controllers it reads from it, and checks their state and the recorded
 * requests. Verifying needs a number that was requested before, and the code boxes reach the
 * service only after they are given a flow. Tests that need a stored session replace the token
 * store before make().
 */
#include "desktop_fixture.h"

#include "zuvo_feature_auth/src/auth_flow_controller.h"
#include "zuvo_feature_auth/src/otp_controller.h"
#include "zuvo_feature_auth/src/profile_form_controller.h"
#include "zuvo_feature_cart/src/address_book_controller.h"
#include "zuvo_feature_cart/src/checkout_controller.h"
#include "zuvo_feature_learn/src/quiz_controller.h"
#include "zuvo_feature_settings/src/notification_providers.h"
#include "zuvo_feature_settings/src/notifications_controller.h"
#include "zuvo_testing/src/demo_accounts.h"

#include <QFile>
#include <QSignalSpy>
#include <nlohmann/json.hpp>

using namespace zuvo::desktop;
using namespace zuvo::feature::auth;
using namespace zuvo::feature::settings;
using zuvo::testing::Answer;
using zuvo::testing::InMemoryTokenStore;

namespace {

class SignIn : public zuvo::testing::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        // Starts with no stored tokens; make() binds whichever store is set when it runs.
        tokens_ = std::make_shared<InMemoryTokenStore>();
        // Fixes the code the service accepts, so "12345" signs in and "11111" is refused.
        service().setOtpCode(QString("12345"));
    }
    void make() {
        // These two providers are not in the fixture's common bindings. They are tied here to the
        // app's profile state and to the preferences repository that talks to the service.
        container = makeContainer({
            currentProfileProvider.overrideWith(
                [](zuvo::state::Ref& ref) { return ref.watch(profileProvider)->state(); }),
            notificationPreferencesProvider.overrideWith([](zuvo::state::Ref& ref) {
                return ref.watch(notificationPreferencesImplProvider);
            }),
        });
    }
    AuthFlowController& flow() { return *container->read(authFlowProvider); }
    QList<nlohmann::json> bodiesTo(const QByteArray& method, const QByteArray& path) {
        QList<nlohmann::json> out;
        for (const auto& r : service().requestsTo(method, path)) {
            // Parsing throws on an empty or malformed body, so a request without JSON fails the
            // test instead of being skipped.
            out.append(nlohmann::json::parse(r.body));
        }
        return out;
    }

    std::unique_ptr<zuvo::state::ProviderContainer> container;
};

TEST_F(SignIn, ANumberIsSentInOneFormOrRefusedUnderTheField) {
    make();
    // A +98 prefix with spaces, 0098 in Persian digits and a number without its leading zero all
    // have to go out as 09123456789.
    for (const QString typed : {"+98 912 345 6789", "۰۰۹۸۹۱۲۳۴۵۶۷۸۹", "9123456789"}) {
        EXPECT_TRUE(zuvo::testing::waitFor(flow().requestCode(typed))) << typed.toStdString();
    }
    for (const auto& body : bodiesTo("POST", "/api/v1/auth/otp/request")) {
        EXPECT_EQ(body, nlohmann::json::parse(R"({"mobile":"09123456789"})"));
    }
    const auto before = flow().state();
    // Forgets the three accepted requests, so the empty list below speaks for the refused number
    // alone.
    service().clearRequests();
    // Ten digits, one short. It is refused before a request is made, with the error under the
    // number and not under the code, and the earlier number and challenge stay in place.
    EXPECT_FALSE(zuvo::testing::waitFor(flow().requestCode("0912345678")));
    EXPECT_TRUE(service().requests().isEmpty());
    EXPECT_EQ(flow().state().inlineErrorFor("mobile"), QString("شماره موبایل معتبر نیست"));
    EXPECT_EQ(flow().state().inlineErrorFor("code"), QString());
    EXPECT_EQ(flow().state().mobile, before.mobile);
    EXPECT_EQ(flow().state().busy, before.busy);
    EXPECT_TRUE(flow().state().challenge.has_value());
}

TEST_F(SignIn, AWrongCodeShowsUnderTheBoxesAndTheRightOneSignsIn) {
    make();
    EXPECT_FALSE(zuvo::testing::waitFor(flow().verify("12345"))); // no number yet
    EXPECT_TRUE(service().requestsTo("POST", "/oauth/token").isEmpty());
    ASSERT_TRUE(zuvo::testing::waitFor(flow().requestCode("09121234567")));

    OtpCodeController boxes;
    // Connects the boxes to the flow: from here a full set of digits is verified without a further
    // call.
    boxes.setFlow(&flow());
    QSignalSpy focus(&boxes, &OtpCodeController::focusRequested);
    QSignalSpy signedIn(&boxes, &OtpCodeController::signedIn);
    boxes.fill("11111");
    // Verification runs in the event loop. It is over when the flow is no longer busy and the last
    // focus request is for the first box, ready for another try.
    EXPECT_TRUE(spinUntil([&] { return !flow().state().busy && focus.last().at(0) == 0; }));
    EXPECT_EQ(flow().state().inlineErrorFor("code"), QString("کد وارد شده درست نیست"));
    EXPECT_EQ(boxes.code(), QString());
    EXPECT_FALSE(tokens_->accessToken().has_value());

    // The same code in Persian digits; it has to be read as 12345.
    boxes.fill("۱۲۳۴۵");
    EXPECT_TRUE(spinUntil([&] { return signedIn.size() == 1; }));
    EXPECT_EQ(tokens_->accessToken(), QString(zuvo::testing::DemoAccounts::learnerAccessToken));
    // The wrong and the right code make two. The attempt before a number was given sent nothing.
    EXPECT_EQ(service().requestsTo("POST", "/oauth/token").size(), 2);
}

TEST_F(SignIn, BoxesSpreadPastesAndStepBackOnBackspace) {
    OtpCodeController boxes;
    QSignalSpy completed(&boxes, &OtpCodeController::completed);
    QSignalSpy focus(&boxes, &OtpCodeController::focusRequested);
    // Six digits and a dash pasted into the first box: the dash is dropped, five digits fill the
    // boxes and the sixth is left over. The code completes once, as 12345.
    boxes.edit(0, "۱۲۳-۴۵۶");
    EXPECT_EQ(boxes.texts(), QStringList({"1", "2", "3", "4", "5"}));
    ASSERT_EQ(completed.size(), 1);
    EXPECT_EQ(completed[0][0].toString(), QString("12345"));

    boxes.clear();
    // A paste spreads from the box it lands in, so 7 and 8 go into the last two. Focus stays on
    // the last box, and nothing completes because the first three are empty.
    boxes.edit(3, "78");
    EXPECT_EQ(boxes.texts(), QStringList({"", "", "", "7", "8"}));
    EXPECT_EQ(focus.last()[0].toInt(), 4);
    EXPECT_EQ(completed.size(), 1);

    boxes.clear();
    boxes.edit(0, "1");
    boxes.edit(1, "2");
    EXPECT_EQ(focus.last()[0].toInt(), 2);
    // Box 2 is empty, so the key steps back: it clears box 1 and moves the focus there. The result
    // true means the key has been handled.
    EXPECT_TRUE(boxes.backspace(2, false));
    EXPECT_EQ(boxes.texts(), QStringList({"1", "", "", "", ""}));
    EXPECT_EQ(focus.last()[0].toInt(), 1);
    // Held down: the repeats are the input's own.
    EXPECT_FALSE(boxes.backspace(1, true));
    EXPECT_EQ(boxes.texts()[0], QString("1"));
    // There is no box before the first, so the key is left to the input.
    EXPECT_FALSE(boxes.backspace(0, false));
    // Replacing a digit of a full code verifies again.
    boxes.fill("12345");
    boxes.edit(2, "9");
    EXPECT_EQ(completed.last()[0].toString(), QString("12945"));
}

TEST_F(SignIn, TheCountDownFollowsTheClock) {
    service().script("POST", "/api/v1/auth/otp/request",
                     Answer::json(202, R"({"data":{"expires_in":120,"resend_after":120}})"));
    make();
    QDateTime now = QDateTime::currentDateTime();
    ASSERT_TRUE(zuvo::testing::waitFor(flow().requestCode("09121234567")));
    OtpCodeController boxes;
    boxes.setClock([&] { return now; });
    // The test's clock is set relative to the time the flow recorded. 30 of the 120 seconds have
    // passed, leaving 90, shown as 01:30.
    now = flow().state().sentAt->addSecs(30);
    boxes.setFlow(&flow());
    EXPECT_EQ(boxes.resendText(), QString("ارسال دوباره تا ۰۱:۳۰ دیگر"));

    // Half a second is left: the whole seconds are already 0, but the line stays until the next
    // tick clears it.
    now = flow().state().sentAt->addMSecs(119500);
    boxes.startCountdown();
    EXPECT_EQ(boxes.remainingSeconds(), 0);
    EXPECT_FALSE(boxes.resendText().isEmpty());
    boxes.tick();
    EXPECT_TRUE(boxes.resendText().isEmpty());

    // Starts with 110 seconds left, then moves the clock past the end without a tick, as if the
    // app had slept. Becoming inactive changes nothing; becoming active works the time out again
    // and clears the line.
    now = flow().state().sentAt->addSecs(10);
    boxes.startCountdown();
    now = flow().state().sentAt->addSecs(210);
    boxes.applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(boxes.resendText().isEmpty());
    boxes.applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(boxes.resendText().isEmpty());
}

TEST_F(SignIn, TheProfileFormTrimsAndChecksTheName) {
    tokens_ = std::make_shared<InMemoryTokenStore>(QString("T"), QString("R"));
    make();
    auto form = container->read(profileFormProvider);
    // One character is refused without a request, while " ab " below is trimmed to two and
    // accepted.
    EXPECT_FALSE(zuvo::testing::waitFor(form->save("a", "")));
    EXPECT_EQ(form->state().inlineErrorFor("name"), QString("نام را وارد کنید"));
    EXPECT_TRUE(service().requestsTo("PATCH", "/api/v1/me").isEmpty());

    EXPECT_TRUE(zuvo::testing::waitFor(form->save(" ab ", "")));
    // The trimmed name is what goes out, and an email left blank is sent as an empty string, not
    // left out.
    EXPECT_EQ(bodiesTo("PATCH", "/api/v1/me"),
              QList<nlohmann::json>{nlohmann::json::parse(R"({"name":"ab","email":""})")});
    EXPECT_TRUE(form->state().profile.has_value());
    EXPECT_FALSE(form->state().saving);
}

TEST_F(SignIn, AChannelLocksWhileItsChangeIsInFlight) {
    tokens_ = std::make_shared<InMemoryTokenStore>(QString("T"), QString("R"));
    service().script("PATCH", "/api/v1/me/notification-preferences",
                     Answer::problem(422, "invalid"));
    make();
    auto channels = container->read(notificationSettingsProvider);
    EXPECT_TRUE(channels->state().loading);
    EXPECT_TRUE(spinUntil([&] { return !channels->state().loading; }));
    ASSERT_FALSE(channels->state().settings.isEmpty());
    EXPECT_EQ(channels->state().settings[0].category, QString("learning"));
    EXPECT_TRUE(channels->state().settings[0].push);

    // A change redraws its row in place: the switches are not made again.
    auto* rows = channels->rows();
    ASSERT_EQ(rows->rowCount(), channels->state().settings.size());
    // The spies are attached after the first load, so they see only what the change itself does to
    // the rows.
    QSignalSpy changed(rows, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(rows, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(rows, &QAbstractItemModel::modelReset);
    // Not awaited, so the checks below see the change in flight: the channel is marked as saving
    // while its switch still shows the old value, which moves only once the service accepts.
    auto change = channels->setPush("learning", false);
    EXPECT_EQ(channels->state().saving, QSet<QString>{"learning"});
    EXPECT_TRUE(channels->state().settings[0].push);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_TRUE(rows->rows()[0].saving);
    zuvo::testing::waitFor(channels->setPush("learning", false)); // ignored
    zuvo::testing::waitFor(std::move(change));
    // One request, so the second call on the locked channel did not reach the service.
    EXPECT_EQ(service().requestsTo("PATCH", "/api/v1/me/notification-preferences").size(), 1);
    EXPECT_TRUE(channels->state().saving.isEmpty());
    // After the refusal the switch is where it was, the lock is gone and a failure message is
    // available.
    EXPECT_TRUE(channels->state().settings[0].push);
    EXPECT_FALSE(rows->rows()[0].saving);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_TRUE(channels->state().failed());
    EXPECT_FALSE(channels->state().failureMessage().isEmpty());
}

TEST_F(SignIn, AnotherAccountFetchesTheChannelsAgain) {
    tokens_ = std::make_shared<InMemoryTokenStore>(QString("T"), QString("R"));
    make();
    auto first = container->read(notificationSettingsProvider);
    EXPECT_TRUE(spinUntil([&] { return !first->state().loading; }));
    invalidateAccountScoped(*container);
    auto second = container->read(notificationSettingsProvider);
    // The test still holds the first controller, so its address cannot be reused and a different
    // pointer really means a new object.
    EXPECT_NE(first, second);
    EXPECT_TRUE(spinUntil([&] { return !second->state().loading; }));
    // One fetch for each controller: the new one does not take over the channels of the old.
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/me/notification-preferences").size(), 2);
}

TEST_F(SignIn, AnotherAccountStartsItsOwnCheckoutAndAddressBook) {
    make();
    auto checkout = container->read(zuvo::feature::cart::checkoutProvider);
    auto book = container->read(zuvo::feature::cart::addressBookProvider);
    // Drops what belongs to the signed-in account; reading a provider afterwards builds its
    // controller again.
    invalidateAccountScoped(*container);
    EXPECT_NE(container->read(zuvo::feature::cart::checkoutProvider), checkout);
    EXPECT_NE(container->read(zuvo::feature::cart::addressBookProvider), book);
}

TEST_F(SignIn, AnotherAccountFindsNoneOfTheLastOnesQuizChoices) {
    make();
    auto first = container->read(zuvo::feature::learn::quizProvider(42));
    invalidateAccountScoped(*container);
    // The same argument, 42, now gives a new controller, so choices kept in the old one are not
    // seen.
    EXPECT_NE(container->read(zuvo::feature::learn::quizProvider(42)), first);
}

} // namespace
