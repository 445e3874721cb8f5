#include "zuvo_api/src/api/my_courses_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<MeCourses200Response>> MyCoursesApi::meCourses(QString filter) {
    Operation op = protectedOperation("GET", QStringLiteral("/v1/me/courses"));
    op.query.always("filter", filter);
    co_return co_await send<MeCourses200Response>(client_, std::move(op));
}

} // namespace zuvo::api
