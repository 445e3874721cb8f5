#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_catalogue_records.h"

namespace zuvo::api {

// The course catalogue and one course's page.
struct CourseApi : ServiceApi {
    using ServiceApi::ServiceApi;

    // Courses per page of the catalogue.
    static constexpr qint64 coursePageSize = 12;

    static constexpr Endpoint<CoursesIndex200Response, Path<>, QueryBuilder> coursesIndex{
        "GET", "/v1/courses", Access::bearer};
    static constexpr Endpoint<CoursesShow200Response, Path<QString>> coursesShow{
        "GET", "/v1/courses/{slug}", Access::bearer};
    static constexpr EndpointInfo all[]{coursesIndex, coursesShow};

    // "q", "level" and "tag" always go out bare.
    static QueryBuilder coursesIndexQuery(std::optional<QString> category, CourseSort sort,
                                          qint64 page) {
        const std::optional<QString> none;
        return QueryBuilder()
            .always("q", none)
            .always("category", category)
            .always("level", none)
            .always("tag", none)
            .always("sort", sort)
            .always("page", page)
            .always("per_page", coursePageSize);
    }
};

} // namespace zuvo::api
