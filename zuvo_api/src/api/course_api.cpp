#include "zuvo_api/src/api/course_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<CoursesIndex200Response>>
CourseApi::coursesIndex(std::optional<QString> category, CourseSort sort, qint64 page) {
    Operation op = protectedOperation("GET", QStringLiteral("/v1/courses"));
    op.query.always("q", std::optional<QString>())
        .always("category", category)
        .always("level", std::optional<QString>())
        .always("tag", std::optional<QString>())
        .always("sort", sort)
        .always("page", page)
        .always("per_page", coursePageSize);
    co_return co_await send<CoursesIndex200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<CoursesShow200Response>> CourseApi::coursesShow(QString slug) {
    Operation op =
        protectedOperation("GET", QStringLiteral("/v1/courses/{slug}"), {std::move(slug)});
    co_return co_await send<CoursesShow200Response>(client_, std::move(op));
}

} // namespace zuvo::api
