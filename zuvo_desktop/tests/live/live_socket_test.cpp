/*
 * Puts the socket client in front of a scripted WebSocket server whose part the test plays frame
 * by frame, then checks how raw events become ticket events and how the providers wire the pieces.
 * Listening opens a connection, `establish` gives it a socket id, the authoriser answers for that
 * id, and a subscribe frame reaches the peer. Reconnects are fired by hand and authorisations can
 * be held at a gate, while the ping and establish timeouts are real but shortened. Many tests send
 * a last, harmless frame as a marker, because its effect shows that the frames before it were
 * handled.
 */
#include "zuvo_desktop/src/live/live_providers.h"
#include "zuvo_desktop/src/live/reverb_socket.h"
#include "zuvo_desktop/src/live/ticket_live_socket.h"
#include "zuvo_desktop/src/providers/core_providers.h"
#include "zuvo_desktop/tests/live/scripted_server.h"

#include "zuvo_testing/support/wait_for.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>
#include <qcoro/qcorotimer.h>

namespace zuvo::desktop {
namespace {

using namespace std::chrono_literals;
namespace support = feature::support;

// The reconnect timer, fired by the test.
struct ManualTimer {
    // Every delay asked for, in order. Firing or cancelling removes nothing, so tests compare the
    // whole history of the back-off.
    QList<std::chrono::milliseconds> delays;
    // Holds a callback while a reconnect is waiting and is empty otherwise, so tests use its truth
    // value as "a retry is scheduled". There is one slot: a second request replaces the first.
    std::function<void()> pending;

    // Both returned functions refer back to this object, so it must outlive the socket that uses
    // them and must not be moved.
    ReverbSocket::Schedule schedule() {
        return [this](std::chrono::milliseconds delay, std::function<void()> fire) {
            delays.append(delay);
            pending = std::move(fire);
            return std::function<void()>([this] { pending = {}; });
        };
    }
    // Empties the slot first, so a retry scheduled from inside the callback survives. With nothing
    // pending the call throws std::bad_function_call, which is why tests wait for `pending` before
    // they fire.
    void fire() { std::exchange(pending, {})(); }
};

// Authorisations that answer when the test opens their gate.
struct Authoriser {
    // Filled before any gate is reached, so its size counts the requests and not the answers.
    QStringList socketIds;
    // In the order of the requests, and filled only while `immediate` is false.
    QList<std::shared_ptr<QTimer>> gates;
    bool immediate = true;

