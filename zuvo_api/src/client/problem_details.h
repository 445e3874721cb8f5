#pragma once

#include "zuvo_api/src/client/transport_error.h"
#include "zuvo_core/src/failure.h"

#include <QString>
#include <optional>

namespace zuvo::api {

// A problem-details error body, read leniently: fields of the wrong JSON type count as absent.
struct ProblemDetails {
    QString type = QStringLiteral("about:blank");
    QString title = defaultTitle();
    std::optional<qint64> status;
    std::optional<QString> detail;
    std::optional<QString> traceId;
    core::FieldErrors errors;

    static QString defaultTitle();

    // Never throws: an absent response, a body that is not a JSON object, an HTML page or an
    // empty body give the defaults (with the response's status, if any).
    static ProblemDetails fromResponse(const std::optional<HttpResponse>& response);

    // "ProblemDetails(type, status: s, title: t, trace: id)".
    QString toString() const;

    bool operator==(const ProblemDetails&) const = default;
};

// The problem details of a transport error's response.
ProblemDetails problemOf(const TransportError& error);

} // namespace zuvo::api
