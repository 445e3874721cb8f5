/*
 * Fills in what the failure classes say about themselves: a kind for code, a Persian message for
 * people, a presentation for the view and whether the failure is retryable. A macro table supplies
 * the fixed traits, separate functions supply the messages, and classes with optional text fall
 * back to a default when none was given. Refusals take just their presentation from here, since
 * their kind and message come with the object. Two shared instances at the end let callers compare
 * failures by pointer.
 */
#include "zuvo_core/src/failure.h"

namespace zuvo::core {

QString toString(FailurePresentation p) {
    switch (p) {
    case FailurePresentation::banner:
        return QStringLiteral("FailurePresentation.banner");
    case FailurePresentation::blocking:
        return QStringLiteral("FailurePresentation.blocking");
    case FailurePresentation::fields:
        return QStringLiteral("FailurePresentation.fields");
    case FailurePresentation::screen:
        return QStringLiteral("FailurePresentation.screen");
    case FailurePresentation::session:
        return QStringLiteral("FailurePresentation.session");
    }
    // Reached only for a value outside the enumeration. With no default case, a compiler that
    // checks enum switches can flag a presentation added without a name.
    return {};
}

// kind() is virtual, so a refusal prints the code it was made with. The message is left out, and
// an empty but present trace still prints its label.
QString Failure::toString() const {
    QString out = QStringLiteral("Failure(") + kind();
    if (trace_) {
        out += QStringLiteral(", trace: ") + *trace_;
    }
    return out + QLatin1Char(')');
}

// The presentation is pasted after FailurePresentation::, so a misspelt one does not compile. A
// class declared through ZUVO_FAILURE_MEMBERS needs a row here and a message() below, or its
// virtual functions stay undefined at link time.
#define ZUVO_FAILURE_TRAITS(Name, kindText, presentationValue, retryable)                          \
    QString Name::kind() const {                                                                   \
        return QStringLiteral(kindText);                                                           \
    }                                                                                              \
    FailurePresentation Name::presentation() const {                                               \
        return FailurePresentation::presentationValue;                                             \
    }                                                                                              \
    bool Name::isRetryable() const {                                                               \
        return retryable;                                                                          \
    }

ZUVO_FAILURE_TRAITS(NoConnectivity, "no_connectivity", banner, true)
ZUVO_FAILURE_TRAITS(ServerUnreachable, "server_unreachable", blocking, true)
ZUVO_FAILURE_TRAITS(SessionExpired, "session_expired", session, false)
ZUVO_FAILURE_TRAITS(PlaybackRevoked, "playback_revoked", blocking, false)
// Shown only by the lesson player's own panel; blocking fits the other playback failures.
ZUVO_FAILURE_TRAITS(PlaybackUnavailable, "playback_unavailable", blocking, false)
ZUVO_FAILURE_TRAITS(Forbidden, "forbidden", screen, false)
ZUVO_FAILURE_TRAITS(DeviceRefused, "device_refused", blocking, false)
ZUVO_FAILURE_TRAITS(NotFound, "not_found", screen, false)
ZUVO_FAILURE_TRAITS(ValidationFailure, "validation", fields, false)
ZUVO_FAILURE_TRAITS(RateLimited, "rate_limited", blocking, true)
ZUVO_FAILURE_TRAITS(PaymentFailed, "payment_failed", screen, true)
ZUVO_FAILURE_TRAITS(UnknownFailure, "unknown", blocking, true)
#undef ZUVO_FAILURE_TRAITS

QString NoConnectivity::message() const {
    return QStringLiteral("اتصال اینترنت برقرار نیست");
}
QString ServerUnreachable::message() const {
    return QStringLiteral("ارتباط با سرور برقرار نشد");
}
QString SessionExpired::message() const {
    return QStringLiteral("نشست شما پایان یافت");
}
QString PlaybackUnavailable::message() const {
    return QStringLiteral("پخش این درس روی این دستگاه ممکن نیست");
}
QString Forbidden::message() const {
    return QStringLiteral("دسترسی ندارید");
}
QString NotFound::message() const {
    return QStringLiteral("پیدا نشد");
}
QString RateLimited::message() const {
    return QStringLiteral("کمی بعد دوباره تلاش کنید");
}
QString UnknownFailure::message() const {
    return QStringLiteral("خطای غیرمنتظره رخ داد");
}

QString PlaybackRevoked::message() const {
    // An empty detail still counts as given and is returned as it is; the default stands in only
    // for nullopt.
    return detail_.value_or(QStringLiteral("این نشست پخش پایان یافته یا لغو شده است"));
}
QString DeviceRefused::message() const {
    return detail_.value_or(QStringLiteral("این دستگاه برای حساب شما ثبت نشد"));
}
QString PaymentFailed::message() const {
    return detail_.value_or(QStringLiteral("پرداخت انجام نشد"));
}
QString ValidationFailure::message() const {
    return message_.value_or(QStringLiteral("اطلاعات وارد شده را بررسی کنید"));
}

std::optional<QString> ValidationFailure::forField(const QString& name) const {
    // The first entry with the name decides, even when it has no texts: with {phone: []} before
    // {phone: [a]}, asking for phone gives nothing.
    for (const auto& [field, texts] : fieldErrors_) {
        if (field == name) {
            return texts.isEmpty() ? std::nullopt : std::optional<QString>(texts.first());
        }
    }
    return std::nullopt;
}

FailurePresentation CouponRefused::presentation() const {
    return FailurePresentation::fields;
}
FailurePresentation CheckoutRefused::presentation() const {
    return FailurePresentation::screen;
}
FailurePresentation WalletRefused::presentation() const {
    return FailurePresentation::fields;
}
FailurePresentation ReviewRefused::presentation() const {
    return FailurePresentation::blocking;
}

// The local static is built once, even with concurrent first calls, and the same pointer is
// returned from then on. Calling make() each time would give failures that look alike but compare
// unequal.
const FailurePtr& sharedUnknownFailure() {
    static const FailurePtr instance = UnknownFailure::make();
    return instance;
}

const FailurePtr& sharedServerUnreachable() {
    static const FailurePtr instance = ServerUnreachable::make();
    return instance;
}

} // namespace zuvo::core
