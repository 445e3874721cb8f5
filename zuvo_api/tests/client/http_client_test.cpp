#include "client_test_support.h"

#include "zuvo_api/src/client/error_mapper.h"
#include "zuvo_api/src/client/zuvo_api_client.h"
#include "zuvo_testing/src/dropping_listener.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace zuvo::api::test {
namespace {

using testing::FakeServiceTest;
using testing::TestCertificate;

class HttpClientTest : public FakeServiceTest {};

quint16 closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

TEST_F(HttpClientTest, PinnedToTheServiceCertificateAnswersAndAppendsPathsToTheBase) {
    service().script("GET", "/api/v1/orders", Answer::json(200, R"({"data":[]})"));
    auto client = apiClient();
    auto options = RequestOptions::make("GET", "/v1/orders");
    options->query = "q&category=design&kind%5B%5D=a+b&when=2025-03-20%2020:30:00.000Z";

    Outcome out = sendNow(*client, options);

    ASSERT_TRUE(out.ok()) << out.error->message().toStdString();
    EXPECT_EQ(out.response->status, 200);
    EXPECT_EQ(out.response->body, R"({"data":[]})");
    EXPECT_EQ(out.response->request, options);
    const auto received = service().requestsTo("GET", "/api/v1/orders");
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].rawQuery,
              "q&category=design&kind%5B%5D=a+b&when=2025-03-20%2020:30:00.000Z");
    EXPECT_EQ(received[0].header("accept"), "application/json, application/problem+json");
}

TEST_F(HttpClientTest, PinnedToAnotherCertificateIsRefusedBeforeAnythingIsSent) {
    auto client = std::make_shared<HttpClient>(ZuvoApiClient::baseOptions(service().apiBaseUrl()));
    CertificatePinning{{TestCertificate::other().pem}}.applyTo(*client);

    Outcome out = sendNow(*client, RequestOptions::make("GET", "/v1/ping"));

    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error->kind(), TransportErrorKind::badCertificate);
    EXPECT_TRUE(service().requests().isEmpty());
}

TEST(HttpClientPinning, PinnedCertificateForAnotherHostNameIsRefused) {
    QTemporaryDir dir;
    const auto elsewhere = TestCertificate::generate(dir.path(), QStringLiteral("elsewhere"),
                                                     QStringLiteral("DNS:elsewhere.example"));
    testing::FakeService service(elsewhere);
    auto client = std::make_shared<HttpClient>(ZuvoApiClient::baseOptions(service.apiBaseUrl()));
    CertificatePinning{{elsewhere.pem}}.applyTo(*client);

    Outcome out = sendNow(*client, RequestOptions::make("GET", "/v1/ping"));

    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error->kind(), TransportErrorKind::badCertificate);
    EXPECT_TRUE(service.requests().isEmpty());
}

TEST_F(HttpClientTest, WithoutPinsTheSystemRootsDoNotKnowTheTestCertificate) {
    CertificatePinning none;
    EXPECT_FALSE(none.isEnabled());
    auto client = std::make_shared<HttpClient>(ZuvoApiClient::baseOptions(service().apiBaseUrl()));
    none.applyTo(*client);
    EXPECT_FALSE(client->sslConfiguration().has_value());

    Outcome out = sendNow(*client, RequestOptions::make("GET", "/v1/ping"));
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error->kind(), TransportErrorKind::badCertificate);
}

TEST_F(HttpClientTest, PinningTrustsExactlyThePins) {
    const QSslConfiguration context = pinning().buildContext();
    ASSERT_EQ(context.caCertificates().size(), 1);
    EXPECT_EQ(context.caCertificates()[0].toPem(), service().certificatePem().toUtf8());
    EXPECT_EQ(context.peerVerifyMode(), QSslSocket::VerifyPeer);
    EXPECT_THROW((CertificatePinning{{QStringLiteral("not a certificate")}}.buildContext()),
                 std::invalid_argument);
}

