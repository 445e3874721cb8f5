/*
 * Reduces a caught exception to one core failure. `map` rethrows it to learn its type; a
 * TransportError goes on to `fromTransportError`, which looks for a storage cause first, then at
 * the error's kind, and leaves an answer with a bad status to `fromBadResponse`. That one walks
 * `statusTable`, where the order of the rows decides between a specific problem type and the
 * general meaning of the status.
 */
#include "zuvo_api/src/client/error_mapper.h"

#include "zuvo_api/src/client/problem_details.h"
#include "zuvo_api/src/client/transport_error.h"
#include "zuvo_core/src/checked_file.h"

#include <array>
#include <functional>

namespace zuvo::api {

namespace {

using namespace zuvo::core;
using Trace = std::optional<QString>;

// Takes the detail whenever the problem has one, and the title otherwise.
QString refusalMessage(const ProblemDetails& p) {
    return p.detail.value_or(p.title);
}

struct StatusRow {
    // `status` is the response's HTTP status, `p` the problem read from its body.
    bool (*matches)(std::optional<int> status, const ProblemDetails& p);
    FailurePtr (*make)(const ProblemDetails& p, const Trace& trace);
};

// A missing status equals no code, so the search goes on to the row that accepts `!s`.
bool is(std::optional<int> status, int code) {
    return status && *status == code;
}

// Tried in order; the first row that matches wins.
const std::array<StatusRow, 15> statusTable{{
    {[](auto, auto& p) { return p.type.startsWith(QLatin1String("coupon_")); },
     [](auto& p, auto& t) { return CouponRefused::make(p.type, refusalMessage(p), t); }},
    {[](auto, auto& p) {
         return p.type.startsWith(QLatin1String("order_not_placeable.")) ||
                p.type.startsWith(QLatin1String("payment_not_initiable."));
     },
     [](auto& p, auto& t) { return CheckoutRefused::make(p.type, refusalMessage(p), t); }},
    {[](auto, auto& p) {
         return p.type == QLatin1String("insufficient_wallet_balance") ||
                p.type.startsWith(QLatin1String("withdrawal_not_allowed."));
     },
     [](auto& p, auto& t) { return WalletRefused::make(p.type, refusalMessage(p), t); }},
    {[](auto s, auto& p) {
         // Has to stay above the plain 401 row, which would otherwise report SessionExpired for
         // this type too.
         return is(s, 401) && p.type == QLatin1String("playback_session_invalid");
     },
     [](auto& p, auto& t) { return PlaybackRevoked::make(p.detail, t); }},
    {[](auto s, auto&) { return is(s, 401); },
     [](auto&, auto& t) { return SessionExpired::make(t); }},
    {[](auto s, auto& p) { return is(s, 403) && p.type == QLatin1String("review_not_enrolled"); },
     [](auto& p, auto& t) { return ReviewRefused::make(p.type, refusalMessage(p), t); }},
    {[](auto s, auto&) { return is(s, 403); }, [](auto&, auto& t) { return Forbidden::make(t); }},
    {[](auto s, auto&) { return is(s, 404); }, [](auto&, auto& t) { return NotFound::make(t); }},
    {[](auto s, auto& p) {
         // A 409 whose type no row names ends as UnknownFailure, through the `*s < 500` row
         // further down.
         return is(s, 409) && (p.type == QLatin1String("device_limit_reached") ||
                               p.type == QLatin1String("device_slot_taken"));
     },
     [](auto& p, auto& t) { return DeviceRefused::make(p.detail, t); }},
    {[](auto s, auto& p) { return is(s, 409) && p.type == QLatin1String("review_already_exists"); },
     [](auto& p, auto& t) { return ReviewRefused::make(p.type, p.title, t); }},
    {[](auto s, auto&) { return is(s, 422); },
     [](auto& p, auto& t) { return ValidationFailure::make(refusalMessage(p), p.errors, t); }},
    {[](auto s, auto&) { return is(s, 429); }, [](auto&, auto& t) { return RateLimited::make(t); }},
    {[](auto s, auto&) { return is(s, 402); },
     [](auto& p, auto& t) { return PaymentFailed::make(p.detail, t); }},
    {[](auto s, auto&) { return !s || *s < 500; },
     [](auto&, auto& t) { return UnknownFailure::make(t); }},
    {[](auto, auto&) { return true; }, [](auto&, auto& t) { return ServerUnreachable::make(t); }},
}};

FailurePtr fromBadResponse(const TransportError& e, const ProblemDetails& p) {
    // Status 503 with an unlisted type falls past the `*s < 500` row to the last one and gives
    // ServerUnreachable, while 418 stops at that row as UnknownFailure. A `coupon_` type wins over
    // the status, even 401, because its row comes first and ignores the status.
    for (const auto& row : statusTable) {
        if (row.matches(e.status(), p)) {
            return row.make(p, p.traceId);
        }
    }
    // The last row matches everything, so this line only gives the function a value on its
    // remaining path.
    return ServerUnreachable::make(p.traceId);
}

// A file that could not be written: its Persian text (the disk is full, the folder cannot be
// used) reaches the learner as the failure's message.
FailurePtr storageFailure(const core::StorageError& e) {
    return core::storageFailure(e.error());
}

FailurePtr fromTransportError(const TransportError& e) {
    // A storage cause outranks the kind, because HttpClient reports a failed download file as kind
    // `unknown` with the StorageError as its cause. Another cause is swallowed here and the kind
    // decides.
    if (e.cause()) {
        try {
            std::rethrow_exception(e.cause());
        } catch (const core::StorageError& s) {
            return storageFailure(s);
        } catch (...) {
        }
    }
    switch (e.kind()) {
    // Answered before the problem is read, so a cancelled request gives the shared failure without
    // a trace id.
    case TransportErrorKind::cancel:
        return sharedUnknownFailure();
    default:
        break;
    }
    const ProblemDetails p = problemOf(e);
    switch (e.kind()) {
    case TransportErrorKind::connectionTimeout:
    case TransportErrorKind::sendTimeout:
    case TransportErrorKind::receiveTimeout:
    case TransportErrorKind::badCertificate:
        return ServerUnreachable::make(p.traceId);
    case TransportErrorKind::badResponse:
        return fromBadResponse(e, p);
    case TransportErrorKind::connectionError:
        // The one kind that gives NoConnectivity, and with it the one that sets the offline flag
        // when ConnectivityProbe uses this mapper.
        return NoConnectivity::make(p.traceId);
    case TransportErrorKind::cancel:
    case TransportErrorKind::unknown:
        break;
    }
    return UnknownFailure::make(p.traceId);
}

} // namespace

FailurePtr ErrorMapper::map(std::exception_ptr error) {
    // `std::rethrow_exception` requires a non-null pointer, so null is answered first.
    if (!error) {
        return sharedUnknownFailure();
    }
    try {
        std::rethrow_exception(error);
    } catch (const TransportError& e) {
        // The handlers below do not catch what is thrown inside this one, so the mapping needs its
        // own guard.
        try {
            return fromTransportError(e);
        } catch (...) {
            return sharedUnknownFailure();
        }
    } catch (const core::StorageError& e) {
        return storageFailure(e);
    } catch (const core::LearnerError& e) {
        // A local facility that failed (the secure store) says what happened itself.
        return ValidationFailure::make(e.message());
    } catch (...) {
        return sharedUnknownFailure();
    }
}

} // namespace zuvo::api
