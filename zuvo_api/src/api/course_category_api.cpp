/*
 * Fetches the course categories in one GET; there is no query, so the request cannot narrow the
 * list.
 */
#include "zuvo_api/src/api/course_category_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<CourseCategoriesIndex200Response>>
CourseCategoryApi::courseCategoriesIndex() {
    Operation op = publicOperation("GET", QStringLiteral("/v1/course-categories"));
    co_return co_await send<CourseCategoriesIndex200Response>(client_, std::move(op));
}

} // namespace zuvo::api
