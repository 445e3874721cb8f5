/*
 * Fetches one page of the parts catalogue, narrowed and sorted through the query.
 */
#include "zuvo_api/src/api/part_api.h"

namespace zuvo::api {

PendingAnswer<PartsIndex200Response>
PartApi::partsIndex(std::optional<QString> q, std::optional<QString> category,
                    std::optional<QString> sub, std::optional<QList<QString>> brands,
                    std::optional<qint64> min, std::optional<qint64> max, std::optional<bool> stock,
                    PartSort sort, qint64 page) const {
    Operation op = operation(PartEndpoints::partsIndex);
    // The choice between always and given decides whether an unset filter leaves a bare key or no
    // key. Page 2 ends the query with page=2 and per_page=24, since the page size is fixed.
    op.query.always("q", q)
        .always("category", category)
        .always("sub", sub)
        .given("brand[]", brands)
        .always("min", min)
        .always("max", max)
        .given("stock", stock)
        .always("sort", sort)
        .always("page", page)
        .always("per_page", pageSize);
    return send(PartEndpoints::partsIndex, std::move(op));
}

} // namespace zuvo::api
