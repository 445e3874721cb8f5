#pragma once

#include "zuvo_core/src/uri_text.h"
#include "zuvo_domain/src/parts/parts.h"

#include <QMap>
#include <QString>

namespace zuvo::feature::parts {

// The parts page's filters in its location "/parts?…" (the page number is never written).
class PartsUrl {
public:
    // From the location's decoded query values; always page 1.
    static domain::PartQuery parse(const QMap<QString, QString>& params);
    // The keys q, cat, sub, brand, min, max, stock, sort, each only when set.
    static core::QueryParameters toQuery(const domain::PartQuery& query);
    static QString location(const domain::PartQuery& query);
};

} // namespace zuvo::feature::parts
