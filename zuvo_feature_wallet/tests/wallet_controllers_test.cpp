/*
 * Runs the wallet, top-up and withdrawal controllers against a fake HTTP service, with API-backed
 * repositories and a real provider container between them. A test scripts the answers it needs,
 * calls a controller, waits for the returned task and then checks the controller's state, the
 * requests the service recorded and the telemetry events. The wallet loads by itself after its
 * first read, so tests that need a filled wallet go through loaded(). Unscripted requests get the
 * service's own answers, which give a balance of 150000 and three statement rows.
 */
#include "zuvo_api/src/api/payment_api.h"
#include "zuvo_api/src/api/wallet_api.h"
#include "zuvo_data/src/payments/api_payment_repository.h"
#include "zuvo_data/src/wallet/api_wallet_repository.h"
#include "zuvo_feature_wallet/src/wallet_controller.h"
#include "zuvo_testing/src/fake_service_fixture.h"
#include "zuvo_testing/support/gateway_memory.h"
#include "zuvo_testing/support/held_answers.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_testing/support/wait_for.h"

#include <QCoreApplication>
#include <functional>
#include <gtest/gtest.h>

using namespace zuvo;
using namespace zuvo::feature::wallet;
using domain::StatementQuery;
using domain::TransactionDirection;
namespace zt = zuvo::testing;
using zt::Answer;

namespace {

using zuvo::testing::u8;

// The list is pasted in as it stands, so it must already be comma-separated JSON objects. An empty
// string gives an empty data array, which is how a test offers no gateway.
QByteArray gateways(const char* list) {
    return QByteArray(R"({"data":[)") + list + R"(],"meta":{"amount":0,"purpose":"wallet_topup"}})";
}

// The driver is not escaped, so it must be plain text without quotes. Everything but driver and
// is_default is fixed, so nothing else can sway the choice between two gateways.
QByteArray gatewayJson(const char* driver, bool isDefault) {
    return QByteArray(R"({"driver":")") + driver +
           R"(","title":"t","subtitle":null,"logo_url":null,"kind":"card","min_amount":null,)" +
           R"("max_amount":null,"fee":0,"is_default":)" + (isDefault ? "true" : "false") + "}";
}

class WalletControllersTest : public zt::FakeServiceTest {
protected:
    WalletControllersTest() {
        tokens_ = std::make_shared<zt::InMemoryTokenStore>("T1", "R1");
        auto client = apiClient();
        // The recorder is attached before the hub is installed, so no event can reach the hub
        // without being recorded.
        hub->setSink(telemetry);
        core::Telemetry::install(hub);
        // Only the two repositories and the gateway memory are replaced; the controllers come from
        // their own providers. Both repositories are built on the same client.
        container = std::make_unique<state::ProviderContainer>(std::vector<state::Override>{
            walletRepositoryProvider.overrideWithValue(
                std::make_shared<data::ApiWalletRepository>(api::WalletApi(client))),
            paymentRepositoryProvider.overrideWithValue(
                std::make_shared<data::ApiPaymentRepository>(api::PaymentApi(client))),
            gatewayMemoryProvider.overrideWithValue(memory),
        });
    }
    ~WalletControllersTest() override {
        // The container goes first, and the posted events are then handled while the hub and the
        // other members still exist. The hub is uninstalled last so that it does not stay behind
        // for the next test.
        container.reset();
        QCoreApplication::processEvents();
        core::Telemetry::install(nullptr);
    }

    // The wallet after its first load.
    std::shared_ptr<WalletController> loaded() {
        // A failed load ends the wait as well, so callers that care must look at failure
        // themselves. EXPECT is used because gtest's ASSERT macros cannot be used in a function
        // that returns a value.
        auto wallet = container->read(walletProvider);
        EXPECT_TRUE(zuvo::testing::waitUntil([&] { return !wallet->state().isLoading; }));
        return wallet;
    }
    QList<QByteArray> statementQueries() {
        QList<QByteArray> out;
        for (const auto& r : service().requestsTo("GET", "/api/v1/wallet/transactions")) {
            out.append(r.rawQuery);
        }
        return out;
    }

    // These initialisers run before the constructor body, which already hands out hub, telemetry
    // and memory.
    std::shared_ptr<core::TelemetryHub> hub = std::make_shared<core::TelemetryHub>();
    std::shared_ptr<zuvo::testing::TelemetryRecorder> telemetry =
        std::make_shared<zuvo::testing::TelemetryRecorder>();
    std::shared_ptr<zuvo::testing::RememberedGateway> memory =
        std::make_shared<zuvo::testing::RememberedGateway>();
    // Held by pointer so that the destructor can end it before the other members.
    std::unique_ptr<state::ProviderContainer> container;
};

