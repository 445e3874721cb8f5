/*
 * Runs one websocket for all subscribed channels and passes each channel's events to its stream.
 * The first listener opens the connection; the server's established frame brings the socket id,
 * and the channels in channels_ are then authorised and subscribed under that id. Losses found by
 * the socket, the establish timer or an unanswered ping meet in onClosed, which either ends the
 * channels or schedules a reconnect. socketId_ is set only while the connection is established,
 * which is how late authorisation answers are recognised.
 */
#include "zuvo_desktop/src/live/reverb_socket.h"

#include "zuvo_api/src/client/auth_interceptor.h"
#include "zuvo_core/src/detached.h"

#include <QJsonDocument>
#include <QTimer>
#include <QWebSocket>
#include <algorithm>

namespace zuvo::desktop {

namespace {

using namespace std::chrono_literals;

constexpr auto kInitialBackOff = 1000ms;
constexpr auto kMaximumBackOff = 30000ms;

const QLatin1String kError("pusher:error");

std::optional<QJsonObject> objectOf(const QByteArray& json) {
    QJsonParseError error{};
    const auto doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        return std::nullopt;
    }
    return doc.object();
}

} // namespace

QCoro::Task<std::optional<QString>> BroadcastAuth::call(QString channel, QString socketId) const {
    // Copied into the coroutine's frame, and no member is read after the wait, so the request does
    // not depend on this object staying alive.
    auto client = client_;
    auto options = api::RequestOptions::make("POST", url_.toString(QUrl::FullyEncoded));
    options->setJsonBody(QJsonDocument(QJsonObject{{QStringLiteral("socket_id"), socketId},
                                                   {QStringLiteral("channel_name"), channel}})
                             .toJson(QJsonDocument::Compact));
    options->extras.insert(QLatin1String(api::RequestOptions::secureKey),
                           api::AuthInterceptor::bearerRequirement());
    // Present and empty, so that no idempotency key is generated (Qt drops a null value).
    options->setHeader("Idempotency-Key", QByteArray(""));
    std::optional<api::HttpResponse> response;
    try {
        auto sending = client->send(options);
        response = co_await std::move(sending);
    } catch (const api::TransportError&) {
        co_return std::nullopt;
    }
    const auto reply = objectOf(response->body);
    if (!reply || !reply->value(QLatin1String("auth")).isString()) {
        co_return std::nullopt;
    }
    co_return reply->value(QLatin1String("auth")).toString();
}

ReverbSocket::ReverbSocket(QUrl baseUrl, QString appKey, Authorize authorize, Schedule schedule,
                           QObject* parent)
    : QObject(parent), baseUrl_(std::move(baseUrl)), appKey_(std::move(appKey)),
      authorize_(std::move(authorize)), schedule_(std::move(schedule)), activity_(new QTimer(this)),
      establishing_(new QTimer(this)) {
    activity_->setSingleShot(true);
    connect(activity_, &QTimer::timeout, this, &ReverbSocket::onSilent);
    establishing_->setSingleShot(true);
    // Not established in time: lost like any other connection.
    connect(establishing_, &QTimer::timeout, this, [this] {
        if (connection_ && !socketId_) {
            onClosed();
        }
    });
    if (!schedule_) {
        schedule_ = [this](std::chrono::milliseconds delay, std::function<void()> fire) {
            // The timer is a child of the socket and goes with it. It also deletes itself after
            // firing, which is why the cancel function holds a guarded pointer: cancelling late
            // does nothing.
            auto* timer = new QTimer(this);
            timer->setSingleShot(true);
            connect(timer, &QTimer::timeout, this, [timer, fire = std::move(fire)] {
                // Deletion waits for the event loop, so the timer and the connection that stores
                // fire still exist during the call below.
                timer->deleteLater();
                fire();
            });
            timer->start(delay);
            return std::function<void()>([guard = QPointer<QTimer>(timer)] {
                if (guard) {
                    guard->stop();
                    guard->deleteLater();
                }
            });
        };
    }
}

