#include "zuvo_api/src/api/geography_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<ProvincesIndex200Response>> GeographyApi::provincesIndex() {
    Operation op = publicOperation("GET", QStringLiteral("/v1/provinces"));
    co_return co_await send<ProvincesIndex200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<ProvincesCities200Response>>
GeographyApi::provincesCities(qint64 province, std::optional<QString> q) {
    Operation op =
        publicOperation("GET", QStringLiteral("/v1/provinces/{province}/cities"), {province});
    op.query.given("q", q);
    co_return co_await send<ProvincesCities200Response>(client_, std::move(op));
}

} // namespace zuvo::api