    // `immediate` is read at each request, so a test may change it between connections. After the
    // gate the coroutine uses only `socketId`, which it holds by value.
    ReverbSocket::Authorize function() {
        return [this](QString, QString socketId) -> QCoro::Task<std::optional<QString>> {
            socketIds.append(socketId);
            if (!immediate) {
                auto gate = std::make_shared<QTimer>();
                gate->setSingleShot(true);
                // An hour outlasts the test, so in practice the gate opens when `open` restarts
                // this timer.
                gate->start(1h);
                gates.append(gate);
                co_await *gate;
            }
            co_return QStringLiteral("auth-") + socketId;
        };
    }
    // Restarts the timer with 0 ms, so the waiting coroutine goes on from the event loop and not
    // inside this call; the test has to let the loop run afterwards.
    void open(int i) { gates[i]->start(0); }
};

// Looks through the peer's frames anew at each call, so a wait that calls it repeatedly sees what
// has arrived since.
QList<QJsonObject> framesOf(const ScriptedServer::Peer& peer, const QString& event) {
    QList<QJsonObject> list;
    for (const auto& f : peer.frames()) {
        if (f.value("event").toString() == event) {
            list.append(f);
        }
    }
    return list;
}

TEST(ReverbSocketEndpoint, KeepsOneSlashBeforeAppAndSetsTheQuery) {
    // With or without the closing slash the address must be the same. Nothing listens here, so no
    // connection is needed.
    for (const char* base : {"wss://h/", "wss://h"}) {
        ReverbSocket socket(QUrl(base), "k", {});
        EXPECT_EQ(socket.endpoint().toString(),
                  "wss://h/app/k?protocol=7&client=zuvo-desktop&version=1.0.0")
            << base;
    }
}

class ReverbSocketTest : public ::testing::Test {
protected:
    // Left to each test, so that timeouts and gates can be set before anything connects. The
    // socket refers to `auth` and `timer`, and as a local of the test it is destroyed before these
    // members.
    std::unique_ptr<ReverbSocket> make() {
        return std::make_unique<ReverbSocket>(server.url(), "key", auth.function(),
                                              timer.schedule());
    }
    ScriptedServer server;
    ManualTimer timer;
    Authoriser auth;
};

TEST_F(ReverbSocketTest, AnswersPingsDeliversEventsAndIgnoresMalformedFrames) {
    auto socket = make();
    QList<ReverbEvent> events;
    auto handle =
        socket->subscribe("private-a")->listen([&](const ReverbEvent& e) { events.append(e); });
    ASSERT_TRUE(server.waitForPeers(1));
    auto& peer = *server.peers[0];
    EXPECT_EQ(peer.path, "/app/key?protocol=7&client=zuvo-desktop&version=1.0.0");
    peer.establish("1.1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !framesOf(peer, "pusher:subscribe").isEmpty(); }));
    // The authoriser answers "auth-" plus the id it was given, so this value ties the signature to
    // the id from `establish`.
    EXPECT_EQ(framesOf(peer, "pusher:subscribe")[0].value("data").toObject(),
              (QJsonObject{{"channel", "private-a"}, {"auth", "auth-1.1"}}));

    // None of the next six frames may reach the listener: a binary one, text that is not JSON,
    // JSON that is not an object, an event name that is not a string, the protocol's own
    // confirmation, and an event for another channel.
    peer.socket->sendBinaryMessage(R"({"event":"x","channel":"private-a","data":{}})");
    peer.socket->sendTextMessage("not json");
    peer.socket->sendTextMessage("[1]");
    peer.socket->sendTextMessage(R"({"event":5,"channel":"private-a"})");
    peer.socket->sendTextMessage(
        R"({"event":"pusher_internal:subscription_succeeded","channel":"private-a"})");
    peer.sendJson({{"event", "other.channel"}, {"channel", "private-b"}, {"data", "{}"}});
    // `data` may be an object or JSON text. Text that holds an array still delivers the event, but
    // with empty data.
    peer.sendJson({{"event", "as.array"}, {"channel", "private-a"}, {"data", "[1,2]"}});
    peer.sendJson(
        {{"event", "as.object"}, {"channel", "private-a"}, {"data", QJsonObject{{"n", 1}}}});
    peer.sendJson({{"event", "as.text"}, {"channel", "private-a"}, {"data", R"({"n":2})"}});
    // Sent last as a marker: once the pong is back, the frames before it have been handled and the
    // count of events is final.
    peer.sendJson({{"event", "pusher:ping"}, {"data", QJsonObject{}}});

    ASSERT_TRUE(QTest::qWaitFor([&] { return !framesOf(peer, "pusher:pong").isEmpty(); }));
    EXPECT_EQ(framesOf(peer, "pusher:pong")[0],
              (QJsonObject{{"event", "pusher:pong"}, {"data", QJsonObject{}}}));
    ASSERT_EQ(events.size(), 3);
    EXPECT_EQ(events[0].event, "as.array");
    EXPECT_TRUE(events[0].data.isEmpty());
    EXPECT_EQ(events[1].data, (QJsonObject{{"n", 1}}));
    EXPECT_EQ(events[2].data, (QJsonObject{{"n", 2}}));
    EXPECT_TRUE(peer.open);
    // Still the first connection, so the malformed frames caused no reconnect.
    EXPECT_EQ(server.peers.size(), 1);
    EXPECT_EQ(peer.frames().size(), 2); // the subscribe and the pong, nothing else
}

TEST_F(ReverbSocketTest, BacksOffUntilAConnectionIsEstablished) {
    auto socket = make();
    auto handle = socket->subscribe("private-a")->listen([](const ReverbEvent&) {});
    // Each connection is dropped before it is established, so the delay doubles from 1 s; after 16
    // s the next would be 32 s and is cut to 30 s. Closed peers stay in the list, which puts
    // attempt n at index n.
    for (int drop = 0; drop < 6; ++drop) {
        ASSERT_TRUE(server.waitForPeers(drop + 1));
        server.peers[drop]->socket->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return bool(timer.pending); }));
        timer.fire();
    }
    EXPECT_EQ(timer.delays, (QList<std::chrono::milliseconds>{1s, 2s, 4s, 8s, 16s, 30s}));

