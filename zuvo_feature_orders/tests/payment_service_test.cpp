// The payment page's controller over the service-backed repository and the fake service.

#include "zuvo_api/src/api/payment_api.h"
#include "zuvo_data/src/payments/api_payment_repository.h"
#include "zuvo_feature_orders/src/payment_controller.h"
#include "zuvo_feature_orders/src/payment_providers.h"
#include "zuvo_testing/src/fake_service_fixture.h"
#include "zuvo_testing/src/repository_fixture.h"
#include "zuvo_testing/support/gateway_memory.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace zuvo;
using feature::orders::PaymentController;
using feature::orders::PaymentHandoff;
using feature::orders::PaymentPhase;
namespace zt = zuvo::testing;
using zt::Answer;

namespace {

// The last part of each path is the payment id, which must equal the id a test gives to page();
// otherwise the request misses the scripted answer.
const QByteArray kTopup = "/api/v1/payments/7c4e9a21-3b6d-4f80-9e15-a2d8c6b0f347";
const QByteArray kOrder = "/api/v1/payments/5e0c2b7a-91d4-4c3e-8f6a-2b7d9e1c4a53";

// A payment's state as the service sends it, with `changes` merged in.
Answer state(const api::Json& changes) {
    // The base is a pending order payment. A test passes just the fields that differ, so
    // {"status", "paid"} alone would leave is_verified and is_final false.
    return Answer::json(200, zt::dataReply({{"payment_uuid", "p"},
                                            {"status", "pending"},
                                            {"driver", "naroon"},
                                            {"gateway_title", nullptr},
                                            {"order_number", "ZV-2041"},
                                            {"order_status", "pending_payment"},
                                            {"amount", 3335000},
                                            {"is_verified", false},
                                            {"is_final", false},
                                            {"reference_id", nullptr},
                                            {"failure_message", nullptr},
                                            {"verified_at", nullptr}},
                                           changes));
}

// Shows nothing and comes back at once, so start() goes straight on to polling the service.
struct NoBrowser final : feature::orders::PaymentBrowser {
    QCoro::Task<domain::BrowserOutcome> open(QString) override {
        co_return domain::BrowserOutcome::dismissed;
    }
};

// Sends the controller's reads and verifications through the real repository and API client to the
// fake service. The browser, the gateway memory and the delay are replaced, so the test needs no
// screen and no real waiting.
class PaymentServiceTest : public zt::SignedInServiceTest {
protected:
    PaymentServiceTest() {
        auto client = apiClient();
        using namespace feature::orders;
        std::vector<state::Override> overrides{
            paymentRepositoryProvider.overrideWithValue(
                std::make_shared<data::ApiPaymentRepository>(api::PaymentApi(client))),
            paymentBrowserProvider.overrideWithValue(std::make_shared<NoBrowser>()),
            gatewayMemoryProvider.overrideWithValue(std::make_shared<zt::RememberedGateway>()),
            paymentDelayProvider.overrideWithValue(
                [this](std::chrono::milliseconds ms) -> QCoro::Task<> {
                    // Recorded before the hook runs, so inside the hook the size is the number of
                    // the current wait, starting at 1.
                    waited.append(ms.count());
                    // The hook is optional, and calling an empty std::function throws.
                    if (betweenPolls) {
                        // Runs inside the controller's own loop, between two reads. A test can
                        // look at the state there or change the service before the next read is
                        // sent.
                        betweenPolls();
                    }
                    co_return;
                }),
        };
        for (auto& o : desktopPollOverrides()) {
            overrides.push_back(std::move(o));
        }
        container = std::make_unique<state::ProviderContainer>(std::move(overrides));
    }
    ~PaymentServiceTest() override {
        // The same order as a teardown needs: listeners, then the container, then the events still
        // queued. The fake service belongs to the base class and so is still there while they run.
        watching.clear();
        container.reset();
        QCoreApplication::processEvents();
    }

    // Keeps a listener on the payment's provider and returns its controller; nothing is requested
    // until start().
    std::shared_ptr<PaymentController> page(const QString& id) {
        const auto member = feature::orders::paymentProvider(id);
        watching.push_back(container->listen(member, [](const auto&) {}));
        return container->read(member);
    }