TEST_F(WalletControllersTest, FirstReadLoadsBalanceAndStatementInAMicrotask) {
    auto wallet = container->read(walletProvider);
    // The checks up to the empty request list hold only because nothing runs the event loop after
    // the read; the load has been scheduled but has sent nothing.
    EXPECT_TRUE(wallet->state().isLoading);
    EXPECT_EQ(wallet->state().balance.balance, 0);
    EXPECT_EQ(wallet->state().query.page, 1);
    EXPECT_TRUE(service().requests().isEmpty());

    ASSERT_TRUE(zuvo::testing::waitUntil([&] { return !wallet->state().isLoading; }));
    EXPECT_EQ(wallet->state().balance.balance, 150000);
    EXPECT_EQ(wallet->state().page.items.size(), 3);
    EXPECT_FALSE(wallet->state().failure);
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/wallet").size(), 1);
    EXPECT_EQ(telemetry->names(), QStringList{u8("wallet.viewed")});
}

TEST_F(WalletControllersTest, OnlyAFailedBalanceFailsTheLoad) {
    struct Case {
        bool balanceFails;
        bool statementFails;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        // Both cases share one fixture, so scripts and events left from the first would blur the
        // second.
        service().clearScripts();
        telemetry->events.clear();
        if (c.balanceFails) {
            service().script("GET", "/api/v1/wallet", Answer::problem(500, "server"));
        }
        if (c.statementFails) {
            service().script("GET", "/api/v1/wallet/transactions", Answer::problem(500, "server"));
        }
        // Drops the controller of the previous case, so that loaded() gets one that loads afresh
        // under the new scripts.
        container->invalidate(walletProvider);
        const auto wallet = loaded();
        const WalletState& s = wallet->state();
        // With a failed balance the statement is left empty too, although its own request was not
        // scripted to fail, and no view is reported. With a failed statement the balance of 150000
        // stands, failure stays unset and the view is reported once.
        EXPECT_EQ(bool(s.failure), c.balanceFails);
        EXPECT_EQ(s.balance.balance, c.balanceFails ? 0 : 150000);
        EXPECT_TRUE(s.page.items.isEmpty());
        EXPECT_EQ(s.page.total, 0);
        EXPECT_EQ(telemetry->named(u8("wallet.viewed")).size(), c.balanceFails ? 0 : 1);
    }
}

TEST_F(WalletControllersTest, QueriesKeepThePageOnlyForTheSameFilters) {
    const auto wallet = loaded();
    StatementQuery q = wallet->state().query;
    // Set before the loop, so the first step already differs from the loaded query by its range
    // and its page 3 is turned into 1.
    q.from = QDateTime(QDate(2024, 3, 20), QTime(12, 0));

    struct Step {
        std::function<void(StatementQuery&)> change;
        int pageAsked;
    };
    const QList<Step> steps{
        {[](StatementQuery& s) { s.page = 3; }, 1}, // new range: back to page 1
        {[](StatementQuery& s) { s.page = 2; }, 2}, // same filters: the pager's page
        {[](StatementQuery& s) {
             s.direction = TransactionDirection::credit;
             s.page = 2;
         },
         1},
    };
    for (const Step& step : steps) {
        step.change(q);
        zuvo::testing::waitFor(wallet->setQuery(q));
        EXPECT_EQ(wallet->state().query.page, step.pageAsked);
        EXPECT_FALSE(wallet->state().isLoadingMore);
        // The next step starts from the query the controller settled on, so it differs only by its
        // own change.
        q = wallet->state().query;
    }
    // A credit filter travels as "in"; debit travels as "out", which the late-answer test relies
    // on.
    EXPECT_TRUE(statementQueries().last().contains("direction=in"));

    // A refresh keeps the filters and starts at page 1.
    zuvo::testing::waitFor(wallet->setQuery(q.atPage(3)));
    zuvo::testing::waitFor(wallet->refresh());
    EXPECT_EQ(wallet->state().query.page, 1);
    EXPECT_TRUE(wallet->state().query.from.has_value());
    EXPECT_TRUE(wallet->state().query.direction.has_value());
}

TEST_F(WalletControllersTest, AFailedQueryKeepsThePageAndTakesTheFilters) {
    const auto wallet = loaded();
    service().script("GET", "/api/v1/wallet/transactions", Answer::problem(500, "server"));
    StatementQuery q = wallet->state().query;
    q.direction = TransactionDirection::debit;
    zuvo::testing::waitFor(wallet->setQuery(q));
    // The three rows of the first load stay although the stored query now asks for debits, so rows
    // and filters can disagree after a failure.
    EXPECT_EQ(wallet->state().page.items.size(), 3);
    EXPECT_TRUE(wallet->state().query.direction.has_value());
    EXPECT_FALSE(wallet->state().failure);
    EXPECT_FALSE(wallet->state().isLoadingMore);
}

