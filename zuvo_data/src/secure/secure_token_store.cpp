/*
 * Keeps the two tokens as separate entries of a shared SecureStore, read one at a time but changed
 * together in a single apply.
 */
#include "zuvo_data/src/secure/secure_token_store.h"

namespace zuvo::data {

SecureTokenStore::SecureTokenStore(std::shared_ptr<SecureStore> store) : store_(std::move(store)) {}

QCoro::Task<std::optional<QString>> SecureTokenStore::readAccessToken() {
    return store_->read(QString::fromLatin1(accessTokenKey));
}

QCoro::Task<std::optional<QString>> SecureTokenStore::readRefreshToken() {
    return store_->read(QString::fromLatin1(refreshTokenKey));
}

QCoro::Task<> SecureTokenStore::storePair(QString accessToken, QString refreshToken) {
    return store_->apply({{QString::fromLatin1(refreshTokenKey), std::move(refreshToken)},
                          {QString::fromLatin1(accessTokenKey), std::move(accessToken)}});
}

// Both changes are removals, so apply can fall back to rewriting or removing the file when no new
// one can be written.
QCoro::Task<> SecureTokenStore::erasePair() {
    return store_->apply({{QString::fromLatin1(accessTokenKey), std::nullopt},
                          {QString::fromLatin1(refreshTokenKey), std::nullopt}});
}

} // namespace zuvo::data
