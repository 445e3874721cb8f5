#include "zuvo_api/src/api/part_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<PartsIndex200Response>>
PartApi::partsIndex(std::optional<QString> q, std::optional<QString> category,
                    std::optional<QString> sub, std::optional<QList<QString>> brands,
                    std::optional<qint64> min, std::optional<qint64> max, std::optional<bool> stock,
                    PartSort sort, qint64 page) {
    Operation op = publicOperation("GET", QStringLiteral("/v1/parts"));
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
    co_return co_await send<PartsIndex200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<PartsShow200Response>> PartApi::partsShow(QString sku) {
    Operation op = publicOperation("GET", QStringLiteral("/v1/parts/{sku}"), {std::move(sku)});
    co_return co_await send<PartsShow200Response>(client_, std::move(op));
}

} // namespace zuvo::api
