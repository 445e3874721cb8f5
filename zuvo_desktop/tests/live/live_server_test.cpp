/*
 * Runs the WebSocket client against a live server that is really started, while a fake HTTP
 * service answers the authorisation requests. The client connects and gets a socket id, posts that
 * id with the channel name to the service, and the service's script asks the server object for the
 * matching signature; once the server accepts it, the channel counts as occupied. Tests wait for
 * that before they trigger events, since an event sent earlier would have no subscriber. The
 * script holds a plain pointer to the server, so replacing the server means installing the script
 * again.
 */
#include "zuvo_desktop/src/app/zuvo_config.h"
#include "zuvo_desktop/src/live/reverb_socket.h"
#include "zuvo_desktop/src/live/ticket_live_socket.h"
#include "zuvo_testing/src/fake_service_fixture.h"
#include "zuvo_testing/support/live_server.h"

#include <QJsonDocument>
#include <QSslCertificate>
#include <QTest>
#include <gtest/gtest.h>

namespace zuvo::desktop {
namespace {

using namespace std::chrono_literals;
using testing::Answer;
using testing::RecordedRequest;
namespace support = feature::support;

const LiveServer::App kApp{"app-1", "key-1", "secret-1"};

// Resolves any ticket to 42, which is where the channel name private-tickets.42 comes from.
QCoro::Task<std::optional<qint64>> ticket42(QString) {
    co_return 42;
}

class LiveServerTest : public testing::FakeServiceTest {
protected:
    void SetUp() override {
        // The access token "T" is the one expected later in the "Bearer T" header.
        tokens_ = std::make_shared<testing::InMemoryTokenStore>("T", "R");
        // The service signs what the server will check.
        service().script(
            "POST", "/broadcasting/auth",
            Answer::from([server = live.get()](const RecordedRequest& r) {
                // The signature belongs to one socket id and one channel, so both are read from
                // the request; a fixed answer would not fit the next connection.
                const auto body = QJsonDocument::fromJson(r.body).object();
                const QString auth = server->authFor(body.value("socket_id").toString(),
                                                     body.value("channel_name").toString());
                return Answer::json(200, QJsonDocument(QJsonObject{{"auth", auth}}).toJson());
            }));
    }

    // Reads the server's address when called, so tests start the server first. The authorising
    // callback keeps its own copy of `auth`, which lets it outlive this function.
    std::shared_ptr<ReverbSocket> socketFor(ReverbSocket::Schedule schedule = {}) {
        const BroadcastAuth auth(apiClient(),
                                 ZuvoConfig::broadcastAuthUrlOf(service().apiBaseUrl()));
        return std::make_shared<ReverbSocket>(
            live->baseUrl(), kApp.key,
            [auth](QString channel, QString socketId) { return auth.call(channel, socketId); },
            std::move(schedule));
    }

    QList<RecordedRequest> authorisations() {
        return service().requestsTo("POST", "/broadcasting/auth");
    }

    // Asks the server and not the client, so a true result means the subscription was accepted and
    // not merely sent. Gives false after five seconds.
    bool waitOccupied(const QString& channel, bool occupied = true) {
        return QTest::qWaitFor([&] { return live->occupied(channel) == occupied; }, 5000);
    }

    // Made together with the fixture, because SetUp already captures its address.
    std::unique_ptr<LiveServer> live = std::make_unique<LiveServer>(kApp);
};

TEST_F(LiveServerTest, AuthorisesTheTicketChannelAndDeliversItsEvents) {
    ASSERT_TRUE(live->start()) << live->error().toStdString();
    auto socket = socketFor();
    TicketLiveSocket tickets(socket, ticket42);
    QList<support::TicketLiveEvent> first;
    QList<support::TicketLiveEvent> second;
    auto a = tickets.watch("T-1", [&](const support::TicketLiveEvent& e) { first.append(e); });
    auto b = tickets.watch("T-1", [&](const support::TicketLiveEvent& e) { second.append(e); });
    ASSERT_TRUE(waitOccupied("private-tickets.42"));

    ASSERT_EQ(authorisations().size(), 1); // two listeners, one channel
    const auto request = authorisations()[0];
    const auto body = QJsonDocument::fromJson(request.body).object();
    EXPECT_EQ(body.value("channel_name"), "private-tickets.42");
    EXPECT_TRUE(
        QRegularExpression("^\\d+\\.\\d+$").match(body.value("socket_id").toString()).hasMatch());
    EXPECT_EQ(request.header("authorization"), QByteArray("Bearer T"));
    const auto key = request.header("idempotency-key");
    // A header that is missing and one that is empty both pass.
    EXPECT_TRUE(!key || key->isEmpty());

    ASSERT_TRUE(live->trigger("private-tickets.42", "ticket.status",
                              R"({"status":"pending","status_label":"در انتظار"})"));
    ASSERT_TRUE(live->trigger("private-tickets.42", "ticket.message", R"({"message":{
        "id": 9, "body": "پاسخ", "created_at": "2024-05-01T10:20:30Z", "sender_role": "staff",
        "sender_label": "پشتیبانی", "attachments": [{"id": 1, "name": "a.pdf"}]}})"));
    // Each listener gets both events, and the indexes below rely on their arriving in the order
    // they were triggered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.size() == 2 && second.size() == 2; }, 5000));
    const auto& status = std::get<support::TicketLiveStatus>(first[0]);
    EXPECT_EQ(status.status, domain::TicketStatus::inProgress);
    EXPECT_EQ(status.label, "در انتظار");
    const auto& message = std::get<support::TicketLiveMessage>(first[1]).message;
    EXPECT_EQ(message.id, 9);
    EXPECT_TRUE(message.isStaff);
    ASSERT_EQ(message.attachments.size(), 1);
    // The payload gives no size for the attachment, which reads as 0.
    EXPECT_EQ(message.attachments[0].sizeBytes, 0);