    ASSERT_TRUE(server.waitForPeers(7));
    server.peers[6]->establish("7.7");
    // An authorisation request shows that the client has taken in the establishing frame. Closing
    // sooner could count as one more failed attempt, with a delay of 30 s instead of 1 s.
    ASSERT_TRUE(QTest::qWaitFor([&] { return auth.socketIds.size() == 1; }));
    server.peers[6]->socket->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return timer.delays.size() == 7; }));
    EXPECT_EQ(timer.delays.last(), 1s);
    // A high attempt number has to stay at the cap and not overflow the doubling.
    EXPECT_EQ(ReverbSocket::delayFor(40), 30s);
}

TEST_F(ReverbSocketTest, ErrorFramesReachTheListenersOfTheirChannel) {
    auto socket = make();
    QList<ReverbEvent> a;
    QList<ReverbEvent> b;
    auto ha = socket->subscribe("private-a")->listen([&](const ReverbEvent& e) { a.append(e); });
    auto hb = socket->subscribe("private-b")->listen([&](const ReverbEvent& e) { b.append(e); });
    ASSERT_TRUE(server.waitForPeers(1));
    auto& peer = *server.peers[0];
    peer.establish("1.1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return framesOf(peer, "pusher:subscribe").size() == 2; }));

    // This error names no channel and so goes to the listeners of both; the next two name one
    // channel each, with their data once as JSON text and once as an object.
    peer.sendJson({{"event", "pusher:error"}, {"data", QJsonObject{{"code", 4301}}}});
    peer.sendJson({{"event", "pusher:subscription_error"},
                   {"channel", "private-b"},
                   {"data", R"({"type":"AuthError","status":401})"}});
    peer.sendJson({{"event", "pusher_internal:subscription_error"},
                   {"channel", "private-a"},
                   {"data", QJsonObject{{"status", 403}}}});
    // An ordinary event as a marker: when it arrives as the third on this channel, the errors sent
    // before it have been handled for both.
    peer.sendJson({{"event", "done"}, {"channel", "private-b"}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.size() == 3; }));
    ASSERT_EQ(a.size(), 2);
    EXPECT_TRUE(a[0].isError());
    EXPECT_EQ(a[0].data.value("code"), 4301);
    EXPECT_EQ(a[1].event, "pusher_internal:subscription_error");
    EXPECT_EQ(a[1].data.value("status"), 403);
    EXPECT_TRUE(b[0].isError());
    EXPECT_TRUE(b[1].isError());
    EXPECT_EQ(b[1].data.value("status"), 401);
    EXPECT_FALSE(b[2].isError());
    EXPECT_TRUE(peer.open);
    // Error frames alone neither close the connection nor schedule a retry.
    EXPECT_FALSE(timer.pending);
}

TEST_F(ReverbSocketTest, PingsASilentServerAndReconnectsWhenNoAnswerComes) {
    auto socket = make();
    socket->setPongTimeout(400ms);
    auto handle = socket->subscribe("private-a")->listen([](const ReverbEvent&) {});
    ASSERT_TRUE(server.waitForPeers(1));
    auto& peer = *server.peers[0];
    // The 1 is the time in seconds the server advertises, after which a silent connection is
    // pinged.
    peer.establish("1.1", 1);
    QTest::qWait(700);
    EXPECT_TRUE(framesOf(peer, "pusher:ping").isEmpty()); // not before the advertised second
    ASSERT_TRUE(QTest::qWaitFor([&] { return framesOf(peer, "pusher:ping").size() == 1; }, 2000));
    EXPECT_EQ(framesOf(peer, "pusher:ping")[0],
              (QJsonObject{{"event", "pusher:ping"}, {"data", QJsonObject{}}}));
    peer.sendJson({{"event", "pusher:pong"}, {"data", QJsonObject{}}});
    // 600 ms is also short of the next second of silence, so the second ping is not yet in play.
    QTest::qWait(600); // past the pong timeout: the answer kept the connection
    EXPECT_TRUE(peer.open);
    EXPECT_FALSE(timer.pending);

    // The next ping goes unanswered: the connection is dropped and opened again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return framesOf(peer, "pusher:ping").size() == 2; }, 2000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !peer.open && bool(timer.pending); }, 2000));
    EXPECT_EQ(timer.delays, QList<std::chrono::milliseconds>{1s});
    timer.fire();
    ASSERT_TRUE(server.waitForPeers(2));
    server.peers[1]->establish("2.2");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return framesOf(*server.peers[1], "pusher:subscribe").size() == 1; }));
    // Each connection is authorised again under its own id.
    EXPECT_EQ(auth.socketIds, (QStringList{"1.1", "2.2"}));
}

