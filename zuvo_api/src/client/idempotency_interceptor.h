#pragma once

#include "zuvo_api/src/client/http_client.h"

#include <QRandomGenerator>
#include <functional>

namespace zuvo::api {

// Gives every POST, PUT, PATCH and DELETE without an "Idempotency-Key" header a fresh
// random UUID version 4 there; a key already set (even empty) stays.
class IdempotencyInterceptor : public Interceptor {
public:
    // A uniform byte 0..255 per call.
    using RandomByte = std::function<quint8()>;

    // The platform's cryptographically secure source.
    IdempotencyInterceptor();
    explicit IdempotencyInterceptor(RandomByte random);

    QCoro::Task<Step> onRequest(RequestOptionsPtr options) override;

    // 36 lower-case characters, version 4, variant bits 10.
    QByteArray newKey() const;

private:
    RandomByte random_;
};

} // namespace zuvo::api