ReverbSocket::~ReverbSocket() {
    // Set before the streams close, so that nothing called back from them can open a connection
    // again.
    disposed_ = true;
    cancelReconnect();
    // The list is emptied before the loop, so a release called back from a closing stream finds
    // nothing to erase and cannot disturb the iteration.
    for (auto& [_, stream] : std::exchange(channels_, {})) {
        stream->close();
    }
    closeConnection();
}

QUrl ReverbSocket::endpoint() const {
    QUrl url = baseUrl_;
    QString path = url.path();
    // A base path of "/live/" gives "/live/app/" and the key, and an empty path gives "/app/" and
    // the key.
    if (path.endsWith(QLatin1Char('/'))) {
        path.chop(1);
    }
    url.setPath(path + QStringLiteral("/app/") + appKey_);
    url.setQuery(QStringLiteral("protocol=7&client=zuvo-desktop&version=1.0.0"));
    return url;
}

std::chrono::milliseconds ReverbSocket::delayFor(int attempt) {
    // Attempt 0 waits 1 s, attempt 3 waits 8 s, and attempt 5 would wait 32 s but is cut to 30 s.
    // The clamp keeps the shift within range however long the server stays away.
    const int exponent = std::clamp(attempt, 0, 16);
    return std::min<std::chrono::milliseconds>(kMaximumBackOff,
                                               kInitialBackOff * (1LL << exponent));
}

std::shared_ptr<ReverbStream> ReverbSocket::subscribe(const QString& channel) {
    if (disposed_) {
        auto done = std::make_shared<ReverbStream>();
        done->close();
        return done;
    }
    if (auto existing = streamOf(channel)) {
        return existing;
    }
    auto stream = std::make_shared<ReverbStream>();
    // A stream is shared with its listeners and can outlive the socket, so its callbacks check a
    // guarded pointer first.
    QPointer<ReverbSocket> guard(this);
    // Both calls are needed. Without an established connection startAuthorize finds no socket id
    // and returns, and the established frame authorises the channel later. With one, connectNow
    // returns and the authorisation starts at once.
    stream->onFirstListener = [guard, channel] {
        if (guard) {
            guard->connectNow();
            guard->startAuthorize(channel);
        }
    };
    stream->onNoListener = [guard, channel] {
        if (guard) {
            guard->release(channel);
        }
    };
    channels_.append({channel, stream});
    return stream;
}

// Nothing is awaited in here, and QCoro tasks start eagerly, so the teardown is finished when the
// call returns. A second call does nothing.
QCoro::Task<> ReverbSocket::dispose() {
    if (disposed_) {
        co_return;
    }
    disposed_ = true;
    cancelReconnect();
    for (auto& [_, stream] : std::exchange(channels_, {})) {
        stream->close();
    }
    closeConnection();
}

std::shared_ptr<ReverbStream> ReverbSocket::streamOf(const QString& channel) const {
    for (const auto& [name, stream] : channels_) {
        if (name == channel) {
            return stream;
        }
    }
    return nullptr;
}

void ReverbSocket::release(const QString& channel) {
    for (auto it = channels_.begin(); it != channels_.end(); ++it) {
        if (it->first == channel) {
            // Holds the stream past the erase, which may drop the last other reference to it. The
            // entry goes before the close, so a subscribe made from a callback gets a new stream.
            auto stream = it->second;
            channels_.erase(it);
            stream->close();
            break;
        }
    }
    if (channels_.isEmpty()) {
        // Nothing is wanted: no reconnect either.
        cancelReconnect();
        closeConnection();
    }
}