TEST_F(HttpClientTest, ClosedPortIsAConnectionError) {
    auto client = std::make_shared<HttpClient>(ZuvoApiClient::baseOptions(
        QUrl(QStringLiteral("https://127.0.0.1:%1/api").arg(closedPort()))));
    pinning().applyTo(*client);

    Outcome out = sendNow(*client, RequestOptions::make("GET", "/v1/ping"));
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error->kind(), TransportErrorKind::connectionError);
}

TEST_F(HttpClientTest, SilentServerIsAReceiveTimeout) {
    service().script("GET", "/api/v1/slow", Answer::silent(ms(3000)));
    auto client = bareClient(Timeouts{ms(2000), ms(2000), ms(200)});

    Outcome out = sendNow(*client, RequestOptions::make("GET", "/v1/slow"));
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error->kind(), TransportErrorKind::receiveTimeout);
}

// A byte now and then never lets the silence rule fire: the answer's own deadline ends it.
TEST_F(HttpClientTest, AnAnswerTricklingInEndsAtItsDeadline) {
    testing::DroppingListener slow(0);
    slow.trickle({"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 40\r\n\r\n",
                  " ", ms(100), 40});
    auto client = std::make_shared<HttpClient>(ZuvoApiClient::baseOptions(
        slow.apiBaseUrl(), Timeouts{ms(2000), ms(2000), ms(500), ms(1500)}));
    pinning().applyTo(*client);

    Outcome out = sendNow(*client, RequestOptions::make("GET", "/v1/dashboard"));
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error->kind(), TransportErrorKind::receiveTimeout);
    EXPECT_LT(slow.piecesSent(), 40);
}

// An answer too long to hold, declared or counted as it comes, fails at once and is not sent
// again.
TEST_F(HttpClientTest, AnAnswerTooLongToHoldFailsWithoutARetry) {
    const QByteArray piece(64 * 1024, 'x');
    const testing::DroppingListener::Trickle cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2147483648\r\n\r\n",
         "x", ms(50), -1},
        {"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n",
         "10000\r\n" + piece + "\r\n", ms(0), -1},
        {"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n", piece,
         ms(0), -1},
        {"HTTP/1.1 500 Server Error\r\nConnection: close\r\n\r\n", piece, ms(0), -1},
    };
    for (const auto& answer : cases) {
        SCOPED_TRACE(answer.head.left(answer.head.indexOf("\r\n\r\n")).toStdString());
        testing::DroppingListener endless(0);
        endless.trickle(answer);
        auto client = ZuvoApiClient::create(
            endless.apiBaseUrl(), [] {}, pinning(),
            [](QString) -> QCoro::Task<RefreshOutcome> { co_return RefreshOutcome::refused(); },
            tokens());

        Outcome out = sendNow(*client, RequestOptions::make("GET", "/v1/dashboard"));
        ASSERT_FALSE(out.ok());
        EXPECT_EQ(out.error->kind(), TransportErrorKind::unknown);
        EXPECT_EQ(ErrorMapper::map(std::make_exception_ptr(*out.error))->kind(),
                  QStringLiteral("unknown"));
        EXPECT_EQ(endless.requests().size(), 1);
        // Stopped near the limit, not read to the end of what was sent.
        EXPECT_LT(endless.piecesSent() * qint64(answer.piece.size()), 3 * kMaxAnswerBytes);
    }
}

TEST_F(HttpClientTest, PeerThatNeverFinishesTheHandshakeIsAConnectionTimeout) {
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost, 0));
    auto client = std::make_shared<HttpClient>(ZuvoApiClient::baseOptions(
        QUrl(QStringLiteral("https://127.0.0.1:%1/api").arg(mute.serverPort())),
        Timeouts{ms(200), ms(2000), ms(2000)}));
    pinning().applyTo(*client);

    Outcome out = sendNow(*client, RequestOptions::make("GET", "/v1/ping"));
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error->kind(), TransportErrorKind::connectionTimeout);
}

