/*
 * Stamps write requests with a random key before they are sent. A replay reuses the same options
 * object, so the key set on the first pass is found again and kept, and repeated attempts of one
 * request carry one key.
 */
#include "zuvo_api/src/client/idempotency_interceptor.h"

#include <array>

namespace zuvo::api {

IdempotencyInterceptor::IdempotencyInterceptor()
    : IdempotencyInterceptor([] { return quint8(QRandomGenerator::system()->bounded(256)); }) {}

IdempotencyInterceptor::IdempotencyInterceptor(RandomByte random) : random_(std::move(random)) {}

QByteArray IdempotencyInterceptor::newKey() const {
    std::array<quint8, 16> b{};
    for (auto& byte : b) {
        byte = random_();
    }
    // Overwrites the version and variant bits: a random 0xFF in byte 6 becomes 0x4F, one in byte 8
    // becomes 0xBF.
    b[6] = (b[6] & 0x0F) | 0x40;
    b[8] = (b[8] & 0x3F) | 0x80;
    static const char hex[] = "0123456789abcdef";
    QByteArray key;
    key.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            key += '-';
        }
        key += hex[b[i] >> 4];
        key += hex[b[i] & 0x0F];
    }
    return key;
}

QCoro::Task<Step> IdempotencyInterceptor::onRequest(RequestOptionsPtr options) {
    const QByteArray method = options->method.toUpper();
    if ((method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE") &&
        !options->hasHeader("Idempotency-Key")) {
        options->setHeader("Idempotency-Key", newKey());
    }
    co_return Step::next();
}

} // namespace zuvo::api
