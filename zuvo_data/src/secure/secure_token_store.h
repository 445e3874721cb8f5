#pragma once

#include "zuvo_api/src/client/token_store.h"
#include "zuvo_data/src/secure/secure_store.h"

#include <memory>

namespace zuvo::data {

// The access and refresh tokens in the secure store. Nothing is cached: every read goes to the
// store. A pair is written, and cleared, in one replacement of the store's file, so no reader
// and no crash ever sees a new refresh token beside an old access token. Store failures reach
// the caller as SecureStoreError.
class SecureTokenStore final : public api::TokenStore {
public:
    static constexpr const char* accessTokenKey = "zuvo.access_token";
    static constexpr const char* refreshTokenKey = "zuvo.refresh_token";

    explicit SecureTokenStore(std::shared_ptr<SecureStore> store);

    QCoro::Task<std::optional<QString>> readAccessToken() override;
    QCoro::Task<std::optional<QString>> readRefreshToken() override;

protected:
    QCoro::Task<> storePair(QString accessToken, QString refreshToken) override;
    QCoro::Task<> erasePair() override;

private:
    std::shared_ptr<SecureStore> store_;
};

} // namespace zuvo::data
