#include "zuvo_api/src/api/search_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<Search200Response>> SearchApi::search(QString q) {
    Operation op = protectedOperation("GET", QStringLiteral("/v1/search"));
    op.query.always("q", q);
    op.query.always("types", std::optional<QString>());
    co_return co_await send<Search200Response>(client_, std::move(op));
}

} // namespace zuvo::api
