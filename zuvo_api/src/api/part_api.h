#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/part_records.h"

#include <QList>
#include <memory>
#include <optional>

namespace zuvo::api {

// What each call of PartApi sends.
struct PartEndpoints {
    static constexpr Endpoint<PartsIndex200Response> partsIndex{"GET", "/v1/parts", Access::open};
    static constexpr Endpoint<PartsShow200Response> partsShow{"GET", "/v1/parts/{sku}",
                                                              Access::open};
    static constexpr EndpointInfo all[]{partsIndex, partsShow};
};

// The parts catalogue; public, never sends a token.
class PartApi : public ServiceApi {
public:
    // Parts per list page; not an argument.
    static constexpr qint64 pageSize = 24;

    using ServiceApi::ServiceApi;

    // "q", "category", "sub", "min" and "max" go out as bare keys when absent; "brand[]"
    // and "stock" only when given.
    PendingAnswer<PartsIndex200Response>
    partsIndex(std::optional<QString> q, std::optional<QString> category,
               std::optional<QString> sub, std::optional<QList<QString>> brands,
               std::optional<qint64> min, std::optional<qint64> max, std::optional<bool> stock,
               PartSort sort, qint64 page) const {
        return call(PartEndpoints::partsIndex, {},
                    QueryBuilder()
                        .always("q", q)
                        .always("category", category)
                        .always("sub", sub)
                        .given("brand[]", brands)
                        .always("min", min)
                        .always("max", max)
                        .given("stock", stock)
                        .always("sort", sort)
                        .always("page", page)
                        .always("per_page", pageSize));
    }
    PendingAnswer<PartsShow200Response> partsShow(QString sku) const {
        return call(PartEndpoints::partsShow, {std::move(sku)});
    }
};

} // namespace zuvo::api