// An opened connection that is not established in time, whether its upgrade was answered or
// not, is dropped and opened again after the back-off; an established one stays.
TEST_F(ReverbSocketTest, AConnectionNeverEstablishedIsDroppedAndOpenedAgain) {
    auto socket = make();
    socket->setEstablishTimeout(300ms);
    auto handle = socket->subscribe("private-a")->listen([](const ReverbEvent&) {});
    // These peers complete the WebSocket handshake but get no `establish`, so each is dropped
    // after 300 ms. Since neither was established, the delay grows from 1 s to 2 s.
    for (int n = 0; n < 2; ++n) {
        ASSERT_TRUE(server.waitForPeers(n + 1));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !server.peers[n]->open && bool(timer.pending); }, 3000));
        timer.fire();
    }
    EXPECT_EQ(timer.delays, (QList<std::chrono::milliseconds>{1s, 2s}));
    ASSERT_TRUE(server.waitForPeers(3));
    auto& peer = *server.peers[2];
    peer.establish("3.3");
    ASSERT_TRUE(QTest::qWaitFor([&] { return framesOf(peer, "pusher:subscribe").size() == 1; }));
    // Twice the establish timeout, to show that being established has stopped it.
    QTest::qWait(600);
    EXPECT_TRUE(peer.open);
    EXPECT_FALSE(timer.pending);

    // A listener that accepts and never answers the upgrade.
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost, 0));
    QList<QTcpSocket*> accepted;
    QObject::connect(&mute, &QTcpServer::newConnection, [&] {
        // Taken off the queue and then left alone, so the client's upgrade request gets no reply.
        // The sockets belong to `mute`; the list is there for counting.
        while (QTcpSocket* s = mute.nextPendingConnection()) {
            accepted.append(s);
        }
    });
    ManualTimer reconnects;
    ReverbSocket silent(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(mute.serverPort())), "key",
                        auth.function(), reconnects.schedule());
    silent.setEstablishTimeout(300ms);
    auto quiet = silent.subscribe("private-a")->listen([](const ReverbEvent&) {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(reconnects.pending); }, 3000));
    EXPECT_EQ(reconnects.delays, QList<std::chrono::milliseconds>{1s});
    reconnects.fire();
    // One connection from the first attempt and one from the retry.
    EXPECT_TRUE(QTest::qWaitFor([&] { return accepted.size() == 2; }));
}

