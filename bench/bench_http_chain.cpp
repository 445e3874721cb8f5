// 500 sequential GETs to the local HTTPS service through the shared client's whole chain
// (idempotency, auth with a stored token, retry, connectivity probe) against 500 through a bare
// QNetworkAccessManager with the same pinned TLS settings.
#include "zuvo_api/src/client/auth_interceptor.h"
#include "zuvo_api/src/client/connectivity_probe.h"
#include "zuvo_api/src/client/zuvo_api_client.h"
#include "zuvo_testing/src/fake_service.h"
#include "zuvo_testing/src/in_memory_token_store.h"
#include "zuvo_testing/support/wait_for.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkReply>
#include <cstdio>
#include <qcoro/qcoronetworkreply.h>

namespace {

using namespace zuvo;

// Times the same small JSON GET over two client paths and prints their cost side by side. Both
// coroutines send one request at a time and throw on a failed answer, so a finished run holds only
// successes. main scripts the fake service, gives both sides one pinning object, warms both up
// untimed, then adds up each side's milliseconds over short alternating rounds. The final ratio
// divides the two sums.
constexpr int requests = 500;
constexpr int warmUp = 20;

QCoro::Task<> viaChain(api::HttpClient& client, int n) {
    for (int i = 0; i < n; ++i) {
        auto options = api::AuthInterceptor::secured();
        options->path = QStringLiteral("/v1/ping");
        options->query = "page=1";
        const auto response = co_await client.send(options);
        if (response.status != 200) {
            throw std::runtime_error("unexpected status");
        }
    }
}

// The coroutine keeps references to network and ssl across its suspensions, so both must outlive
// the task; url is copied into its frame.
QCoro::Task<> viaBare(QNetworkAccessManager& network, const QSslConfiguration& ssl, QUrl url,
                      int n) {
    for (int i = 0; i < n; ++i) {
        QNetworkRequest request(url);
        request.setSslConfiguration(ssl);
        request.setRawHeader("Accept", "application/json, application/problem+json");
        // The same token that main puts in the chain's store, so both sides send equal
        // credentials.
        request.setRawHeader("Authorization", "Bearer T1");
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        QNetworkReply* reply = network.get(request);
        co_await reply;
        // Read before deleteLater, since the reply must not be touched once the event loop may
        // have freed it.
        const bool ok = reply->error() == QNetworkReply::NoError;
        reply->readAll();
        reply->deleteLater();
        if (!ok) {
            throw std::runtime_error("bare request failed");
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::FakeService service;
    service.script("GET", "/api/v1/ping", testing::Answer::json(200, R"({"ok":true})"));
    const api::CertificatePinning pinning{{service.certificatePem()}};

    auto tokens =
        std::make_shared<testing::InMemoryTokenStore>(QStringLiteral("T1"), QStringLiteral("R1"));
    auto client = api::ZuvoApiClient::create(
        service.apiBaseUrl(), [] {}, pinning,
        [](QString) -> QCoro::Task<api::RefreshOutcome> {
            co_return api::RefreshOutcome::refused();
        },
        tokens);
    client->addInterceptor(
        std::make_shared<api::ConnectivityProbe>(std::make_shared<api::ConnectivityState>()));

    QNetworkAccessManager network;
    const QSslConfiguration ssl = pinning.buildContext();
    // The chain is given only the path and query, while the bare side needs the whole address. The
    // base path comes first, so the result matches the scripted /api/v1/ping.
    QUrl url = service.apiBaseUrl();
    url.setPath(url.path() + QStringLiteral("/v1/ping"));
    url.setQuery(QStringLiteral("page=1"));

    zuvo::testing::waitFor(viaBare(network, ssl, url, warmUp));
    zuvo::testing::waitFor(viaChain(*client, warmUp));

    // Interleaved rounds, alternating which side goes first, so that load on the machine
    // falls on both sides alike.
    constexpr int rounds = 10;
    double bareMs = 0;
    double chainMs = 0;
    QElapsedTimer timer;
    for (int round = 0; round < rounds; ++round) {
        for (int side = 0; side < 2; ++side) {
            // Round 0 starts with the bare side and round 1 with the chain, so each leads five of
            // the ten rounds. A turn sends 500 / 10 = 50 requests; requests must stay divisible by
            // rounds, or the averages below would divide by more than was sent.
            const bool bare = (round + side) % 2 == 0;
            timer.restart();
            if (bare) {
                zuvo::testing::waitFor(viaBare(network, ssl, url, requests / rounds));
                bareMs += double(timer.nsecsElapsed()) / 1e6;
            } else {
                zuvo::testing::waitFor(viaChain(*client, requests / rounds));
                chainMs += double(timer.nsecsElapsed()) / 1e6;
            }
        }
    }

    std::printf("bare QNetworkAccessManager: %d GETs in %.1f ms (%.3f ms each)\n", requests, bareMs,
                bareMs / requests);
    std::printf("full chain:                 %d GETs in %.1f ms (%.3f ms each)\n", requests,
                chainMs, chainMs / requests);
    // With 500 ms bare and 600 ms through the chain this prints 1.200 and +20.0%.
    std::printf("ratio chain/bare: %.3f (overhead %+.1f%%; no goal set)\n", chainMs / bareMs,
                (chainMs / bareMs - 1.0) * 100.0);
    return 0;
}
