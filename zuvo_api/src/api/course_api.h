#pragma once

// The course side of the service: the catalogue, its categories and the courses' reviews.

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_catalogue_records.h"
#include "zuvo_api/src/model/learn_commerce_records.h"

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

// The course category tree (public).
struct CourseCategoryApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<CourseCategoriesIndex200Response> courseCategoriesIndex{
        "GET", "/v1/course-categories", Access::open};
    static constexpr EndpointInfo all[]{courseCategoriesIndex};
};

// A course's reviews and writing a new one.
struct ReviewApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<CoursesReviewsIndex200Response, Path<QString>, QueryBuilder>
        coursesReviewsIndex{"GET", "/v1/courses/{slug}/reviews", Access::bearer};
    static constexpr Endpoint<PostsCommentsStore201Response, Path<QString>, ReviewRequest>
        coursesReviewsStore{"POST", "/v1/courses/{slug}/reviews", Access::bearer};
    static constexpr EndpointInfo all[]{coursesReviewsIndex, coursesReviewsStore};

    static QueryBuilder coursesReviewsIndexQuery(QString sort, qint64 page) {
        return QueryBuilder().always("sort", sort).always("page", page);
    }
};

} // namespace zuvo::api
