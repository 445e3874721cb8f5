#include "client_test_support.h"

#include "zuvo_api/src/client/connectivity_probe.h"

#include <QTcpServer>

namespace zuvo::api::test {
namespace {

class ConnectivityTest : public testing::FakeServiceTest {};

TEST_F(ConnectivityTest, OfflineFlagFollowsTheLastOutcome) {
    service().script("GET", "/api/v1/ok", Answer::json(200, "{}"));
    service().script("GET", "/api/v1/missing", Answer::json(404, "{}"));
    auto state = std::make_shared<ConnectivityState>();
    int changes = 0;
    QObject::connect(state.get(), &ConnectivityState::offlineChanged, [&] { ++changes; });

    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const QUrl closed(QStringLiteral("https://127.0.0.1:%1/api").arg(probe.serverPort()));
    probe.close();
    auto unreachable = std::make_shared<HttpClient>(ZuvoApiClient::baseOptions(closed));
    unreachable->addInterceptor(std::make_shared<ConnectivityProbe>(state));
    auto client = bareClient();
    client->addInterceptor(std::make_shared<ConnectivityProbe>(state));

    Outcome down = sendNow(*unreachable, RequestOptions::make("GET", "/v1/ok"));
    EXPECT_EQ(down.error->kind(), TransportErrorKind::connectionError) << "passed on unchanged";
    EXPECT_TRUE(state->offline());

    EXPECT_TRUE(sendNow(*client, RequestOptions::make("GET", "/v1/ok")).ok());
    EXPECT_FALSE(state->offline());

    sendNow(*unreachable, RequestOptions::make("GET", "/v1/ok"));
    EXPECT_TRUE(state->offline());
    Outcome missing = sendNow(*client, RequestOptions::make("GET", "/v1/missing"));
    EXPECT_EQ(missing.error->status(), 404);
    EXPECT_FALSE(state->offline()) << "a failure other than no connectivity clears the flag";
    EXPECT_EQ(changes, 4);
}

} // namespace
} // namespace zuvo::api::test
