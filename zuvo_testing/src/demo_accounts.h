#pragma once

// Sign-in of the fake service: the demo learner, accounts signed up with a number never seen
// before, and the tokens that name them. The tokens are fixed by the account, so a client
// stays signed in across restarts of the service.

#include "zuvo_testing/src/fake_service.h"

#include <QString>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

namespace zuvo::testing {

class DemoAccounts {
public:
    static constexpr const char* learnerMobile = "09121234567";
    static constexpr const char* learnerAccessToken = "demo-access-token";
    static constexpr const char* learnerRefreshToken = "demo-refresh-token";
    // Signs up and in as any new number does, but its session has already ended at the
    // service: its access token opens nothing (401) and its refresh is refused.
    static constexpr const char* endedMobile = "09350000401";

    // POST /oauth/token when a one-time code is set: an "otp" grant with that code signs the
    // mobile number in (any other code: 400 "invalid_grant"); a "refresh_token" grant renews
    // the pair of the account it names (else 400 "invalid_grant").
    Answer grant(const RecordedRequest& request, const QString& otpCode);
    // The mobile number of the account whose access token the request carries.
    std::optional<QString> accountOf(const RecordedRequest& request) const;
    // GET and PATCH /api/v1/me for a signed-up account (none for the demo learner and
    // guests: their answers are data files).
    std::optional<Answer> signedUpMe(const RecordedRequest& request);

private:
    nlohmann::ordered_json& profileOf(const QString& mobile);

    mutable std::mutex mutex_;
    std::map<QString, nlohmann::ordered_json> profiles_;
};

} // namespace zuvo::testing