void ReverbSocket::connectNow() {
    // A connection that is still being opened counts too, so several first listeners share one
    // attempt.
    if (disposed_ || connection_) {
        return;
    }
    auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    // Longer ones close the connection with 1009 before they are taken whole.
    socket->setMaxAllowedIncomingFrameSize(quint64(maxMessageBytes));
    socket->setMaxAllowedIncomingMessageSize(quint64(maxMessageBytes));
    // Set before open, so that a failure reported from there already finds the connection it has
    // to close.
    connection_ = socket;
    connect(socket, &QWebSocket::textMessageReceived, this, &ReverbSocket::onFrame);
    connect(socket, &QWebSocket::disconnected, this, &ReverbSocket::onClosed);
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            &ReverbSocket::onClosed);
    establishing_->start(establishTimeout_);
    socket->open(endpoint());
}

void ReverbSocket::onFrame(const QString& message) {
    // Any message shows the connection is alive.
    awaitingPong_ = false;
    // Until then only the establish timer watches the connection. The restart also puts the
    // activity timeout back in place of the pong wait that onSilent may have set.
    if (socketId_) {
        activity_->start(activityTimeout_);
    }
    const auto frame = readLiveFrame(message);
    if (!frame) {
        return;
    }
    const QString& event = frame->event;
    if (event == QLatin1String("pusher:connection_established")) {
        attempt_ = 0;
        const auto id = frame->payload.value(QLatin1String("socket_id"));
        // Without a text id the connection is not established: the establish timer keeps running
        // and drops it.
        if (id.isString()) {
            establishing_->stop();
            socketId_ = id.toString();
            activityTimeout_ = activityTimeoutOf(frame->payload);
            activity_->start(activityTimeout_);
            // The names are copied first, because authorising calls a supplied function that may
            // change channels_ during the loop.
            QStringList names;
            for (const auto& [name, _] : channels_) {
                names.append(name);
            }
            for (const auto& name : names) {
                startAuthorize(name);
            }
        }
        return;
    }
    if (event == QLatin1String("pusher:ping")) {
        send(QJsonObject{{QStringLiteral("event"), QStringLiteral("pusher:pong")},
                         {QStringLiteral("data"), QJsonObject{}}});
        return;
    }
    ReverbEvent received{event, frame->payload};
    // Has to come before the prefix test below, which drops the protocol's own frames and would
    // swallow the errors with them.
    if (received.isError()) {
        reportError(frame->channel.value_or(QString()), received);
        return;
    }
    if (event.startsWith(QLatin1String("pusher:")) ||
        event.startsWith(QLatin1String("pusher_internal:"))) {
        return;
    }
    if (!frame->channel) {
        return;
    }
    // The local shared pointer keeps the stream alive when a listener drops the last handle while
    // handling the event.
    if (auto stream = streamOf(*frame->channel); stream && !stream->isClosed()) {
        stream->add(received);
    }
}

// One timer serves two steps. The first silence sends a ping and arms the pong wait; if that also
// passes without a message, the connection is lost. With the defaults this is 120 s plus 30 s, so
// 150 s after the last message.
void ReverbSocket::onSilent() {
    if (!connection_) {
        return;
    }
    if (awaitingPong_) {
        onClosed();
        return;
    }
    awaitingPong_ = true;
    send(QJsonObject{{QStringLiteral("event"), QStringLiteral("pusher:ping")},
                     {QStringLiteral("data"), QJsonObject{}}});
    activity_->start(pongTimeout_);
}

void ReverbSocket::reportError(const QString& channel, const ReverbEvent& error) {
    // The matching streams are gathered first, because a listener may release its channel, and so
    // change channels_, while it handles the error.
    QList<std::shared_ptr<ReverbStream>> streams;
    for (const auto& [name, stream] : channels_) {
        if (channel.isEmpty() || name == channel) {
            streams.append(stream);
        }
    }
    for (const auto& stream : streams) {
        stream->add(error);
    }
}

void ReverbSocket::endChannels(const ReverbEvent& error) {
    // With the list already empty, a listener that subscribes again from its error event gets a
    // new stream and not one that is about to close.
    const auto channels = std::exchange(channels_, {});
    for (const auto& [_, stream] : channels) {
        stream->add(error);
    }
    for (const auto& [_, stream] : channels) {
        stream->close();
    }
}

