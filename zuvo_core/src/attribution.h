#pragma once

#include "zuvo_core/src/uri_text.h"

#include <QString>
#include <QStringList>

namespace zuvo::core {

// Campaign parameters of a launch link.
class Attribution {
public:
    // "utm_source", "utm_medium", "utm_campaign", "utm_content", "utm_term", "ref".
    static const QStringList& keys();
    // ofParameters of the link's query; empty when the link or its query does not decode.
    static QueryParameters ofUri(const QString& link);
    // The attribution keys present with a value that is not blank once trimmed, in key order.
    static QueryParameters ofParameters(const QueryParameters& parameters);
};

} // namespace zuvo::core
