// Arbitrary refusing replies through the error mapping: "<status>[,<retry-after>] <body>". Every
// reply maps to one failure, and its problem details read and print without throwing.

#include "zuvo_api/src/client/error_mapper.h"
#include "zuvo_api/src/client/problem_details.h"
#include "zuvo_api/src/client/transport_error.h"

#include <cstdint>
#include <cstdlib>

using namespace zuvo::api;

// Splits the input by hand so that any bytes give some reply. For example, "429,30 {}" becomes
// status 429, a retry-after header of "30" and the body "{}".
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    // The first space ends the head, and later ones stay in the body. Without a space the whole
    // input is head and the body is empty.
    const qsizetype space = input.indexOf(' ');
    const QByteArray head = space < 0 ? input : input.left(space);
    HttpResponse response;
    response.body = space < 0 ? QByteArray() : input.mid(space + 1);
    const qsizetype comma = head.indexOf(',');
    // toInt() gives 0 for text that isn't a number, so malformed statuses are tried too.
    response.status = (comma < 0 ? head : head.left(comma)).toInt();
    if (comma >= 0) {
        response.headers.append(
            std::pair<QByteArray, QByteArray>("retry-after", head.mid(comma + 1)));
    }
    response.headers.append(
        std::pair<QByteArray, QByteArray>("content-type", "application/problem+json"));

    const TransportError error(TransportErrorKind::badResponse, QStringLiteral("refused"),
                               response);
    const ProblemDetails problem = problemOf(error);
    (void)problem.toString();
    const auto failure = ErrorMapper::map(std::make_exception_ptr(error));
    // Aborting makes the fuzzer keep the input as a crash.
    if (!failure) {
        std::abort();
    }
    (void)failure->toString();
    (void)failure->message();
    return 0;
}
