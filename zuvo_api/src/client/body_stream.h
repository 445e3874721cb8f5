#pragma once

#include "zuvo_api/src/client/http_client.h"

#include <QByteArray>
#include <QMetaType>
#include <QVariant>
#include <functional>
#include <memory>

namespace zuvo::api {

// How a request's answer body arrives when it is not kept whole in memory: a 2xx body is
// handed over piece by piece (false stops the request as an unknown error), and a streamed or
// saved body is held to a size and a pace.
struct BodyStream {
    std::function<bool(const QByteArray& chunk)> onChunk;
    // A longer body fails (0: no limit).
    qint64 maxBytes = 0;
    // Fewer than `stallBytes` in any `stallWindowMs` fails as a receive time-out (0: none).
    qint64 stallBytes = 0;
    int stallWindowMs = 0;
};

inline constexpr const char* bodyStreamKey = "zuvo.bodyStream";

} // namespace zuvo::api

Q_DECLARE_METATYPE(std::shared_ptr<zuvo::api::BodyStream>)

namespace zuvo::api {

inline void streamBody(RequestOptions& options, std::shared_ptr<BodyStream> stream) {
    options.extras.insert(QString::fromLatin1(bodyStreamKey),
                          QVariant::fromValue(std::move(stream)));
}

inline std::shared_ptr<BodyStream> bodyStreamOf(const RequestOptions& options) {
    return options.extras.value(QString::fromLatin1(bodyStreamKey))
        .value<std::shared_ptr<BodyStream>>();
}

} // namespace zuvo::api
