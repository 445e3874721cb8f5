/*
 * Fetches the whole category tree in one public call, with no page, filter or body.
 */
#include "zuvo_api/src/api/part_category_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<PartCategoriesIndex200Response>> PartCategoryApi::partCategoriesIndex() {
    Operation op = publicOperation("GET", QStringLiteral("/v1/part-categories"));
    co_return co_await send<PartCategoriesIndex200Response>(client_, std::move(op));
}

} // namespace zuvo::api