// A message or frame longer than the maximum is not taken: the connection closes with 1009 and
// is opened again after the back-off. One within it arrives.
TEST_F(ReverbSocketTest, AMessageTooLongClosesTheConnectionWith1009) {
    // The maximum lies between these two sizes: 600 KiB must arrive and 2 MiB must not.
    const QString within(600 * 1024, QLatin1Char('a'));
    const QString beyond(2 * 1024 * 1024, QLatin1Char('b'));
    const auto event = [](const QString& text) {
        return QString::fromUtf8(QJsonDocument(QJsonObject{{"event", "big"},
                                                           {"channel", "private-a"},
                                                           {"data", QJsonObject{{"text", text}}}})
                                     .toJson(QJsonDocument::Compact));
    };
    // The long message in one frame, then in frames within the maximum.
    for (const quint64 frame : {quint64(4) * 1024 * 1024, quint64(256) * 1024}) {
        SCOPED_TRACE(frame);
        ManualTimer reconnects;
        auto socket = std::make_unique<ReverbSocket>(server.url(), "key", auth.function(),
                                                     reconnects.schedule());
        QList<ReverbEvent> events;
        auto handle =
            socket->subscribe("private-a")->listen([&](const ReverbEvent& e) { events.append(e); });
        // The server is shared by the rounds, so earlier peers are still in the list. The new
        // connection is accepted only once the event loop runs, so it is not counted yet and will
        // be at index n.
        const auto n = server.peers.size();
        ASSERT_TRUE(server.waitForPeers(n + 1));
        auto& peer = *server.peers[n];
        peer.socket->setOutgoingFrameSize(frame);
        peer.establish("1.1");
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return framesOf(peer, "pusher:subscribe").size() == 1; }));
        peer.socket->sendTextMessage(event(within));
        ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() == 1; }));
        EXPECT_EQ(events[0].data.value("text").toString().size(), within.size());

        peer.socket->sendTextMessage(event(beyond));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !peer.open && bool(reconnects.pending); }, 5000));
        EXPECT_EQ(peer.socket->closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);
        // The long message was not delivered, not even in part.
        EXPECT_EQ(events.size(), 1);
        EXPECT_EQ(reconnects.delays, QList<std::chrono::milliseconds>{1s});
        reconnects.fire();
        // Waiting for the retry here also keeps it from being taken for the next round's
        // connection.
        EXPECT_TRUE(server.waitForPeers(n + 2));
    }
}

TEST_F(ReverbSocketTest, TheServersCloseCodeDecidesWhetherAndWhenToReconnect) {
    struct Case {
        int code;
        bool established;
        std::optional<std::chrono::milliseconds> delay; // none: no reconnect
    };
    // 4099 and 4100 are the two sides of the border between giving up and trying again. 4200 on an
    // established connection reconnects at once, but 4299 before establishment waits 1 s, so a
    // server that closes each new connection is not dialled in a tight loop. The ordinary code
    // 1000 is retried as well.
    const Case cases[] = {
        {4001, true, std::nullopt}, {4099, false, std::nullopt}, {4100, true, 1s},
        {4200, true, 0ms},          {4299, false, 1s},           {1000, true, 1s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ManualTimer reconnects;
        auto socket = std::make_unique<ReverbSocket>(server.url(), "key", auth.function(),
                                                     reconnects.schedule());
        QList<ReverbEvent> events;
        bool done = false;
        auto handle =
            socket->subscribe("private-a")
                ->listen([&](const ReverbEvent& e) { events.append(e); }, [&] { done = true; });
        const auto n = server.peers.size();
        ASSERT_TRUE(server.waitForPeers(n + 1));
        auto& peer = *server.peers[n];
        if (c.established) {
            peer.establish("1.1");
            // The subscribe frame shows that the client counts the connection as established
            // before the close arrives.
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return !framesOf(peer, "pusher:subscribe").isEmpty(); }));
        }
        peer.socket->close(QWebSocketProtocol::CloseCode(c.code), "closing");
        if (c.delay) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return bool(reconnects.pending); }));
            // A close that leads to a retry is hidden from the listener: no event and no end of
            // the stream.
            EXPECT_EQ(reconnects.delays, QList<std::chrono::milliseconds>{*c.delay});
            EXPECT_FALSE(done);
            EXPECT_TRUE(events.isEmpty());
            reconnects.fire();
            EXPECT_TRUE(server.waitForPeers(n + 2));
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return done; }));
            ASSERT_EQ(events.size(), 1);
            EXPECT_TRUE(events[0].isError());
            // No error frame was sent, so this event is made from the close itself, with its code
            // and reason.
            EXPECT_EQ(events[0].data, (QJsonObject{{"code", c.code}, {"message", "closing"}}));
            QTest::qWait(100);
            EXPECT_FALSE(reconnects.pending);
            EXPECT_EQ(server.peers.size(), n + 1);
        }
    }
}

