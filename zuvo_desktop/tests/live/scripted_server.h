/*
 * Accepts websocket connections on a loopback port and turns each one into a Peer, through which a
 * test sends frames and reads what the client sent. Nothing is answered on its own: after
 * waitForPeers the test takes a peer from the list, calls establish for the handshake and then
 * looks at frames. Connections and messages arrive as Qt signals, so the lists change only while
 * the event loop runs.
 */
#pragma once

// A websocket server on 127.0.0.1 that the test scripts frame by frame.

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>
#include <memory>

class ScriptedServer {
public:
    ScriptedServer() : server_(QStringLiteral("scripted"), QWebSocketServer::NonSecureMode) {
        // Port 0 lets the system choose a free port, which url() reads back.
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QWebSocketServer::newConnection, [this] {
            while (auto* s = server_.nextPendingConnection()) {
                auto peer = std::make_shared<Peer>();
                // The server does not own a socket it has handed out, so the peer has to delete
                // it.
                peer->socket.reset(s);
                // The question mark is added even when the query is empty, so a bare "/x" is
                // stored as "/x?".
                peer->path = s->requestUrl().path() + QLatin1Char('?') + s->requestUrl().query();
                // The handlers take a raw pointer: with a shared one the socket would keep its own
                // owner alive, and neither would be freed.
                QObject::connect(s, &QWebSocket::textMessageReceived,
                                 [p = peer.get()](const QString& m) { p->received.append(m); });
                QObject::connect(s, &QWebSocket::disconnected,
                                 [p = peer.get()] { p->open = false; });
                peers.append(peer);
            }
        });
    }

    struct Peer {
        std::unique_ptr<QWebSocket> socket;
        QString path;
        QStringList received;
        bool open = true;

        void sendJson(const QJsonObject& frame) {
            socket->sendTextMessage(QString::fromUtf8(QJsonDocument(frame).toJson()));
        }
        void establish(const QString& socketId, int activityTimeout = 30) {
            // `data` is JSON text inside a string, as the Pusher protocol has it, so the client
            // parses twice.
            sendJson({{"event", "pusher:connection_established"},
                      {"data", QString::fromUtf8(
                                   QJsonDocument(QJsonObject{{"socket_id", socketId},
                                                             {"activity_timeout", activityTimeout}})
                                       .toJson())}});
        }
        QList<QJsonObject> frames() const {
            QList<QJsonObject> list;
            for (const auto& m : received) {
                // Text that is not a JSON object becomes an empty object, so positions still match
                // `received`.
                list.append(QJsonDocument::fromJson(m.toUtf8()).object());
            }
            return list;
        }
    };

    QUrl url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server_.serverPort())); }
    bool waitForPeers(qsizetype n, int ms = 5000) {
        // Closed peers stay in the list, so waiting for a reconnect means asking for one more.
        return QTest::qWaitFor([&] { return peers.size() >= n; }, ms);
    }

    QList<std::shared_ptr<Peer>> peers;

private:
    QWebSocketServer server_;
};