TEST_F(HttpClientTest, WaitingForAFreeConnectionIsNotAConnectionTimeout) {
    Answer slow = Answer::json(200, "{}");
    slow.delay = ms(4000);
    service().script("GET", "/api/v1/slow", slow);
    // The connect limit leaves a loaded machine room for real handshakes, and is still shorter
    // than the wait behind the slow answers.
    auto client = bareClient(Timeouts{ms(2500), ms(9000), ms(9000)});

    // More than the manager's connections per host: the last ones queue behind the slow ones.
    std::vector<QCoro::Task<HttpResponse>> tasks;
    for (int i = 0; i < 8; ++i) {
        tasks.push_back(client->send(RequestOptions::make("GET", "/v1/slow")));
    }
    for (const Outcome& out : sendAll(std::move(tasks))) {
        EXPECT_TRUE(out.ok()) << out.error->message().toStdString();
    }
}

TEST_F(HttpClientTest, NotFoundIsABadResponseCarryingTheAnswer) {
    service().script("GET", "/api/v1/missing", Answer::problem(404, "not_found", "گم شد"));
    auto client = apiClient();

    Outcome out = sendNow(*client, RequestOptions::make("GET", "/v1/missing"));
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error->kind(), TransportErrorKind::badResponse);
    EXPECT_EQ(out.error->status(), 404);
    EXPECT_THAT(out.error->response()->body.toStdString(), ::testing::HasSubstr("not_found"));
    ASSERT_TRUE(out.error->request());
    EXPECT_EQ(out.error->request()->path, QStringLiteral("/v1/missing"));
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyOnTheSameOrigin) {
    service().script(
        "GET", "/api/v1/old",
        Answer::json(302, "", {{"Location", service().apiBaseUrl().toEncoded() + "/v1/new"}}));
    service().script("GET", "/api/v1/new", Answer::json(200, "{}"));
    const QByteArray elsewhere =
        QStringLiteral("https://localhost:%1/api/v1/new").arg(service().port()).toUtf8();
    service().script("GET", "/api/v1/away", Answer::json(302, "", {{"Location", elsewhere}}));
    tokens_ =
        std::make_shared<testing::InMemoryTokenStore>(QStringLiteral("T1"), QStringLiteral("R1"));
    auto client = apiClient();

    Outcome same = sendNow(*client, protectedGet("/v1/old"));
    ASSERT_TRUE(same.ok());
    EXPECT_TRUE(same.response->isRedirect());
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/new")[0].header("authorization"), "Bearer T1");

    service().clearRequests();
    Outcome away = sendNow(*client, protectedGet("/v1/away"));
    ASSERT_FALSE(away.ok());
    EXPECT_EQ(away.error->kind(), TransportErrorKind::badResponse);
    EXPECT_EQ(away.error->status(), 302);
    EXPECT_EQ(service().requests().size(), 1);
}

TEST_F(HttpClientTest, DownloadWritesTheFileWithProgress) {
    const QByteArray payload(1 << 20, 'z');
    service().script("GET", "/api/v1/file", Answer::json(200, payload));
    auto client = apiClient();
    QTemporaryDir dir;
    // Missing folders on the way are made.
    const QString path = dir.filePath(QStringLiteral("lessons/7/lesson.bin"));
    qint64 lastDone = 0;

    auto task = client->download(RequestOptions::make("GET", "/v1/file"), path,
                                 [&](qint64 done, qint64) { lastDone = done; });
    Outcome out = zuvo::testing::waitFor(outcomeOf(std::move(task)));

    ASSERT_TRUE(out.ok());
    EXPECT_TRUE(out.response->body.isEmpty());
    EXPECT_EQ(lastDone, payload.size());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), payload);
}

