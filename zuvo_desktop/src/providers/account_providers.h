#pragma once

// The signed-in user's profile, loading the account, and signing out everywhere.

#include "zuvo_core/src/message_error.h"
#include "zuvo_domain/src/auth/auth.h"
#include "zuvo_state/src/container.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::desktop {

// Holds the signed-in user's profile, or none.
class ProfileController : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    const std::optional<domain::UserProfile>& state() const { return state_; }
    void setState(std::optional<domain::UserProfile> profile) {
        state_ = std::move(profile);
        emit changed();
    }

signals:
    void changed();

private:
    std::optional<domain::UserProfile> state_;
};

extern const state::Provider<std::shared_ptr<ProfileController>> profileProvider;

// "<support>/offline/account-<id>"; none without a folder, without an id, or for an id with
// anything but letters, digits, "_" and "-".
std::optional<QString> desktopDownloadRoot(const std::optional<QString>& appSupportRoot,
                                           const std::optional<QString>& accountId);
// The account whose tokens this session uses, once known: the loaded profile's id, or, in a
// session restored from stored tokens with no sign-in or expiry since, the stored owner (so a
// start without the service still finds the account's copies). None otherwise: after a new
// sign-in until the account is loaded, nothing of the account's is shown or sent.
extern const state::Provider<std::optional<QString>> sessionAccountProvider;
// The session account's download folder; follows the profile.
extern const state::Provider<std::optional<QString>> downloadRootProvider;

// Whose data this machine holds, in the preferences store.
inline constexpr const char* accountOwnerKey = "zuvo.account.owner";

// Loads the profile and brings the session, privacy settings and palette in line with it.
using LoadAccount = std::function<QCoro::Task<>(bool reportSignup)>;
extern const state::Provider<LoadAccount> loadAccountProvider;

// One provider holding one account's data, reset on sign-in and sign-out. An empty slot (its
// feature has not landed) is skipped.
struct AccountScopedSlot {
    const char* name;
    std::function<void(state::ProviderContainer&)> invalidate;
};
// home, my courses, wallet, orders, support, cart, downloads, desktop notifications, address
// book, checkout, notification channels, quizzes, certificates, achievements, in this
// order.
const std::array<AccountScopedSlot, 14>& accountScopedProviders();
void invalidateAccountScoped(state::ProviderContainer& container);

// What a sign-out could not remove from this machine; the message names it for the learner.
class SignOutIncomplete : public core::LearnerError {
public:
    SignOutIncomplete(bool tokensLeft, bool copiesLeft, bool dataLeft);
    bool tokensLeft() const { return tokensLeft_; }
    bool copiesLeft() const { return copiesLeft_; }
    bool dataLeft() const { return dataLeft_; }

private:
    static QString text(bool tokensLeft, bool copiesLeft, bool dataLeft);
    bool tokensLeft_;
    bool copiesLeft_;
    bool dataLeft_;
};

// Ends the account on this machine and erases what it left behind. Every step runs whatever
// failed before it; the profile is always cleared and the session signed out once the tokens
// are gone. Throws SignOutIncomplete when the tokens, the account's copies or its data (the
// database, the account's preferences) stayed.
QCoro::Task<> signOutEverywhere(state::Ref ref);
// signOutEverywhere bound to the container.
using SignOutEverywhere = std::function<QCoro::Task<>()>;
extern const state::Provider<SignOutEverywhere> signOutEverywhereProvider;
// Deletes the folder and everything in it; a missing folder or none does nothing, and a
// file-system error is swallowed.
QCoro::Task<> eraseDownloadRoot(std::optional<QString> folder);
// Removes every "offline/account-*" entry (folder or file) of the application-support folder
// but the one of `keepAccount`.
QCoro::Task<> sweepDownloadFolders(std::optional<QString> appSupportRoot,
                                   std::optional<QString> keepAccount);
// The same sweep, done on the calling thread.
void sweepDownloadFoldersNow(const std::optional<QString>& appSupportRoot,
                             const std::optional<QString>& keepAccount);

} // namespace zuvo::desktop
