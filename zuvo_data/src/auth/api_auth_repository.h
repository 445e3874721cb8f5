#pragma once

#include "zuvo_api/src/api/account_api.h"
#include "zuvo_api/src/client/oauth_token_client.h"
#include "zuvo_api/src/client/token_store.h"
#include "zuvo_data/src/auth/auth_repository.h"
#include "zuvo_data/src/identity/device_identity.h"
#include "zuvo_domain/src/platform/platform.h"

#include <memory>

namespace zuvo::data {

// The one place where a sign-in becomes stored tokens. `signIn` answers the token client's own
// result; a failure of the secure store while it runs becomes Err(UnknownFailure), and since the
// pair is written in one replacement nothing half-written is left. A store failure while
// `signOut` clears the tokens reaches the caller as SecureStoreError.
class ApiAuthRepository final : public AuthRepository {
public:
    ApiAuthRepository(api::OtpApi otpApi, api::MeApi meApi, api::LogoutApi logoutApi,
                      std::shared_ptr<api::OAuthTokenClient> tokenClient,
                      std::shared_ptr<api::TokenStore> tokenStore,
                      std::shared_ptr<DeviceIdentity> deviceIdentity, domain::ZuvoPlatform platform,
                      QString appVersion);

    Outcome<domain::OtpChallenge> requestCode(QString mobile) override;
    Outcome<void> signIn(QString code, QString mobile) override;
    Outcome<domain::UserProfile> me() override;
    Outcome<domain::UserProfile> updateProfile(ProfileUpdate update) override;
    Outcome<void> signOut() override;

private:
    api::OtpApi otpApi_;
    api::MeApi meApi_;
    api::LogoutApi logoutApi_;
    std::shared_ptr<api::OAuthTokenClient> tokenClient_;
    std::shared_ptr<api::TokenStore> tokenStore_;
    std::shared_ptr<DeviceIdentity> deviceIdentity_;
    domain::ZuvoPlatform platform_;
    QString appVersion_;
};

} // namespace zuvo::data
