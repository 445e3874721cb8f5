/*
 * Presents a core failure to the views as plain strings and a flag. Each getter first checks that
 * a failure is held; without one the texts are empty and retryable() is false, so callers need no
 * check of their own.
 */
#include "zuvo_ui/src/zuvo_failure.h"

namespace zuvo::ui {

namespace {

QString typeName(core::FailureType type) {
    switch (type) {
// The text is the enumerator's own spelling, so NotFound gives "NotFound", and renaming an
// enumerator changes the string that views compare with. A new type needs a line in this list.
#define ZUVO_FAILURE_NAME(Name)                                                                    \
    case core::FailureType::Name:                                                                  \
        return QStringLiteral(#Name);
        ZUVO_FAILURE_NAME(NoConnectivity)
        ZUVO_FAILURE_NAME(ServerUnreachable)
        ZUVO_FAILURE_NAME(SessionExpired)
        ZUVO_FAILURE_NAME(PlaybackRevoked)
        ZUVO_FAILURE_NAME(PlaybackUnavailable)
        ZUVO_FAILURE_NAME(Forbidden)
        ZUVO_FAILURE_NAME(DeviceRefused)
        ZUVO_FAILURE_NAME(NotFound)
        ZUVO_FAILURE_NAME(ValidationFailure)
        ZUVO_FAILURE_NAME(RateLimited)
        ZUVO_FAILURE_NAME(PaymentFailed)
        ZUVO_FAILURE_NAME(UnknownFailure)
        ZUVO_FAILURE_NAME(CouponRefused)
        ZUVO_FAILURE_NAME(CheckoutRefused)
        ZUVO_FAILURE_NAME(WalletRefused)
        ZUVO_FAILURE_NAME(ReviewRefused)
#undef ZUVO_FAILURE_NAME
    }
    // Reached only by a value without a case above, which gets an empty name.
    return {};
}

} // namespace

QString ZuvoFailure::type() const {
    return failure_ ? typeName(failure_->type()) : QString();
}

QString ZuvoFailure::kind() const {
    return failure_ ? failure_->kind() : QString();
}

QString ZuvoFailure::message() const {
    return failure_ ? failure_->message() : QString();
}

QString ZuvoFailure::presentation() const {
    if (!failure_)
        return {};
    // These names are written out by hand, so they do not follow a renamed enumerator; a value
    // without a case ends as an empty string.
    switch (failure_->presentation()) {
    case core::FailurePresentation::banner:
        return QStringLiteral("banner");
    case core::FailurePresentation::blocking:
        return QStringLiteral("blocking");
    case core::FailurePresentation::fields:
        return QStringLiteral("fields");
    case core::FailurePresentation::screen:
        return QStringLiteral("screen");
    case core::FailurePresentation::session:
        return QStringLiteral("session");
    }
    return {};
}

bool ZuvoFailure::retryable() const {
    return failure_ && failure_->isRetryable();
}

} // namespace zuvo::ui