TEST_F(HttpClientTest, FailedOrCancelledDownloadLeavesNoFile) {
    service().script("GET", "/api/v1/gone", Answer::problem(404, "not_found"));
    // Random bytes: a compressible body this size would trip Qt's decompression-bomb check.
    QByteArray big(16 << 20, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(big.data()), big.size() / 4);
    Answer bigFile = Answer::json(200, big);
    bigFile.contentType = "application/octet-stream";
    service().script("GET", "/api/v1/big", bigFile);
    auto client = apiClient();
    QTemporaryDir dir;

    const QString missing = dir.filePath(QStringLiteral("missing.bin"));
    Outcome notFound = zuvo::testing::waitFor(
        outcomeOf(client->download(RequestOptions::make("GET", "/v1/gone"), missing)));
    ASSERT_FALSE(notFound.ok());
    EXPECT_EQ(notFound.error->status(), 404);
    EXPECT_THAT(notFound.error->response()->body.toStdString(), ::testing::HasSubstr("not_found"));
    EXPECT_FALSE(QFile::exists(missing));

    // A file already at the target survives a failed download untouched.
    const QString kept = dir.filePath(QStringLiteral("kept.bin"));
    {
        QFile f(kept);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old copy");
    }
    Outcome refused = zuvo::testing::waitFor(
        outcomeOf(client->download(RequestOptions::make("GET", "/v1/gone"), kept)));
    ASSERT_FALSE(refused.ok());
    QFile keptFile(kept);
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptFile.readAll(), "old copy");

    const QString partial = dir.filePath(QStringLiteral("partial.bin"));
    auto options = RequestOptions::make("GET", "/v1/big");
    options->cancelToken = std::make_shared<CancelToken>();
    bool sawProgress = false;
    Outcome cancelled = zuvo::testing::waitFor(
        outcomeOf(client->download(options, partial, [&](qint64 done, qint64 total) {
            if (done > 0 && (total < 0 || done < total)) {
                sawProgress = true;
                options->cancelToken->cancel();
            }
        })));
    ASSERT_FALSE(cancelled.ok());
    EXPECT_TRUE(sawProgress) << cancelled.error->message().toStdString();
    EXPECT_EQ(cancelled.error->kind(), TransportErrorKind::cancel);
    EXPECT_FALSE(QFile::exists(partial));
}

TEST_F(HttpClientTest, MultipartBodyIsResentWholeOnRetry) {
    service().scriptSequence("POST", "/api/v1/tickets",
                             {Answer::json(503, "{}"), Answer::json(201, R"({"id":1})")});
    auto client = apiClient();
    auto options = RequestOptions::make("POST", "/v1/tickets");
    options->setMultipart({{"subject", "سلام", std::nullopt, {}},
                           {"attachments[]", QByteArray("\x00\x01png", 5),
                            QStringLiteral("a \"b\".png"), "image/png"},
                           {"attachments[]", "x", QStringLiteral("c\\"), {}}});

    Outcome out = sendNow(*client, options);

    ASSERT_TRUE(out.ok());
    const auto sent = service().requestsTo("POST", "/api/v1/tickets");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].body, sent[1].body);
    EXPECT_EQ(sent[0].header("content-type"), *options->contentType);
    EXPECT_THAT(sent[0].body.toStdString(),
                ::testing::HasSubstr("name=\"attachments[]\"; filename=\"a %22b%22.png\""));
    // A trailing backslash cannot escape the closing quote.
    EXPECT_THAT(sent[0].body.toStdString(), ::testing::HasSubstr("filename=\"c%5C\"\r\n"));
    EXPECT_THAT(sent[0].body.toStdString(), ::testing::HasSubstr("\r\n\r\nسلام\r\n"));
}

TEST_F(HttpClientTest, CancelledRequestFailsWithTheCancelKind) {
    service().script("GET", "/api/v1/slow", Answer::silent(ms(2000)));
    auto client = apiClient();
    auto options = RequestOptions::make("GET", "/v1/slow");
    options->cancelToken = std::make_shared<CancelToken>();
    // Cancel once the service holds the request, however long the handshake took.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!service().requestsTo("GET", "/api/v1/slow").isEmpty()) {
            watch.stop();
            options->cancelToken->cancel();
        }
    });
    watch.start(5);

    Outcome out = sendNow(*client, options);
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error->kind(), TransportErrorKind::cancel);
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/slow").size(), 1);
}

