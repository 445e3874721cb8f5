#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/part_records.h"

#include <QList>
#include <memory>
#include <optional>

namespace zuvo::api {

// The parts catalogue; public, never sends a token.
class PartApi {
public:
    // Parts per list page; not an argument.
    static constexpr qint64 pageSize = 24;

    explicit PartApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/parts?q&category&sub&brand[]&min&max&stock&sort&page&per_page=24. "q",
    // "category", "sub", "min" and "max" go out as bare keys when absent; "brand[]" and
    // "stock" only when given.
    QCoro::Task<ApiResponse<PartsIndex200Response>>
    partsIndex(std::optional<QString> q, std::optional<QString> category,
               std::optional<QString> sub, std::optional<QList<QString>> brands,
               std::optional<qint64> min, std::optional<qint64> max, std::optional<bool> stock,
               PartSort sort, qint64 page);
    // GET /v1/parts/{sku}
    QCoro::Task<ApiResponse<PartsShow200Response>> partsShow(QString sku);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