TEST_F(ReverbSocketTest, ALateAuthorisationIsNotSentOnANewConnection) {
    // Set before connecting, so both authorisations stop at their gates and the test chooses when
    // each is answered.
    auth.immediate = false;
    auto socket = make();
    auto handle = socket->subscribe("private-a")->listen([](const ReverbEvent&) {});
    ASSERT_TRUE(server.waitForPeers(1));
    server.peers[0]->establish("1.1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return auth.gates.size() == 1; }));
    // Leaves the first authorisation open, with an answer that will fit only the id 1.1.
    server.peers[0]->socket->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(timer.pending); }));
    timer.fire();
    ASSERT_TRUE(server.waitForPeers(2));
    auto& second = *server.peers[1];
    second.establish("2.2");
    ASSERT_TRUE(QTest::qWaitFor([&] { return auth.gates.size() == 2; }));

    // Gate 0 yields "auth-1.1", but the current connection has the id 2.2, so the answer must be
    // dropped. The pause gives a wrong frame time to arrive.
    auth.open(0);
    QTest::qWait(100);
    EXPECT_TRUE(framesOf(second, "pusher:subscribe").isEmpty());
    auth.open(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !framesOf(second, "pusher:subscribe").isEmpty(); }));
    // One frame in all: the late answer was not kept and sent together with the right one.
    EXPECT_EQ(framesOf(second, "pusher:subscribe").size(), 1);
    EXPECT_EQ(framesOf(second, "pusher:subscribe")[0].value("data")["auth"], "auth-2.2");
    EXPECT_EQ(auth.socketIds, (QStringList{"1.1", "2.2"}));
}

TEST_F(ReverbSocketTest, ListenersShareAChannelAndTheLastOneClosesTheConnection) {
    auto socket = make();
    auto stream = socket->subscribe("private-a");
    // An open channel hands back the stream it already has, so both listeners need one
    // subscription and one authorisation.
    EXPECT_EQ(socket->subscribe("private-a"), stream);
    auto first = stream->listen([](const ReverbEvent&) {});
    auto second = stream->listen([](const ReverbEvent&) {});
    ASSERT_TRUE(server.waitForPeers(1));
    server.peers[0]->establish("1.1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return auth.socketIds.size() == 1; }));
    first.reset();
    QTest::qWait(50);
    EXPECT_TRUE(server.peers[0]->open);
    bool done = false;
    second.reset();
    // The stream closes within `reset`, before the event loop runs; the connection's own closing
    // has to be awaited.
    EXPECT_TRUE(stream->isClosed());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.peers[0]->open; }));
    QTest::qWait(50);
    // A close the client asked for must not be taken for a lost connection.
    EXPECT_FALSE(timer.pending);
    EXPECT_EQ(server.peers.size(), 1);
    EXPECT_EQ(auth.socketIds.size(), 1);
    // Listening to a closed stream calls the done callback during the call, so the returned handle
    // can be dropped.
    stream->listen([](const ReverbEvent&) {}, [&] { done = true; });
    EXPECT_TRUE(done);
}

TEST_F(ReverbSocketTest, AfterDisposeStreamsAreDoneAndNothingConnects) {
    auto socket = make();
    bool firstDone = false;
    auto handle = socket->subscribe("private-a")
                      ->listen([](const ReverbEvent&) {}, [&] { firstDone = true; });
    ASSERT_TRUE(server.waitForPeers(1));
    // The connection has no socket id yet, so this also shows that disposing ends one that is
    // still being set up.
    zuvo::testing::waitFor(socket->dispose());
    EXPECT_TRUE(firstDone);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.peers[0]->open; }));

    bool done = false;
    // Subscribing is still allowed after disposal; the stream is done as soon as it is listened
    // to, and no connection is opened.
    auto later =
        socket->subscribe("private-b")->listen([](const ReverbEvent&) {}, [&] { done = true; });
    EXPECT_TRUE(done);
    QTest::qWait(100);
    EXPECT_EQ(server.peers.size(), 1);
    EXPECT_FALSE(timer.pending);
}

// Goes round the socket and feeds the conversion directly. Text that is not a JSON object becomes
// an empty object here, so a slip in a test's JSON looks like missing fields.
std::optional<support::TicketLiveEvent> eventOf(const char* name, const char* json) {
    return toTicketLiveEvent({name, QJsonDocument::fromJson(json).object()});
}