    a.reset();
    // Gives a wrongly closed connection time to show; one listener is still there, so the channel
    // has to stay.
    QTest::qWait(100);
    EXPECT_TRUE(live->occupied("private-tickets.42"));
    b.reset(); // the last listener: the connection closes (no unsubscribe is sent)
    EXPECT_TRUE(waitOccupied("private-tickets.42", false));
}

TEST_F(LiveServerTest, ReconnectsToARestartedServerAndAuthorisesAgain) {
    ASSERT_TRUE(live->start()) << live->error().toStdString();
    QList<std::chrono::milliseconds> delays;
    std::function<void()> pending;
    // Stands in for the reconnect timer: the delay is noted and the callback kept until the test
    // runs it, and the returned function cancels by emptying the slot. Both locals are declared
    // before the socket because its scheduler refers to them.
    auto socket = socketFor([&](std::chrono::milliseconds delay, std::function<void()> fire) {
        delays.append(delay);
        pending = std::move(fire);
        return std::function<void()>([&] { pending = {}; });
    });
    auto handle = socket->subscribe("private-tickets.42")->listen([](const ReverbEvent&) {});
    ASSERT_TRUE(waitOccupied("private-tickets.42"));
    const auto firstId =
        QJsonDocument::fromJson(authorisations()[0].body).object().value("socket_id");

    live->stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(pending); }, 5000));
    EXPECT_EQ(delays, (QList<std::chrono::milliseconds>{1s}));
    ASSERT_TRUE(live->restart()) << live->error().toStdString();
    // Empties the slot before the callback runs, so a retry scheduled during the call is not
    // wiped. This comes after the restart so that the retry finds a server.
    std::exchange(pending, {})();
    ASSERT_TRUE(waitOccupied("private-tickets.42"));
    ASSERT_EQ(authorisations().size(), 2);
    // The new connection has its own socket id, so the first signature could not have been used
    // again.
    EXPECT_NE(QJsonDocument::fromJson(authorisations()[1].body).object().value("socket_id"),
              firstId);
}

TEST_F(LiveServerTest, AnUnknownKeyEndsTheChannelWithTheServersErrorAndNoReconnect) {
    ASSERT_TRUE(live->start()) << live->error().toStdString();
    int reconnects = 0;
    ReverbSocket socket(
        live->baseUrl(), "no-such-key",
        [](QString, QString) -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; },
        [&](std::chrono::milliseconds, std::function<void()>) {
            ++reconnects;
            return std::function<void()>([] {});
        });
    QList<ReverbEvent> events;
    bool done = false;
    auto handle =
        socket.subscribe("private-tickets.42")
            ->listen([&](const ReverbEvent& e) { events.append(e); }, [&] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    ASSERT_FALSE(events.isEmpty());
    // How many errors arrive is left open, but each of them must carry the server's code.
    for (const auto& e : events) {
        EXPECT_TRUE(e.isError());
        EXPECT_EQ(e.data.value("code"), 4001);
    }
    // Time for a retry to be scheduled, if one were going to be.
    QTest::qWait(200);
    EXPECT_EQ(reconnects, 0);
}

TEST_F(LiveServerTest, ARefusedSubscriptionReachesTheChannelsListener) {
    ASSERT_TRUE(live->start()) << live->error().toStdString();
    // The service itself answers 200, so the 401 seen below comes from the server when it checks
    // this signature.
    service().script("POST", "/broadcasting/auth",
                     Answer::json(200, R"({"auth":"key-1:0000000000000000"})"));
    auto socket = socketFor();
    QList<ReverbEvent> events;
    auto handle = socket->subscribe("private-tickets.42")->listen([&](const ReverbEvent& e) {
        events.append(e);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !events.isEmpty(); }, 5000));
    EXPECT_TRUE(events[0].isError());
    EXPECT_EQ(events[0].data.value("status"), 401);
    EXPECT_FALSE(live->occupied("private-tickets.42"));
}

TEST_F(LiveServerTest, ConnectsOverTlsWithTheDefaultTrust) {
    const auto& certificate = service().certificate();
    auto trust = QSslConfiguration::defaultConfiguration();
    // Copied before the certificate is added. The default configuration belongs to the whole
    // process, so the last line puts this copy back for the tests that follow.
    const auto previous = trust;
    trust.addCaCertificates(QSslCertificate::fromPath(certificate.certificatePath));
    // The client is given no TLS settings of its own, so its trust in the certificate has to come
    // from this default.
    QSslConfiguration::setDefaultConfiguration(trust);
    live = std::make_unique<LiveServer>(
        kApp, LiveServer::Tls{certificate.certificatePath, certificate.keyPath, trust});
    SetUp(); // the service's script points at the new server
    ASSERT_TRUE(live->start()) << live->error().toStdString();
    EXPECT_EQ(live->baseUrl().scheme(), "wss");

    auto socket = socketFor();
    QList<ReverbEvent> events;
    auto handle = socket->subscribe("private-tickets.42")->listen([&](const ReverbEvent& e) {
        events.append(e);
    });
    ASSERT_TRUE(waitOccupied("private-tickets.42"));
    ASSERT_TRUE(live->trigger("private-tickets.42", "ticket.status", R"({"status":"closed"})"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() == 1; }, 5000));
    EXPECT_EQ(events[0].data.value("status"), "closed");
    QSslConfiguration::setDefaultConfiguration(previous);
}

} // namespace
} // namespace zuvo::desktop
