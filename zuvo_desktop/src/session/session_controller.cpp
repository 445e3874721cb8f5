/*
 * Holds the sign-in state in memory and keeps it in step with the token store. The two coroutines
 * wait for the store before they touch a member, while the other methods change state at once.
 * Members are written before `changed` goes out, so a listener reads the new values.
 */
#include "zuvo_desktop/src/session/session_controller.h"

#include <QPointer>

namespace zuvo::desktop {

SessionController::SessionController(std::shared_ptr<api::TokenStore> tokens, QObject* parent)
    : QObject(parent), tokens_(std::move(tokens)) {}

QCoro::Task<> SessionController::restore() {
    // The controller may be destroyed during the read: `self` then turns null, and the local copy
    // of the pointer keeps the store alive until the answer.
    QPointer<SessionController> self(this);
    auto tokens = tokens_;
    auto readAccessTokenTask = tokens->readAccessToken();
    const auto stored = co_await std::move(readAccessTokenTask);
    if (!self) {
        co_return;
    }
    signedIn_ = stored.has_value();
    restored_ = true;
    emit changed();
}

void SessionController::signedIn() {
    if (signedIn_) {
        return;
    }
    signedIn_ = true;
    ++signInCount_;
    emit changed();
}

void SessionController::expired() {
    // Dropped before the emit, so a location that a listener stashes during `changed` survives.
    intent_.reset();
    signedIn_ = false;
    profileComplete_.reset();
    ++expiryCount_;
    emit changed();
}

void SessionController::profileCompleted(bool complete) {
    // None differs from false, so a first answer of "no" is still announced.
    if (profileComplete_ == complete) {
        return;
    }
    profileComplete_ = complete;
    emit changed();
}

void SessionController::stashIntent(const QString& location) {
    if (location.startsWith(QLatin1String("/auth/")) || intent_ == location) {
        return;
    }
    intent_ = location;
}

std::optional<QString> SessionController::takeIntent() {
    auto taken = std::move(intent_);
    intent_.reset();
    return taken;
}

QCoro::Task<> SessionController::signOut() {
    QPointer<SessionController> self(this);
    auto tokens = tokens_;
    auto clearTask = tokens->clear();
    co_await std::move(clearTask);
    if (!self) {
        co_return;
    }
    intent_.reset();
    signedIn_ = false;
    profileComplete_.reset();
    emit changed();
}

} // namespace zuvo::desktop