TEST_F(WalletControllersTest, LateAnswersChangeNothing) {
    const auto wallet = loaded();
    // An answer for a query replaced meanwhile is dropped.
    service().script(
        "GET", "/api/v1/wallet/transactions", Answer::from([](const zt::RecordedRequest& r) {
            // The total tells which answer was stored: 7 comes from the debit query after 300 ms,
            // 0 from any other query at once.
            const bool slow = r.rawQuery.contains("direction=out");
            auto a = Answer::json(200, QByteArray(R"({"data":[],"meta":{)") +
                                           R"("current_page":1,"last_page":1,"per_page":25,)" +
                                           (slow ? R"("total":7}})" : R"("total":0}})"));
            a.delay = std::chrono::milliseconds(slow ? 300 : 0);
            return a;
        }));
    StatementQuery slow = wallet->state().query;
    slow.direction = TransactionDirection::debit;
    // Left running on purpose, so that the credit query is asked and answered first.
    auto slowTask = wallet->setQuery(slow);
    StatementQuery fast = slow;
    fast.direction = TransactionDirection::credit;
    zuvo::testing::waitFor(wallet->setQuery(fast));
    // Without this wait the checks would run before the late answer arrived and would prove
    // nothing.
    zuvo::testing::waitFor(std::move(slowTask));
    EXPECT_EQ(wallet->state().page.total, 0);
    EXPECT_EQ(wallet->state().query.direction, TransactionDirection::credit);

    // Invalidated while loading: the old controller publishes nothing more.
    service().clearScripts();
    container->invalidate(walletProvider);
    int changes = 0;
    QObject::connect(wallet.get(), &WalletController::stateChanged, [&] { ++changes; });
    auto refresh = wallet->refresh();
    // Zeroed once the call has returned, so signals sent during refresh() itself do not count,
    // only those that come while its answer is awaited.
    changes = 0;
    zuvo::testing::waitFor(std::move(refresh));
    EXPECT_EQ(changes, 0);
}

TEST_F(WalletControllersTest, TopupChoosesTheGateway) {
    struct Case {
        std::optional<QString> remembered;
        const char* offered;
        const char* driver;
    };
    // The cases keep bare pointers into this array, so it must outlive the loop.
    const QByteArray alphaBeta = gatewayJson("alpha", false) + "," + gatewayJson("beta", true);
    // Gamma is remembered but not offered, so the default beta is taken. Alpha is offered, so it
    // wins over the default. With nothing offered there is no driver, marked by the null pointer.
    for (const Case& c :
         {Case{u8("gamma"), alphaBeta.constData(), "beta"},
          Case{u8("alpha"), alphaBeta.constData(), "alpha"}, Case{std::nullopt, "", nullptr}}) {
        // The index 0 and the count of 1 below must refer to this pass alone.
        service().clearRequests();
        service().script("GET", "/api/v1/payments/gateways",
                         Answer::json(200, gateways(c.offered)));
        memory->last = c.remembered;
        auto topup = container->read(topupProvider);
        const auto open = container->listen(topupProvider, [](const auto&) {});
        topup->setAmount(500000);
        const auto intent = zuvo::testing::waitFor(topup->submit());
        const auto sent = service().requestsTo("POST", "/api/v1/wallet/topup");
        EXPECT_TRUE(service().requestsTo("GET", "/api/v1/payments/gateways")[0].rawQuery.contains(
            "wallet_topup"));
        // Without a gateway the submission ends before the top-up request and leaves a failure of
        // its own kind.
        if (!c.driver) {
            EXPECT_FALSE(intent);
            EXPECT_TRUE(sent.isEmpty());
            ASSERT_TRUE(topup->state().failure);
            EXPECT_EQ(topup->state().failure->kind(), u8("payment_not_initiable.no_gateway"));
            EXPECT_EQ(topup->state().failure->message(),
                      u8("در حال حاضر درگاهی برای شارژ کیف پول در دسترس نیست. "
                         "لطفاً بعداً تلاش کنید."));
            continue;
        }
        ASSERT_TRUE(intent) << (topup->state().failure
                                    ? topup->state().failure->toString().toStdString()
                                    : "");
        EXPECT_EQ(intent->orderNumber, u8("WT-2024-0007"));
        ASSERT_EQ(sent.size(), 1);
        EXPECT_TRUE(sent[0].body.contains(c.driver)) << sent[0].body.toStdString();
        // The gateway used is written back, so in the first pass beta replaces gamma.
        EXPECT_EQ(memory->last, u8(c.driver));
        EXPECT_FALSE(topup->state().isSubmitting);
    }
    // Three passes give two events, since the one without a gateway starts nothing.
    EXPECT_EQ(telemetry->named(u8("wallet.topup.started")).size(), 2);
}

