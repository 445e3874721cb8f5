/*
 * Turns one text message of the live socket into a LiveFrame and reads the server's activity
 * timeout out of a payload. The whole message goes through objectOf, and a "data" given as text
 * goes through it a second time. Input that does not parse gives an empty result or the default.
 */
#include "zuvo_desktop/src/live/live_frames.h"

#include <QJsonDocument>

namespace zuvo::desktop {

namespace {

std::optional<QJsonObject> objectOf(const QByteArray& json) {
    QJsonParseError error{};
    const auto doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        return std::nullopt;
    }
    return doc.object();
}

QJsonObject payloadOf(const QJsonObject& frame) {
    const auto data = frame.value(QLatin1String("data"));
    if (data.isObject()) {
        return data.toObject();
    }
    if (data.isString()) {
        // Text that is not a JSON object becomes an empty payload, so the frame is still delivered
        // with its event and channel.
        return objectOf(data.toString().toUtf8()).value_or(QJsonObject{});
    }
    return {};
}

} // namespace

bool ReverbEvent::isError() const {
    return event == QLatin1String("pusher:error") ||
           event == QLatin1String("pusher_internal:subscription_error") ||
           event == QLatin1String("pusher:subscription_error");
}

std::optional<LiveFrame> readLiveFrame(const QString& message) {
    const auto frame = objectOf(message.toUtf8());
    if (!frame || !frame->value(QLatin1String("event")).isString()) {
        return std::nullopt;
    }
    LiveFrame out;
    out.event = frame->value(QLatin1String("event")).toString();
    if (const auto channel = frame->value(QLatin1String("channel")); channel.isString()) {
        out.channel = channel.toString();
    }
    out.payload = payloadOf(*frame);
    return out;
}

std::chrono::milliseconds activityTimeoutOf(const QJsonObject& payload) {
    const auto value = payload.value(QLatin1String("activity_timeout"));
    const double seconds = value.toDouble(0);
    // Cuts to whole seconds: 30.7 gives 30 s, while 0.5, 120 and 500 all give the default 120 s.
    // The upper bound also keeps the cast below within range.
    if (!value.isDouble() || !(seconds >= 1) || seconds >= double(defaultActivityTimeout.count())) {
        return defaultActivityTimeout;
    }
    return std::chrono::seconds(qint64(seconds));
}

} // namespace zuvo::desktop