void ReverbSocket::onClosed() {
    if (disposed_) {
        return;
    }
    // The code, the reason and the established state are read first, because closeConnection
    // clears them.
    const int code = connection_ ? int(connection_->closeCode()) : 0;
    const QString reason = connection_ ? connection_->closeReason() : QString();
    const bool wasEstablished = socketId_.has_value();
    closeConnection();
    // A pending reconnect already covers this loss. That happens when a new first listener opened
    // a connection during the back-off wait and that one was lost too.
    if (channels_.isEmpty() || cancelReconnect_) {
        return;
    }
    if (code >= 4000 && code <= 4099) {
        // The same request would be refused again: the channels end with the server's reason.
        endChannels(ReverbEvent{kError, QJsonObject{{QStringLiteral("code"), code},
                                                    {QStringLiteral("message"), reason}}});
        return;
    }
    std::chrono::milliseconds delay = 0ms;
    // At once only after an established connection, so a server refusing every handshake
    // is still met with the back-off.
    if (code < 4200 || code > 4299 || !wasEstablished) {
        // The wait is taken before the count rises: three losses in a row without an established
        // connection wait 1, 2 and 4 s. An immediate reconnect leaves the count as it is.
        delay = delayFor(attempt_);
        ++attempt_;
    }
    QPointer<ReverbSocket> guard(this);
    cancelReconnect_ = schedule_(delay, [guard] {
        if (guard) {
            // A filled cancelReconnect_ means that a reconnect is pending. It is cleared before
            // connecting, or onClosed would ignore the next loss.
            guard->cancelReconnect_ = {};
            guard->connectNow();
        }
    });
}

void ReverbSocket::closeConnection() {
    socketId_.reset();
    awaitingPong_ = false;
    activity_->stop();
    establishing_->stop();
    QWebSocket* socket = connection_.data();
    connection_.clear();
    if (!socket) {
        return;
    }
    // The first end or error is the only one heard.
    disconnect(socket, nullptr, this, nullptr);
    socket->close();
    // Deferred, because this can run inside one of the socket's own signals, for example when a
    // listener drops the last handle during an event.
    socket->deleteLater();
}

void ReverbSocket::cancelReconnect() {
    if (auto cancel = std::exchange(cancelReconnect_, {})) {
        cancel();
    }
}

void ReverbSocket::send(const QJsonObject& frame) {
    if (connection_) {
        connection_->sendTextMessage(
            QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
    }
}

void ReverbSocket::startAuthorize(const QString& channel) {
    core::runDetached(authorizeAndSubscribe(channel), "channel authorisation");
}

QCoro::Task<> ReverbSocket::authorizeAndSubscribe(QString channel) {
    // The authorisation is asked for this very id, so the copy is kept to compare after the wait.
    const auto socketId = socketId_;
    if (!socketId || disposed_) {
        co_return;
    }
    QPointer<ReverbSocket> guard(this);
    // A copy in the coroutine's frame keeps the function and its captures alive when the socket is
    // destroyed during the wait.
    auto authorize = authorize_;
    auto asking = authorize(channel, *socketId);
    const auto answer = co_await std::move(asking);
    // The guard is tested first, as the other tests read members. A different id means a
    // reconnect, whose established frame starts an authorisation of its own, and a missing stream
    // means the channel was released meanwhile.
    if (!guard || disposed_ || !answer || socketId_ != socketId || !streamOf(channel)) {
        co_return;
    }
    send(QJsonObject{{QStringLiteral("event"), QStringLiteral("pusher:subscribe")},
                     {QStringLiteral("data"), QJsonObject{{QStringLiteral("channel"), channel},
                                                          {QStringLiteral("auth"), *answer}}}});
}

} // namespace zuvo::desktop
