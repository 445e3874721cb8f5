#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_catalogue_records.h"

#include <memory>

namespace zuvo::api {

// What each call of CourseApi sends.
struct CourseEndpoints {
    static constexpr Endpoint<CoursesIndex200Response> coursesIndex{"GET", "/v1/courses",
                                                                    Access::bearer};
    static constexpr Endpoint<CoursesShow200Response> coursesShow{"GET", "/v1/courses/{slug}",
                                                                  Access::bearer};
    static constexpr EndpointInfo all[]{coursesIndex, coursesShow};
};

// The course catalogue and one course's page.
class CourseApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    // "q", "level" and "tag" always go out bare.
    PendingAnswer<CoursesIndex200Response> coursesIndex(std::optional<QString> category,
                                                        CourseSort sort, qint64 page) const {
        const std::optional<QString> none;
        return call(CourseEndpoints::coursesIndex, {},
                    QueryBuilder()
                        .always("q", none)
                        .always("category", category)
                        .always("level", none)
                        .always("tag", none)
                        .always("sort", sort)
                        .always("page", page)
                        .always("per_page", coursePageSize));
    }
    PendingAnswer<CoursesShow200Response> coursesShow(QString slug) const {
        return call(CourseEndpoints::coursesShow, {std::move(slug)});
    }

    // Courses per page of the catalogue.
    static constexpr qint64 coursePageSize = 12;
};

} // namespace zuvo::api
