/*
 * Asks for the cities of one province: the number fills the path, and an absent q leaves its key
 * out.
 */
#include "zuvo_api/src/api/geography_api.h"

namespace zuvo::api {

PendingAnswer<ProvincesCities200Response>
GeographyApi::provincesCities(qint64 province, std::optional<QString> q) const {
    Operation op = operation(GeographyEndpoints::provincesCities, {province});
    op.query.given("q", q);
    return send(GeographyEndpoints::provincesCities, std::move(op));
}

} // namespace zuvo::api
