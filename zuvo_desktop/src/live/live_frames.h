#pragma once

// The frames of the live socket's protocol, as text in and values out.

#include <QJsonObject>
#include <QString>
#include <chrono>
#include <optional>

namespace zuvo::desktop {

struct ReverbEvent {
    QString event;
    QJsonObject data;

    // "pusher:error", or a refused subscription (its "data" holds the server's reason).
    bool isError() const;
};

// One incoming frame: a JSON object whose "event" is text. `channel` is the frame's
// "channel" when it is text; `payload` is "data" as an object, or the JSON text of one, and
// an empty map otherwise.
struct LiveFrame {
    QString event;
    std::optional<QString> channel;
    QJsonObject payload;
};
std::optional<LiveFrame> readLiveFrame(const QString& message);

// The client's own wait for traffic before it pings.
inline constexpr std::chrono::seconds defaultActivityTimeout{120};
// The "activity_timeout" of an established connection's payload in whole seconds, at most
// the client's own; the client's own when the server gives none that is usable.
std::chrono::milliseconds activityTimeoutOf(const QJsonObject& payload);

} // namespace zuvo::desktop