TEST_F(WalletControllersTest, TopupWithoutAnAmountOrWhileSubmittingSendsNothing) {
    auto topup = container->read(topupProvider);
    const auto open = container->listen(topupProvider, [](const auto&) {});
    EXPECT_FALSE(zuvo::testing::waitFor(topup->submit()));
    topup->setAmount(500000);
    // Kept pending so that the next submit() meets a running one and comes back empty.
    auto first = topup->submit();
    EXPECT_TRUE(topup->state().isSubmitting);
    EXPECT_FALSE(zuvo::testing::waitFor(topup->submit()));
    zuvo::testing::waitFor(std::move(first));
    // One request of each sort over three calls shows that neither the call without an amount nor
    // the overlapping one reached the service.
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/payments/gateways").size(), 1);
    EXPECT_EQ(service().requestsTo("POST", "/api/v1/wallet/topup").size(), 1);
}

TEST_F(WalletControllersTest, WithdrawalChecksTheAccountAndHolder) {
    auto withdraw = container->read(withdrawProvider);
    EXPECT_FALSE(withdraw->validateIban().isIbanValid());
    EXPECT_TRUE(withdraw->state().hasIbanError());

    // The prefix, the blanks and the Persian digits are all reduced to 24 plain digits.
    const auto& typed = withdraw->setIban(u8("IR۰۵ ۰۱۷۰ ۰۰۰۰ ۰۰۱۲ ۳۴۵۶ ۷۸۹۰ ۱۲"));
    EXPECT_EQ(typed.iban, u8("050170000000123456789012"));
    EXPECT_TRUE(typed.isIbanValid());
    // Only the last digit differs, so the length is still right and the number itself is what gets
    // refused.
    EXPECT_FALSE(withdraw->setIban(u8("050170000000123456789013")).isIbanValid());
    EXPECT_TRUE(withdraw->state().hasIbanError());
    // The valid account is put back so that the holder's name alone decides canSubmit() below.
    withdraw->setIban(u8("050170000000123456789012"));

    withdraw->setAmount(300000);
    EXPECT_FALSE(withdraw->setHolderName(u8("  ab  ")).canSubmit());
    EXPECT_TRUE(withdraw->setHolderName(u8("  سارا محمدی ")).canSubmit());
    // The state keeps the name as typed, blanks included; they are trimmed only in what is sent,
    // as the next test shows.
    EXPECT_EQ(withdraw->state().holderName, u8("  سارا محمدی "));
}

TEST_F(WalletControllersTest, AQueuedWithdrawalReloadsTheWallet) {
    const auto wallet = loaded();
    auto withdraw = container->read(withdrawProvider);
    const auto open = container->listen(withdrawProvider, [](const auto&) {});
    withdraw->setAmount(300000);
    withdraw->setIban(u8("050170000000123456789012"));
    withdraw->setHolderName(u8(" سارا محمدی "));
    zuvo::testing::waitFor(withdraw->submit());

    const auto sent = only("POST", "/api/v1/wallet/withdrawals");
    // The quotes are part of the check, so a prefix or blank around the digits would fail it. The
    // same goes for the holder's name.
    EXPECT_TRUE(sent.body.contains("\"050170000000123456789012\"")) << sent.body.toStdString();
    EXPECT_TRUE(sent.body.contains(u8("\"سارا محمدی\"").toUtf8()));
    ASSERT_TRUE(withdraw->state().withdrawal)
        << (withdraw->state().failure ? withdraw->state().failure->toString().toStdString() : "");
    // These digits come from the service's answer, not from the typed account, which ends in 9012.
    EXPECT_EQ(withdraw->state().withdrawal->ibanLast4, u8("6001"));
    // The wallet controller read at the start goes back to loading itself. This must be checked
    // before the event loop runs again, or the reload could already be over.
    EXPECT_TRUE(wallet->state().isLoading);
    const auto events = telemetry->named(u8("wallet.withdrawal.requested"));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].category, core::TelemetryCategory::operational);
    EXPECT_EQ(events[0].props["amount"], 300000);

    // A refusal is kept for the dialog.
    service().script("POST", "/api/v1/wallet/withdrawals", Answer::problem(422, "insufficient"));
    zuvo::testing::waitFor(withdraw->submit());
    EXPECT_TRUE(withdraw->state().failure);
    EXPECT_FALSE(withdraw->state().isSubmitting);
}

} // namespace
