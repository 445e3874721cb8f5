/*
 * Requests one page of the course catalogue, optionally narrowed to a category.
 */
#include "zuvo_api/src/api/course_api.h"

namespace zuvo::api {

PendingAnswer<CoursesIndex200Response> CourseApi::coursesIndex(std::optional<QString> category,
                                                               CourseSort sort, qint64 page) const {
    Operation op = operation(CourseEndpoints::coursesIndex);
    // Absent values go out as bare keys: category "art" and page 2 start
    // "q&category=art&level&tag&sort=" and end "&page=2&per_page=12".
    op.query.always("q", std::optional<QString>())
        .always("category", category)
        .always("level", std::optional<QString>())
        .always("tag", std::optional<QString>())
        .always("sort", sort)
        .always("page", page)
        .always("per_page", coursePageSize);
    return send(CourseEndpoints::coursesIndex, std::move(op));
}

} // namespace zuvo::api
