#pragma once

#include "zuvo_data/src/repository.h"
#include "zuvo_domain/src/auth/auth.h"

#include <QString>
#include <optional>

namespace zuvo::data {

// The fields a profile update changes; a field left out is not sent, so the service keeps it.
struct ProfileUpdate {
    std::optional<QString> name{};
    std::optional<QString> email{};
    std::optional<qint64> cityId{};
    // A palette id ("classic", "electric", "emerald", "crimson"); any other text sends none.
    std::optional<QString> preferredPalette{};
};

// Sign-in with a one-time code, the signed-in user's profile, and sign-out.
class AuthRepository {
public:
    virtual ~AuthRepository() = default;

    virtual Outcome<domain::OtpChallenge> requestCode(QString mobile) = 0;
    // Stores the token pair on success; the device identifier is made first if there is none.
    virtual Outcome<void> signIn(QString code, QString mobile) = 0;
    virtual Outcome<domain::UserProfile> me() = 0;
    virtual Outcome<domain::UserProfile> updateProfile(ProfileUpdate update) = 0;
    // Signs out at the service, then clears the tokens whatever the service answered.
    virtual Outcome<void> signOut() = 0;
};

} // namespace zuvo::data
