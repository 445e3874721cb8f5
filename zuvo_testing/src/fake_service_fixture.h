#pragma once

// GoogleTest fixture around the fake service (header only: include it from tests).
//
//   class OrdersTest : public zuvo::testing::FakeServiceTest {};
//   TEST_F(OrdersTest, ListsOrders) {
//       service().script("GET", "/api/v1/orders", Answer::json(200, R"({"data":[]})"));
//       tokens_ = std::make_shared<InMemoryTokenStore>("T1", "R1");   // before apiClient()
//       auto client = apiClient();                 // shared client, pinned to the service
//       auto r = zuvo::testing::waitFor(client->send(RequestOptions::make("GET", "/v1/orders")));
//   }
//
// `apiClient()` is the real shared client (idempotency, auth, retry) with a refresh function
// that answers `refreshOutcome` and counts its calls; `bareClient()` has no interceptors.

#include "zuvo_api/src/client/http_client.h"
#include "zuvo_api/src/client/zuvo_api_client.h"
#include "zuvo_testing/src/fake_service.h"
#include "zuvo_testing/src/in_memory_token_store.h"

#include "zuvo_testing/support/wait_for.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <qcoro/qcorotimer.h>

namespace zuvo::testing {

class FakeServiceTest : public ::testing::Test {
protected:
    FakeService& service() { return *service_; }
    const std::shared_ptr<InMemoryTokenStore>& tokens() { return tokens_; }
    api::CertificatePinning pinning() const { return {{service_->certificatePem()}}; }

    // The outcome of a task, run to its end.
    template <typename T> static T run(QCoro::Task<T> task) {
        return zuvo::testing::waitFor(std::move(task));
    }

    // The one request sent to `path` (a failure when there were others or none).
    RecordedRequest only(const QByteArray& method, const QByteArray& path) {
        const auto sent = service().requestsTo(method, path);
        EXPECT_EQ(sent.size(), 1) << path.toStdString();
        return sent.isEmpty() ? RecordedRequest{} : sent.first();
    }

    std::shared_ptr<api::HttpClient> apiClient(api::Timeouts timeouts = {}) {
        return api::ZuvoApiClient::create(
            service_->apiBaseUrl(), [this] { ++sessionExpiredCalls; }, pinning(),
            [this](QString token) -> QCoro::Task<api::RefreshOutcome> {
                ++refreshCalls;
                refreshTokensSeen.append(token);
                if (onRefreshStarted) {
                    onRefreshStarted();
                }
                if (refreshDelay.count() > 0) {
                    QTimer timer;
                    timer.setSingleShot(true);
                    timer.start(refreshDelay);
                    co_await timer;
                }
                co_return api::RefreshOutcome(refreshOutcome);
            },
            tokens_, timeouts);
    }

    std::shared_ptr<api::HttpClient> bareClient(api::Timeouts timeouts = {}) {
        auto client = std::make_shared<api::HttpClient>(
            api::ZuvoApiClient::baseOptions(service_->apiBaseUrl(), timeouts));
        pinning().applyTo(*client);
        return client;
    }

    std::unique_ptr<FakeService> service_ = std::make_unique<FakeService>();
    std::shared_ptr<InMemoryTokenStore> tokens_ = std::make_shared<InMemoryTokenStore>();
    api::RefreshOutcome refreshOutcome = api::RefreshOutcome::refused();
    // How long the refresh function takes (so that several 401s can wait for it).
    std::chrono::milliseconds refreshDelay{0};
    // Runs when the refresh function starts (to change the session while it is in flight).
    std::function<void()> onRefreshStarted;
    int refreshCalls = 0;
    QStringList refreshTokensSeen;
    int sessionExpiredCalls = 0;
};

// The fixture with a signed-in user: access token "T1", refresh token "R1".
class SignedInServiceTest : public FakeServiceTest {
protected:
    SignedInServiceTest() {
        tokens_ = std::make_shared<InMemoryTokenStore>(QStringLiteral("T1"), QStringLiteral("R1"));
    }
};

} // namespace zuvo::testing