// A scripted interceptor for the chain's own rules.
class StepInterceptor : public Interceptor {
public:
    std::function<Step()> onRequestStep = [] { return Step::next(); };
    std::function<Step(const TransportError&)> onErrorStep = [](auto&) { return Step::next(); };
    QStringList* log = nullptr;
    QString name;
    QCoro::Task<Step> onRequest(RequestOptionsPtr) override {
        log->append(name + QStringLiteral(":request"));
        co_return onRequestStep();
    }
    QCoro::Task<Step> onResponse(RequestOptionsPtr, HttpResponse) override {
        log->append(name + QStringLiteral(":response"));
        co_return Step::next();
    }
    QCoro::Task<Step> onError(RequestOptionsPtr, TransportError e) override {
        log->append(name + QStringLiteral(":error"));
        co_return onErrorStep(e);
    }
};

TEST_F(HttpClientTest, InterceptorsRunInListOrderAndCanResolveOrReject) {
    service().script("GET", "/api/v1/missing", Answer::problem(404, "not_found"));
    service().script("GET", "/api/v1/ok", Answer::json(200, "{}"));
    QStringList log;
    auto a = std::make_shared<StepInterceptor>();
    auto b = std::make_shared<StepInterceptor>();
    auto c = std::make_shared<StepInterceptor>();
    a->name = "a", b->name = "b", c->name = "c";
    a->log = b->log = c->log = &log;
    auto client = bareClient();
    client->addInterceptor(a);
    client->addInterceptor(b);
    client->addInterceptor(c);

    ASSERT_TRUE(sendNow(*client, RequestOptions::make("GET", "/v1/ok")).ok());
    EXPECT_EQ(log, QStringList({"a:request", "b:request", "c:request", "a:response", "b:response",
                                "c:response"}));

    log.clear();
    HttpResponse canned;
    canned.status = 299;
    b->onErrorStep = [&](auto&) { return Step::resolve(canned); };
    Outcome resolved = sendNow(*client, RequestOptions::make("GET", "/v1/missing"));
    ASSERT_TRUE(resolved.ok());
    EXPECT_EQ(resolved.response->status, 299);
    EXPECT_EQ(log, QStringList({"a:request", "b:request", "c:request", "a:error", "b:error"}));

    log.clear();
    service().clearRequests();
    a->onRequestStep = [] {
        return Step::reject(TransportError(TransportErrorKind::unknown, "refused here"));
    };
    Outcome rejected = sendNow(*client, RequestOptions::make("GET", "/v1/ok"));
    ASSERT_FALSE(rejected.ok());
    EXPECT_EQ(rejected.error->message(), "refused here");
    EXPECT_EQ(log, QStringList({"a:request"}));
    EXPECT_TRUE(service().requests().isEmpty());
}

TEST(HttpClientUrls, PathsAreAppendedAndAbsoluteUrlsKept) {
    HttpClient client(ZuvoApiClient::baseOptions(QUrl("https://host.example/api")));
    auto options = RequestOptions::make("GET", "/v1/orders");
    EXPECT_EQ(client.urlFor(*options).toString(), "https://host.example/api/v1/orders");
    options->path = "/v1/lessons/a%2Fb%20c/notes";
    options->query = "page=2";
    EXPECT_EQ(client.urlFor(*options).toEncoded(),
              "https://host.example/api/v1/lessons/a%2Fb%20c/notes?page=2");
    options->path = "https://cdn.example/x.ts";
    options->query.clear();
    EXPECT_EQ(client.urlFor(*options).toString(), "https://cdn.example/x.ts");
    EXPECT_EQ(client.origin().toString(), "https://host.example");
}

} // namespace
} // namespace zuvo::api::test
