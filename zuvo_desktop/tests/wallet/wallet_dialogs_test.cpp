/*
 * Runs the top-up and withdrawal forms against the real repositories and the local fake service.
 * Input goes in through setters, and the forms answer with a view of texts and flags that the
 * tests read back; a submit then goes through a repository to the service and ends in a callback,
 * a failure text or a queued stage. The withdrawal form also depends on the shared wallet state:
 * it takes its limit from the loaded balance, and the wallet loads again after a request is
 * queued. Tests therefore wait for the wallet before typing and once more at the end.
 */
#include "zuvo_api/src/api/payment_api.h"
#include "zuvo_api/src/api/wallet_api.h"
#include "zuvo_data/src/payments/api_payment_repository.h"
#include "zuvo_data/src/wallet/api_wallet_repository.h"
#include "zuvo_feature_wallet/src/wallet_controller.h"
#include "zuvo_feature_wallet/src/wallet_forms.h"
#include "zuvo_testing/src/fake_service_fixture.h"
#include "zuvo_testing/support/gateway_memory.h"
#include "zuvo_testing/support/router_ref.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_testing/support/wait_for.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

using namespace zuvo;
using namespace zuvo::feature::wallet;
namespace zt = zuvo::testing;
using zt::Answer;

namespace {

using zuvo::testing::u8;

using zuvo::testing::refProvider;

// The dialogs over the wallet and payment repositories of the local fake service.
class WalletDialogsTest : public zt::FakeServiceTest {
protected:
    // The constructor sets everything up, since the forms take a Ref and that exists only once the
    // container does. Of the withdrawal statuses just "rejected" gets a label, which leaves
    // "pending" for the test of the fallback text.
    WalletDialogsTest() {
        tokens_ = std::make_shared<zt::InMemoryTokenStore>("T1", "R1");
        auto client = apiClient();
        domain::EnumLabels labels;
        labels.groups.insert(u8("withdrawal_status"), {{u8("rejected"), u8("ردشده")}});
        container = std::make_unique<state::ProviderContainer>(std::vector<state::Override>{
            walletRepositoryProvider.overrideWithValue(
                std::make_shared<data::ApiWalletRepository>(api::WalletApi(client))),
            paymentRepositoryProvider.overrideWithValue(
                std::make_shared<data::ApiPaymentRepository>(api::PaymentApi(client))),
            gatewayMemoryProvider.overrideWithValue(
                std::make_shared<zuvo::testing::RememberedGateway>()),
            walletLabelsProvider.overrideWithValue(labels),
        });
        ref = container->read(refProvider);
    }
    // Drops the container first and then lets queued events run, while the base fixture has not
    // been torn down yet.
    ~WalletDialogsTest() override {
        container.reset();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<state::ProviderContainer> container;
    // Optional because it can only be filled from the finished container. The forms that use it
    // must be gone before the container is, which holds for those local to a test.
    std::optional<state::Ref> ref;
};

TEST_F(WalletDialogsTest, TopupPresetsAndCustomAmounts) {
    QList<domain::TopupIntent> paid;
    TopupForm dialog(*ref, [&](const domain::TopupIntent& i) { paid.append(i); });
    EXPECT_EQ(dialog.view().presets, QStringList({u8("۵۰۰ هزار"), u8("۱ میلیون"), u8("۲ میلیون")}));
    // The steps run in order on one dialog and build on each other, so they cannot be reordered
    // freely. A selected value of -1 means that no preset matches.
    struct Step {
        std::function<void()> act;
        int selected;
        const char* custom;
        const char* payLabel;
        bool canPay;
    } steps[] = {
        {[&] { dialog.setCustom(u8("750000")); }, -1, "750000", "پرداخت ۷۵۰٬۰۰۰ ت", true},
        {[&] { dialog.pickPreset(1); }, 1, "", "پرداخت ۱٬۰۰۰٬۰۰۰ ت", true},
        {[&] { dialog.setCustom(u8("500000")); }, 0, "500000", "پرداخت ۵۰۰٬۰۰۰ ت", true},
        {[&] { dialog.setCustom(u8("۵۰۰ت")); }, -1, "۵۰۰ت", "پرداخت", false},
        {[&] { dialog.setCustom(QString()); }, -1, "", "پرداخت", false},
    };
    // Three rules show up here. Picking a preset empties the typed text, typing 500000 selects
    // preset 0 because the amounts are equal, and text that is not a plain number, such as digits
    // with a letter, leaves no amount to pay.
    for (const Step& s : steps) {
        s.act();
        const TopupFace v = dialog.view();
        EXPECT_EQ(v.selected, s.selected) << s.payLabel;
        EXPECT_EQ(v.customText, u8(s.custom));
        EXPECT_EQ(v.payLabel, u8(s.payLabel));
        EXPECT_EQ(v.canPay, s.canPay) << s.payLabel;
    }

    // A payment started goes on to the payment page, and the dialog closes.
    QSignalSpy done(&dialog, &TopupForm::done);
    dialog.pickPreset(2);
    dialog.submit();
    // The flag is set before submit returns, and canPay goes off with it, so a second press finds
    // the button disabled.
    EXPECT_TRUE(dialog.view().submitting);
    EXPECT_FALSE(dialog.view().canPay);
    ASSERT_TRUE(zuvo::testing::waitUntil([&] { return done.size() == 1; }));
    // The callback has already run by the time done is seen, with the order number and payment id
    // from the service.
    ASSERT_EQ(paid.size(), 1);
    EXPECT_EQ(paid[0].orderNumber, u8("WT-2024-0007"));
    EXPECT_EQ(paid[0].intent.paymentUuid, u8("5d1c0b2a-0000-4000-8000-00000000abcd"));
}

TEST_F(WalletDialogsTest, ATopupClosedWhileStartingOpensNoPaymentPage) {
    int paid = 0;
    auto* dialog = new TopupForm(*ref, [&](const domain::TopupIntent&) { ++paid; });
    // The form lives on the heap because discard has it deleted later. The pointer turns null if
    // that happens during the wait, and deleting null does nothing; otherwise the last line frees
    // the form.
    QPointer<TopupForm> alive(dialog);
    dialog->pickPreset(0);
    dialog->submit();
    dialog->discard(); // deleted later: the answers may come first
    // The condition never holds, so the full 500 ms pass and late answers have time to reach the
    // discarded form.
    zuvo::testing::waitUntil([] { return false; }, 500);
    EXPECT_EQ(paid, 0);
    delete alive.data();
}

TEST_F(WalletDialogsTest, ARefusedTopupStaysInTheDialog) {
    // The service answers properly but lists no gateway, so the refusal comes from the form's own
    // flow and not from a failed request.
    service().script(
        "GET", "/api/v1/payments/gateways",
        Answer::json(200, R"({"data":[],"meta":{"amount":0,"purpose":"wallet_topup"}})"));
    int paid = 0;
    TopupForm dialog(*ref, [&](const domain::TopupIntent&) { ++paid; });
    QSignalSpy done(&dialog, &TopupForm::done);
    dialog.pickPreset(0);
    dialog.submit();
    ASSERT_TRUE(zuvo::testing::waitUntil([&] { return !dialog.view().submitting; }));
    EXPECT_EQ(dialog.view().failureText,
              u8("در حال حاضر درگاهی برای شارژ کیف پول در دسترس نیست. لطفاً بعداً تلاش کنید."));
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(done.size(), 0);
    // The gateways are looked up before the top-up is posted, so without one no top-up is ever
    // created.
    EXPECT_TRUE(service().requestsTo("POST", "/api/v1/wallet/topup").isEmpty());
}

TEST_F(WalletDialogsTest, AWithdrawalGoesFromTheFormThroughTheReviewToTheQueue) {
    // The upper limit is the balance of this shared state, so the wallet has to be loaded before
    // an amount can be judged.
    auto wallet = container->read(walletProvider);
    ASSERT_TRUE(
        zuvo::testing::waitUntil([&] { return !wallet->state().isLoading; })); // 150,000 available
    WithdrawForm dialog(*ref);
    const auto view = [&] { return dialog.view(); };

    // One above the balance is refused and exactly the balance is accepted: the limit is
    // inclusive.
    dialog.setAmount(u8("150001"));
    EXPECT_EQ(view().amountError, u8("بیشتر از موجودی شماست. حداکثر ۱۵۰٬۰۰۰ تومان."));
    dialog.setAmount(u8("150000"));
    EXPECT_EQ(view().amountError, QString());
    EXPECT_EQ(view().withdrawableText, u8("قابل انتقال: ۱۵۰٬۰۰۰ تومان"));

    // 23 digits: the error shows once the field is left, and goes as soon as it is right.
    dialog.setIban(u8("05017000000012345678901"));
    EXPECT_EQ(view().ibanError, QString());
    dialog.leaveIban();
    EXPECT_EQ(view().ibanError, u8("شمارهٔ شبا درست نیست. لطفاً ۲۴ رقم را دوباره بررسی کنید."));
    // The 24th digit completes the number, in Persian digits this time, and the error goes without
    // the field being left again.
    dialog.setIban(u8("۰۵۰۱۷۰۰۰۰۰۰۰۱۲۳۴۵۶۷۸۹۰۱۲"));
    EXPECT_EQ(view().ibanError, QString());
    // As pasted, with IR and spaces, or with IR alone: the field keeps the 24 digits.
    for (const char* pasted : {"IR05 0170 0000 0012 3456 7890 12", "ir050170000000123456789012",
                               "IR05-0170-0000-0012-3456-7890-12 99"}) {
        dialog.setIban(u8(pasted));
        EXPECT_EQ(view().ibanText, u8("050170000000123456789012")) << pasted;
        EXPECT_EQ(view().ibanError, QString()) << pasted;
    }

    dialog.setHolder(u8("  ab  "));
    // Amount and IBAN are already valid, so it is the name alone, two letters once trimmed, that
    // keeps the form from moving on.
    dialog.review();
    EXPECT_EQ(view().stage, u8("form"));
    dialog.setHolder(u8("  سارا احمدی "));
    dialog.setAmount(u8("150001"));
    EXPECT_FALSE(view().canReview);
    dialog.setAmount(u8("150000"));
    ASSERT_TRUE(view().canReview);
    dialog.review();
    EXPECT_EQ(view().stage, u8("review"));
    const WithdrawReview review = view().review;
    EXPECT_EQ(review.amount, u8("۱۵۰٬۰۰۰ تومان"));
    // The review shows the cleaned values: the IBAN with IR in front and the name trimmed. The
    // form fields keep what was typed, spaces included, as the step back shows.
    EXPECT_EQ(review.iban, u8("IR050170000000123456789012"));
    EXPECT_EQ(review.holder, u8("سارا احمدی"));

    // Back to the form with everything typed kept.
    dialog.edit();
    EXPECT_EQ(view().stage, u8("form"));
    EXPECT_EQ(view().holderText, u8("  سارا احمدی "));
    EXPECT_EQ(view().ibanText, u8("050170000000123456789012"));

    dialog.review();
    dialog.submit();
    ASSERT_TRUE(zuvo::testing::waitUntil([&] { return view().stage == u8("queued"); }));
    // The queued stage shows what the service recorded, not what was typed: 300,000 and an account
    // ending in 6001, against the 150,000 and 9012 entered above.
    const WithdrawQueued queued = view().queued;
    // The fixture's request was rejected; the label table names it.
    EXPECT_EQ(queued.status, u8("ردشده"));
    EXPECT_EQ(queued.account, u8("••••6001"));
    EXPECT_EQ(queued.amount, u8("۳۰۰٬۰۰۰ تومان"));
    // Waiting for the reload keeps a request from being left open when the container goes.
    ASSERT_TRUE(
        zuvo::testing::waitUntil([&] { return !wallet->state().isLoading; })); // the wallet reloads
}

TEST_F(WalletDialogsTest, AQueuedStatusWithoutALabelReadsPending) {
    service().script("POST", "/api/v1/wallet/withdrawals",
                     Answer::json(201,
                                  R"({"data":{"id":31,"amount":500000,"status":"pending",)"
                                  R"("iban_last4":"9012","holder_name":"x","reviewed_at":null,)"
                                  R"("paid_at":null,"bank_reference":null,"reject_reason":null,)"
                                  R"("created_at":"2025-04-10T08:00:00Z"}})"));
    auto wallet = container->read(walletProvider);
    ASSERT_TRUE(zuvo::testing::waitUntil([&] { return !wallet->state().isLoading; }));
    WithdrawForm dialog(*ref);
    dialog.setAmount(u8("1000"));
    dialog.setIban(u8("050170000000123456789012"));
    dialog.setHolder(u8("سارا احمدی"));
    // Submitted straight from the form, without the review stage in between.
    dialog.submit();
    ASSERT_TRUE(zuvo::testing::waitUntil([&] { return dialog.view().stage == u8("queued"); }));
    // The label table has no entry for "pending", so the form falls back to its own wording
    // instead of showing the raw status or nothing.
    EXPECT_EQ(dialog.view().queued.status, u8("در انتظار تأیید"));
    ASSERT_TRUE(
        zuvo::testing::waitUntil([&] { return !wallet->state().isLoading; })); // the wallet reloads
}

} // namespace
