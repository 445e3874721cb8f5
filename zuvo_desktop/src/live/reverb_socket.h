#pragma once

// A live-events client over a websocket speaking the Pusher protocol, version 7.
//
//   ReverbSocket socket(base, key, [auth](QString channel, QString socketId) {
//       return auth.call(channel, socketId);
//   });
//   auto handle = socket.subscribe("private-tickets.42")->listen([](const ReverbEvent& e) {});
//
// The first listener of a channel connects and authorises it; the last handle dropped
// releases the channel, and the connection when no channel is left. A lost connection is
// opened again after 1, 2, 4, 8, 16 and then 30 s while any channel is wanted.
//
// After the server's activity timeout without a message the socket sends a ping; without an
// answer within the pong timeout it drops the connection and reconnects. A connection that is
// not established within the establish timeout (no upgrade answer, or no
// "pusher:connection_established") is dropped and opened again after the back-off, and so is
// one whose server sends a message or frame longer than `maxMessageBytes` (closed with 1009). The
// server's close codes 4000-4099 end every channel (after an error event), 4200-4299 reconnect at
// once, the rest back off. Error frames reach the listeners of their channel (of every channel when
// the frame names none) as events for which `isError` holds.

#include "zuvo_api/src/client/http_client.h"
#include "zuvo_desktop/src/live/broadcast.h"
#include "zuvo_desktop/src/live/live_frames.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

class QTimer;
class QWebSocket;

namespace zuvo::desktop {

using ReverbStream = Broadcast<ReverbEvent>;

// Authorises private channels at the service: POST {"socket_id", "channel_name"} with the
// bearer token, answering the reply's "auth" text.
class BroadcastAuth {
public:
    BroadcastAuth(std::shared_ptr<api::HttpClient> client, QUrl url)
        : client_(std::move(client)), url_(std::move(url)) {}

    // Nothing when the request fails or the reply has no "auth" text.
    QCoro::Task<std::optional<QString>> call(QString channel, QString socketId) const;

private:
    std::shared_ptr<api::HttpClient> client_;
    QUrl url_;
};

class ReverbSocket : public QObject {
    Q_OBJECT
public:
    using Authorize =
        std::function<QCoro::Task<std::optional<QString>>(QString channel, QString socketId)>;
    // Runs `fire` once after `delay`; answers a function that cancels it.
    using Schedule = std::function<std::function<void()>(std::chrono::milliseconds delay,
                                                         std::function<void()> fire)>;

    // Without `schedule`, reconnects wait on a timer of the socket's own.
    ReverbSocket(QUrl baseUrl, QString appKey, Authorize authorize, Schedule schedule = {},
                 QObject* parent = nullptr);
    ~ReverbSocket() override;

    // The events of one channel. After `dispose`, a stream that is already done.
    std::shared_ptr<ReverbStream> subscribe(const QString& channel);
    // Ends every channel's stream and closes the connection; nothing connects afterwards.
    QCoro::Task<> dispose();

    // base path without a trailing "/" + "/app/" + key, "?protocol=7&client=...&version=...".
    QUrl endpoint() const;
    // The wait before a reconnect after `attempt` earlier ones: 1 s × 2^attempt, at most 30 s.
    static std::chrono::milliseconds delayFor(int attempt);

    static constexpr std::chrono::seconds defaultPongTimeout{30};
    // How long a ping may go unanswered before the connection counts as lost.
    void setPongTimeout(std::chrono::milliseconds timeout) { pongTimeout_ = timeout; }
    static constexpr std::chrono::seconds defaultEstablishTimeout{15};
    // How long an opened connection may take to be established.
    void setEstablishTimeout(std::chrono::milliseconds timeout) { establishTimeout_ = timeout; }
    // The longest message (and frame) taken from the server: the service's events are a few
    // kilobytes.
    static constexpr qint64 maxMessageBytes = 1024 * 1024;

private:
    void connectNow();
    void onFrame(const QString& message);
    void onClosed();
    void onSilent();
    void reportError(const QString& channel, const ReverbEvent& error);
    void endChannels(const ReverbEvent& error);
    void closeConnection();
    void release(const QString& channel);
    void cancelReconnect();
    void send(const QJsonObject& frame);
    void startAuthorize(const QString& channel);
    QCoro::Task<> authorizeAndSubscribe(QString channel);
    std::shared_ptr<ReverbStream> streamOf(const QString& channel) const;

    QUrl baseUrl_;
    QString appKey_;
    Authorize authorize_;
    Schedule schedule_;
    // Insertion order is the order channels are subscribed again after a reconnect.
    QList<std::pair<QString, std::shared_ptr<ReverbStream>>> channels_;
    QPointer<QWebSocket> connection_;
    std::optional<QString> socketId_;
    std::function<void()> cancelReconnect_;
    // Restarted by every message; when it fires a ping is sent, or the connection counts as lost.
    QTimer* activity_ = nullptr;
    std::chrono::milliseconds activityTimeout_ = defaultActivityTimeout;
    std::chrono::milliseconds pongTimeout_ = defaultPongTimeout;
    // Runs from opening a connection until it is established.
    QTimer* establishing_ = nullptr;
    std::chrono::milliseconds establishTimeout_ = defaultEstablishTimeout;
    bool awaitingPong_ = false;
    int attempt_ = 0;
    bool disposed_ = false;
};

} // namespace zuvo::desktop
