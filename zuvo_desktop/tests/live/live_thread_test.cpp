// A ticket's thread over the real live socket: a message pushed on its channel is a bubble
// before the quiet refresh reads the thread again.

#include "zuvo_data/src/support/api_support_repository.h"
#include "zuvo_desktop/src/app/zuvo_config.h"
#include "zuvo_desktop/src/live/reverb_socket.h"
#include "zuvo_desktop/src/live/ticket_live_socket.h"
#include "zuvo_feature_support/src/support_rows.h"
#include "zuvo_testing/src/fake_service_fixture.h"
#include "zuvo_testing/support/live_server.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <gtest/gtest.h>

namespace zuvo::desktop {
namespace {

using testing::Answer;
using testing::RecordedRequest;
namespace support = feature::support;

// The server is built with the whole record while the socket is given only the key, so a signature
// for a private channel has to come from the auth endpoint scripted in SetUp.
const LiveServer::App kTicketApp{"app-2", "key-2", "secret-2"};

// The test's resolver: only TK-1042 has a channel.
QCoro::Task<std::optional<qint64>> channelOf(QString number) {
    co_return number == QStringLiteral("TK-1042") ? std::optional<qint64>(1042) : std::nullopt;
}

class LiveThreadTest : public testing::FakeServiceTest {
protected:
    // `live` is built with the fixture, before SetUp runs, so the raw pointer captured here
    // already points at the server, though it starts listening only in the test.
    void SetUp() override {
        tokens_ = std::make_shared<testing::InMemoryTokenStore>("T", "R");
        service().script(
            "POST", "/broadcasting/auth",
            Answer::from([server = live.get()](const RecordedRequest& r) {
                // A signature covers the socket id, which exists only once the client has
                // connected, so the answer is worked out from each request's body instead of being
                // scripted as fixed text.
                const auto body = QJsonDocument::fromJson(r.body).object();
                const QString auth = server->authFor(body.value("socket_id").toString(),
                                                     body.value("channel_name").toString());
                return Answer::json(200, QJsonDocument(QJsonObject{{"auth", auth}}).toJson());
            }));
    }

    std::unique_ptr<LiveServer> live = std::make_unique<LiveServer>(kTicketApp);
};

TEST_F(LiveThreadTest, ATicketMessageIsABubbleBeforeAnyRefresh) {
    // Started before the socket is built, because the socket takes the server's base URL.
    ASSERT_TRUE(live->start()) << live->error().toStdString();
    const BroadcastAuth auth(apiClient(), ZuvoConfig::broadcastAuthUrlOf(service().apiBaseUrl()));
    auto socket = std::make_shared<ReverbSocket>(
        live->baseUrl(), kTicketApp.key,
        [auth](QString channel, QString socketId) { return auth.call(channel, socketId); });
    auto tickets = std::make_shared<TicketLiveSocket>(socket, channelOf);
    state::ProviderContainer container(std::vector<state::Override>{
        support::supportRepositoryProvider.overrideWithValue(
            std::make_shared<data::ApiSupportRepository>(api::TicketApi(apiClient()))),
        support::ticketLiveUpdatesProvider.overrideWithValue(support::TicketLiveUpdates(
            [tickets](QString reference, support::TicketLiveListener listener) {
                return tickets->watch(std::move(reference), std::move(listener));
            }))});

    // Holds a subscription on the thread for the whole test. The callback is empty since the
    // checks read the state directly.
    auto watching =
        container.listen(support::threadProvider(QStringLiteral("TK-1042")), [](const auto&) {});
    auto thread = container.read(support::threadProvider(QStringLiteral("TK-1042")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return thread->state().thread.has_value(); }, 5000));
    // An event triggered before the client has joined the channel would reach nobody, so the test
    // waits for the subscription as well as for the loaded thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return live->occupied("private-tickets.1042"); }, 5000));
    // Builds the rows afresh from the current state on each call, so the same lambda serves the
    // list before the event, the wait and the final check.
    const auto bubbles = [&] {
        QList<qint64> ids;
        for (const auto& m : support::ticketMessageRows(&thread->state())) {
            ids << m.messageId;
        }
        return ids;
    };
    const QList<qint64> before = bubbles();
    // If 9 were already in the thread, the wait after the trigger would pass without any event.
    ASSERT_FALSE(before.contains(9));

    ASSERT_TRUE(live->trigger("private-tickets.1042", "ticket.message", R"({"message":{
        "id": 9, "body": "لطفاً نسخهٔ تازه را نصب کنید.", "created_at": "2025-04-01T12:00:00Z",
        "sender_role": "staff", "sender_label": "پشتیبانی", "attachments": []}})"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bubbles().contains(9); }, 5000));
    // The new bubble goes last and the earlier ones keep their order. Together with the single GET
    // below, this shows that the row came from the event's payload and not from a second read.
    EXPECT_EQ(bubbles(), before + QList<qint64>{9});
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/tickets/TK-1042").size(), 1)
        << "the thread was read once, before the event";

    // Leaving the ticket leaves its channel.
    thread.reset();
    // The controller reference and the subscription are both given up before the wait. The server
    // learns of the leave over the socket, so the channel empties a little later.
    watching.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !live->occupied("private-tickets.1042"); }, 5000));
}

} // namespace
} // namespace zuvo::desktop
