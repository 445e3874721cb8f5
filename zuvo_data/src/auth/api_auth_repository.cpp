/*
 * Signs a user in with a one-time code, reads and changes the profile, and signs out. Sign-in runs
 * in a fixed order, the device identifier, the exchange of the code for a token pair, then the
 * storing of that pair, and a failure ends it before the next step. It handles two kinds of
 * failure itself: exceptions from the identifier and the token store, and a failed Result from the
 * exchange. The simple requests leave this to `fetched`.
 */
#include "zuvo_data/src/auth/api_auth_repository.h"
#include "zuvo_data/src/repository_frame.h"

#include "zuvo_core/src/fa.h"

#include <chrono>

namespace zuvo::data {

namespace {

// Reads the reply of both me and updateProfile, so the profile after an update is what the service
// answered, not what was sent. The numeric id becomes decimal text, 42 giving "42".
domain::UserProfile profileFrom(const api::MeShow200Response& reply) {
    const auto& user = reply.data;
    return domain::UserProfile{
        .id = QString::number(user.id),
        .mobile = user.mobile,
        .profileCompleted = user.profileCompleted,
        .memberSince = optionalDate(user.memberSince),
        .name = user.name,
        .email = user.email,
        .cityId = user.cityId,
        .tier = user.tier,
        .preferredPalette = user.preferredPalette,
    };
}

// The palette whose wire value is exactly `id`; none otherwise.
std::optional<api::Palette> paletteOf(const std::optional<QString>& id) {
    return id ? api::wire::enumFromText<api::Palette>(*id) : std::nullopt;
}

} // namespace

using core::Err;
using core::Ok;
using core::Result;

ApiAuthRepository::ApiAuthRepository(api::OtpApi otpApi, api::MeApi meApi, api::LogoutApi logoutApi,
                                     std::shared_ptr<api::OAuthTokenClient> tokenClient,
                                     std::shared_ptr<api::TokenStore> tokenStore,
                                     std::shared_ptr<DeviceIdentity> deviceIdentity,
                                     domain::ZuvoPlatform platform, QString appVersion)
    : otpApi_(std::move(otpApi)), meApi_(std::move(meApi)), logoutApi_(std::move(logoutApi)),
      tokenClient_(std::move(tokenClient)), tokenStore_(std::move(tokenStore)),
      deviceIdentity_(std::move(deviceIdentity)), platform_(platform),
      appVersion_(std::move(appVersion)) {}

Outcome<domain::OtpChallenge> ApiAuthRepository::requestCode(QString mobile) {
    return fetched<domain::OtpChallenge>(
        calling(otpApi_, api::OtpApi::authOtpRequest, api::RequestOtpRequest{.mobile = mobile}),
        [](const auto& reply) {
            // The number is taken as whole seconds: 90 becomes a duration of a minute and a half.
            return domain::OtpChallenge{std::chrono::seconds(reply.data.resendAfter)};
        });
}

Outcome<void> ApiAuthRepository::signIn(QString code, QString mobile) {
    // The identifier first: on an installation's first sign-in this makes and stores it.
    std::exception_ptr storeFailure;
    QString deviceUid;
    try {
        auto ensuring = deviceIdentity_->ensure();
        deviceUid = co_await std::move(ensuring);
    } catch (...) {
        // Any exception type is kept, and sharedErrorHandler alone decides which failure it
        // becomes. The exchange is then never started.
        storeFailure = std::current_exception();
    }
    if (storeFailure) {
        co_return Result<void>(Err{sharedErrorHandler(storeFailure)});
    }

    // Only the code passes through the digit conversion; the mobile number goes out as given.
    // `deviceUid` and `mobile` are both QString, so swapping them would compile.
    auto exchanging = tokenClient_->exchangeOtp(appVersion_, core::PersianDigits::faToAscii(code),
                                                deviceUid, mobile, platform_.name());
    Result<api::TokenPair> exchanged = co_await std::move(exchanging);
    // signIn has written nothing to the token store yet, so a refused code does not replace tokens
    // held from before.
    if (!exchanged.isOk()) {
        co_return Result<void>(Err{exchanged.failure()});
    }
    try {
        // `pair` refers into `exchanged`, which lives in the coroutine's frame and so outlasts the
        // suspension below.
        const api::TokenPair& pair = exchanged.value();
        auto writing = tokenStore_->write(pair.accessToken, pair.refreshToken);
        co_await std::move(writing);
    } catch (...) {
        storeFailure = std::current_exception();
    }
    if (storeFailure) {
        co_return Result<void>(Err{sharedErrorHandler(storeFailure)});
    }
    co_return Result<void>(Ok<void>{});
}

Outcome<domain::UserProfile> ApiAuthRepository::me() {
    return fetched<domain::UserProfile>(calling(meApi_, api::MeApi::meShow), profileFrom);
}

Outcome<domain::UserProfile> ApiAuthRepository::updateProfile(ProfileUpdate update) {
    return fetched<domain::UserProfile>(
        [this, update = std::move(update)] {
            // paletteOf gives none for an absent palette and for an unmatched id alike, so the
            // request does not tell the two apart.
            api::ProfileUpdateRequest body{
                .name = update.name,
                .email = update.email,
                .cityId = update.cityId,
                .preferredPalette = paletteOf(update.preferredPalette),
            };
            return meApi_.call(api::MeApi::meUpdate, std::move(body));
        },
        profileFrom);
}

Outcome<void> ApiAuthRepository::signOut() {
    auto leaving = guarded<void>([this]() -> QCoro::Task<void> {
        // No body, or an empty list: either is fine.
        auto call = logoutApi_.call(api::LogoutApi::authLogout);
        co_await std::move(call);
    });
    // The result is held, not acted on, so a failed logout still reaches the clearing and is
    // returned after it. If clearing throws, the exception leaves this coroutine and the held
    // result is lost.
    Result<void> result = co_await std::move(leaving);
    auto clearing = tokenStore_->clear();
    co_await std::move(clearing);
    co_return result;
}

} // namespace zuvo::data
