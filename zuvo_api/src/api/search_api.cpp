/*
 * Sends the global search: the text goes out as "q", and "types" is added without a value.
 */
#include "zuvo_api/src/api/search_api.h"

namespace zuvo::api {

PendingAnswer<Search200Response> SearchApi::search(QString q) const {
    Operation op = operation(SearchEndpoints::search);
    op.query.always("q", q);
    op.query.always("types", std::optional<QString>());
    return send(SearchEndpoints::search, std::move(op));
}

} // namespace zuvo::api