    // Collects the waits of the whole test, so a test that loops over cases has to empty it for
    // each.
    QList<qint64> waited;
    // The hooks capture test locals by reference, so a test waits for start() to finish before
    // those locals go out of scope.
    std::function<void()> betweenPolls;
    std::unique_ptr<state::ProviderContainer> container;
    std::vector<state::Subscription> watching;
};

TEST_F(PaymentServiceTest, APaidTopUpIsConfirmedWithoutAnOrderStatus) {
    // The top-up's own state answers as a demo run does; the null and the absent key alike.
    for (const bool absent : {false, true}) {
        api::Json paid = {{"status", "paid"},       {"order_number", "WT-1404-0021"},
                          {"amount", 1000000},      {"is_verified", true},
                          {"is_final", true},       {"reference_id", "REF-778904"},
                          {"order_status", nullptr}};
        // Requests are counted for each pass, and both passes use the same path.
        service().clearRequests();
        auto settled = state(paid);
        if (absent) {
            // The finished reply is taken apart to remove the key altogether, which is not the
            // same as sending it as null.
            auto body = api::Json::parse(settled.body.toStdString());
            body["data"].erase("order_status");
            settled.body = QByteArray::fromStdString(body.dump());
        }
        // Two replies in turn: pending first, so the controller has to wait and poll again before
        // it sees the settled one.
        service().scriptSequence(
            "GET", kTopup,
            {state({{"order_number", "WT-1404-0021"}, {"order_status", nullptr}}), settled});
        domain::PaymentIntent intent;
        intent.paymentUuid = QStringLiteral("7c4e9a21-3b6d-4f80-9e15-a2d8c6b0f347");
        intent.action = service().origin().toString() + QStringLiteral("/gateway/pay");
        intent.method = QStringLiteral("GET");
        intent.amount = 1000000;
        // Both passes use one payment id, so the listener of the first is dropped before page()
        // asks for that id again.
        watching.clear();
        auto c = page(intent.paymentUuid);
        // The task of start() covers the whole polling loop, so once it is done the final state is
        // in place.
        zt::waitFor(c->start(PaymentHandoff{intent, QStringLiteral("WT-1404-0021"), true}));
        EXPECT_EQ(c->state().phase, PaymentPhase::paid) << absent;
        EXPECT_TRUE(c->state().isTopup);
        EXPECT_EQ(c->state().amount(), 1000000);
        EXPECT_EQ(c->state().referenceIdText(), QStringLiteral("REF-778904"));
        // One read for each scripted reply, with none after the payment was paid.
        EXPECT_EQ(service().requestsTo("GET", kTopup).size(), 2);
    }
}

TEST_F(PaymentServiceTest, AnUnreadableStatusOnResumeIsAskedAgainUntilTheServiceAnswers) {
    // What the third read answers and the phase it must lead to; the name tells the cases apart in
    // a failure message.
    struct Case {
        const char* name;
        api::Json settled;
        PaymentPhase phase;
    };
    const Case cases[] = {
        {"paid",
         {{"status", "paid"}, {"is_verified", true}, {"is_final", true}},
         PaymentPhase::paid},
        {"failed",
         {{"status", "failed"}, {"is_final", true}, {"failure_message", "کارت مسدود است"}},
         PaymentPhase::failed},
        // Still open: shown as open, with its order, and no longer asked.
        {"open", api::Json::object(), PaymentPhase::unfinished},
    };
    for (const auto& c : cases) {
        service().clearRequests();
        waited.clear();
        watching.clear();
        // Two server errors come before the readable answer. An error says nothing about the
        // payment, so the controller has to ask again.
        service().scriptSequence("GET", kOrder,
                                 {Answer::problem(500, "server_error"),
                                  Answer::problem(500, "server_error"), state(c.settled)});
        auto controller = page(QStringLiteral("5e0c2b7a-91d4-4c3e-8f6a-2b7d9e1c4a53"));
        std::optional<PaymentPhase> afterFirstRead;
        // Set anew for each case because it captures this pass's controller and result by
        // reference. It keeps the phase seen at the first wait, after one failed read, and ignores
        // the second wait.
        betweenPolls = [&] {
            if (!afterFirstRead) {
                afterFirstRead = controller->state().phase;
            }
        };
        zt::waitFor(controller->start(std::nullopt));
        // Not known yet: the page offers its recheck, never "not paid".
        EXPECT_EQ(afterFirstRead, PaymentPhase::unfinished) << c.name;
        EXPECT_EQ(controller->state().phase, c.phase) << c.name;
        EXPECT_EQ(service().requestsTo("GET", kOrder).size(), 3) << c.name;
        // Three reads have two waits between them. A third entry would mean that the controller
        // waited on after a readable answer.
        EXPECT_EQ(waited, (QList<qint64>{3000, 3000})) << c.name;
        // There was no handoff, so the order number can come from nowhere but the last answer.
        EXPECT_EQ(controller->state().orderReferenceText(), QStringLiteral("ZV-2041")) << c.name;
        // The two errors are cleared once a real answer is there, so the page does not show an old
        // failure next to a known state.
        EXPECT_EQ(controller->state().failure, nullptr) << c.name;
        // The service's own message becomes the reason for a failed payment; the other two cases
        // have none.
        EXPECT_EQ(controller->state().reasonText(),
                  c.phase == PaymentPhase::failed ? QStringLiteral("کارت مسدود است") : QString())
            << c.name;
    }
}

TEST_F(PaymentServiceTest, AServiceThatCannotBeReachedOnResumeIsAskedAgain) {
    // Read before the stop, because the client goes on calling this port and the service has to
    // come back on it.
    const quint16 port = service().port();
    service().stop();
    service().script("GET", kOrder,
                     state({{"status", "paid"}, {"is_verified", true}, {"is_final", true}}));
    auto controller = page(QStringLiteral("5e0c2b7a-91d4-4c3e-8f6a-2b7d9e1c4a53"));
    std::optional<PaymentPhase> whileDown;
    // Declared outside the hook so that the new service outlives the wait in which it is created
    // and can answer the next read.
    std::unique_ptr<zt::FakeService> back;
    betweenPolls = [&] {
        // True at the first wait alone. Later waits must neither overwrite the phase seen during
        // the outage nor start a second service on the same port.
        if (!back) {
            whileDown = controller->state().phase;
            // Uses the shared test certificate and the old port, so the client can reach it
            // without being set up again.
            back = std::make_unique<zt::FakeService>(zt::TestCertificate::shared(), port);
            back->script("GET", kOrder,
                         state({{"status", "paid"}, {"is_verified", true}, {"is_final", true}}));
        }
    };
    zt::waitFor(controller->start(std::nullopt));
    // A service that is down leaves the payment unknown, so the page shows it as unfinished and
    // not as failed.
    EXPECT_EQ(whileDown, PaymentPhase::unfinished);
    EXPECT_EQ(controller->state().phase, PaymentPhase::paid);
}

TEST_F(PaymentServiceTest, AnAnswerAboutThePaymentIsShownAtOnce) {
    // Not found is the service's answer: the page does not wait for another.
    service().script("GET", kOrder, Answer::problem(404, "not_found"));
    auto controller = page(QStringLiteral("5e0c2b7a-91d4-4c3e-8f6a-2b7d9e1c4a53"));
    zt::waitFor(controller->start(std::nullopt));
    EXPECT_EQ(controller->state().phase, PaymentPhase::failed);
    // The loop stopped before its first wait: unlike a server error, a 404 is not asked again.
    EXPECT_TRUE(waited.isEmpty());
    EXPECT_EQ(service().requestsTo("GET", kOrder).size(), 1);
}

TEST_F(PaymentServiceTest, ARecheckEndsTheWaitForAnUnreadableStatus) {
    // Reads keep failing here, so the loop cannot end by itself with a paid state; that has to
    // come from the verification.
    service().script("GET", kOrder, Answer::problem(500, "server_error"));
    service().script("POST", kOrder + "/verify",
                     state({{"status", "paid"}, {"is_verified", true}, {"is_final", true}}));
    auto controller = page(QStringLiteral("5e0c2b7a-91d4-4c3e-8f6a-2b7d9e1c4a53"));
    betweenPolls = [&] {
        // The second wait comes after the second read. The recheck is run to its end inside it, so
        // the payment is already paid when the loop wakes up.
        if (waited.size() == 2) {
            zt::waitFor(controller->recheck());
        }
    };
    zt::waitFor(controller->start(std::nullopt));
    EXPECT_EQ(controller->state().phase, PaymentPhase::paid);
    // The loop stopped at its next look: no read after the recheck.
    EXPECT_EQ(service().requestsTo("GET", kOrder).size(), 2);
}

} // namespace