TEST(TicketLiveEvents, StatusMapsTheServiceStates) {
    // Two service states share inProgress. A status that is unfamiliar, not text or missing gives
    // unknown, and the event is still delivered.
    const std::pair<const char*, domain::TicketStatus::Value> cases[] = {
        {R"({"status":"open","status_label":"L"})", domain::TicketStatus::inProgress},
        {R"({"status":"pending","status_label":"L"})", domain::TicketStatus::inProgress},
        {R"({"status":"answered","status_label":"L"})", domain::TicketStatus::answered},
        {R"({"status":"closed","status_label":"L"})", domain::TicketStatus::closed},
        {R"({"status":"archived","status_label":"L"})", domain::TicketStatus::unknown},
        {R"({"status":3,"status_label":"L"})", domain::TicketStatus::unknown},
        {R"({"status_label":"L"})", domain::TicketStatus::unknown},
    };
    for (const auto& [json, status] : cases) {
        const auto e = eventOf("ticket.status", json);
        ASSERT_TRUE(e && std::holds_alternative<support::TicketLiveStatus>(*e)) << json;
        EXPECT_EQ(std::get<support::TicketLiveStatus>(*e).status, status) << json;
        EXPECT_EQ(std::get<support::TicketLiveStatus>(*e).label, "L");
    }
    // The label is stricter than the status: without a text label the event is dropped. The third
    // call has complete data but an event name that is not handled.
    EXPECT_FALSE(eventOf("ticket.status", R"({"status":"open"})"));
    EXPECT_FALSE(eventOf("ticket.status", R"({"status":"open","status_label":1})"));
    EXPECT_FALSE(eventOf("ticket.closed", R"({"status":"open","status_label":"L"})"));
}

TEST(TicketLiveEvents, MessageNeedsIdBodyAndTimeAndSkipsBadAttachments) {
    // Two of the five attachments are kept. The third has its id as text, the fourth has no name
    // and the fifth is not an object; each is skipped without losing the message.
    const auto e = eventOf("ticket.message", R"({"message":{
        "id": 7, "body": "سلام", "created_at": "2024-05-01T10:20:30Z", "sender_role": "staff",
        "attachments": [
            {"id": 1, "name": "a.pdf", "size_bytes": 2048, "mime": "application/pdf"},
            {"id": 2, "name": "b.png"},
            {"id": "3", "name": "c.png", "size_bytes": 5},
            {"id": 4},
            "d.png"
        ]}})");
    ASSERT_TRUE(e && std::holds_alternative<support::TicketLiveMessage>(*e));
    const auto& m = std::get<support::TicketLiveMessage>(*e).message;
    EXPECT_EQ(m.id, 7);
    EXPECT_EQ(m.body, "سلام");
    EXPECT_EQ(m.createdAt, QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30), Qt::UTC));
    // A missing sender label reads as empty text and does not drop the message.
    EXPECT_EQ(m.senderLabel, "");
    EXPECT_TRUE(m.isStaff);
    ASSERT_EQ(m.attachments.size(), 2);
    EXPECT_EQ(m.attachments[0].name, "a.pdf");
    EXPECT_EQ(m.attachments[0].sizeBytes, 2048);
    EXPECT_EQ(m.attachments[1].name, "b.png");
    EXPECT_EQ(m.attachments[1].sizeBytes, 0);

    // Here the time carries an offset, and the attachments are an object instead of a list, which
    // reads as none.
    const auto learner = eventOf("ticket.message", R"({"message":{"id":8,"body":"b",
        "created_at":"2024-05-01T10:20:30+03:30","sender_label":"پشتیبانی",
        "sender_role":"learner","attachments":{}}})");
    ASSERT_TRUE(learner);
    const auto& l = std::get<support::TicketLiveMessage>(*learner).message;
    EXPECT_EQ(l.senderLabel, "پشتیبانی");
    EXPECT_FALSE(l.isStaff);
    EXPECT_TRUE(l.attachments.isEmpty());

    // Without a readable time, a whole-number id and a body the message is dropped altogether,
    // while a bad attachment costs only itself. The last two have no message object to read.
    for (const char* bad : {
             R"({"message":{"id":8,"body":"b","created_at":"yesterday"}})",
             R"({"message":{"id":"8","body":"b","created_at":"2024-05-01T10:20:30Z"}})",
             R"({"message":{"id":8.5,"body":"b","created_at":"2024-05-01T10:20:30Z"}})",
             R"({"message":{"id":8,"created_at":"2024-05-01T10:20:30Z"}})",
             R"({"message":"text"})",
             R"({})",
         }) {
        EXPECT_FALSE(eventOf("ticket.message", bad)) << bad;
    }
}

