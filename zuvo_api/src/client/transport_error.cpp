/*
 * Maps each error kind to a text equal to its enumerator's name; the results are string literals,
 * so callers must not free them.
 */
#include "zuvo_api/src/client/transport_error.h"

namespace zuvo::api {

const char* toString(TransportErrorKind kind) {
    switch (kind) {
    case TransportErrorKind::connectionTimeout:
        return "connectionTimeout";
    case TransportErrorKind::sendTimeout:
        return "sendTimeout";
    case TransportErrorKind::receiveTimeout:
        return "receiveTimeout";
    case TransportErrorKind::badCertificate:
        return "badCertificate";
    case TransportErrorKind::badResponse:
        return "badResponse";
    case TransportErrorKind::cancel:
        return "cancel";
    case TransportErrorKind::connectionError:
        return "connectionError";
    case TransportErrorKind::unknown:
        return "unknown";
    }
    // Reached only by a value outside the enumeration, such as one made by a cast.
    return "unknown";
}

} // namespace zuvo::api