TEST_F(ReverbSocketTest, TheDesktopResolverWatchesNothing) {
    auto socket = std::shared_ptr<ReverbSocket>(make());
    TicketLiveSocket live(socket, unresolvableChannelId);
    bool done = false;
    auto handle = live.watch(
        "T-1001", [](const support::TicketLiveEvent&) {}, [&] { done = true; });
    // Without a channel id the watch ends through its done callback, so a caller is not left
    // waiting. The pause after it would reveal a late connection.
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 1000));
    QTest::qWait(100);
    EXPECT_TRUE(server.peers.isEmpty());
}

TEST_F(ReverbSocketTest, AResolvedTicketListensToItsPrivateChannel) {
    auto socket = std::shared_ptr<ReverbSocket>(make());
    TicketLiveSocket live(socket,
                          [](QString) -> QCoro::Task<std::optional<qint64>> { co_return 42; });
    QList<support::TicketLiveEvent> events;
    auto handle =
        live.watch("T-1001", [&](const support::TicketLiveEvent& e) { events.append(e); });
    ASSERT_TRUE(server.waitForPeers(1));
    auto& peer = *server.peers[0];
    peer.establish("1.1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !framesOf(peer, "pusher:subscribe").isEmpty(); }));
    EXPECT_EQ(framesOf(peer, "pusher:subscribe")[0].value("data")["channel"], "private-tickets.42");
    peer.sendJson({{"event", "ticket.status"},
                   {"channel", "private-tickets.42"},
                   {"data", R"({"status":"answered","status_label":"پاسخ داده شد"})"}});
    // Empty data has no label, so this event is dropped. The ping after it is the marker that it
    // was handled, and it is answered although it has no data.
    peer.sendJson({{"event", "ticket.status"}, {"channel", "private-tickets.42"}, {"data", "{}"}});
    peer.sendJson({{"event", "pusher:ping"}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !framesOf(peer, "pusher:pong").isEmpty(); }));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(std::get<support::TicketLiveStatus>(events[0]).status,
              domain::TicketStatus::answered);
    // The only listener goes, and the connection goes with it.
    handle.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !peer.open; }));
}

TEST_F(ReverbSocketTest, ProvidersOpenNoSocketWithoutAKeyOrAResolver) {
    {
        // An empty key gives no socket at all, and an updates function that tests as empty, so
        // callers must check it before calling.
        state::ProviderContainer container(
            {liveSettingsProvider.overrideWithValue(LiveSettings{server.url(), ""})});
        EXPECT_EQ(container.read(reverbSocketProvider), nullptr);
        EXPECT_FALSE(container.read(desktopTicketLiveUpdatesProvider));
    }
    {
        // Without overrides there is no updates function either.
        state::ProviderContainer shipped;
        EXPECT_FALSE(shipped.read(desktopTicketLiveUpdatesProvider));
    }
    {
        auto client = std::make_shared<api::HttpClient>(
            api::BaseOptions{QUrl("https://127.0.0.1:1/api"), {}, {}});
        // With a key and a client both the socket and the function exist, but no resolver is set
        // here, so watching a ticket leads to no subscription.
        state::ProviderContainer container(
            {liveSettingsProvider.overrideWithValue(LiveSettings{server.url(), "key"}),
             apiClientProvider.overrideWithValue(client)});
        EXPECT_NE(container.read(reverbSocketProvider), nullptr);
        auto watch = container.read(desktopTicketLiveUpdatesProvider);
        ASSERT_TRUE(watch);
        int events = 0;
        auto handle = watch("T-1001", [&](const support::TicketLiveEvent&) { ++events; });
        QTest::qWait(150);
        EXPECT_EQ(events, 0);
    }
    // Lets a late connection be accepted before the list is read; the containers above are already
    // gone.
    QTest::qWait(50);
    EXPECT_TRUE(server.peers.isEmpty());
}

} // namespace
} // namespace zuvo::desktop
