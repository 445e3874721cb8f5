/*
 * Describes the requests that list a course's reviews and add one, and builds the query string
 * parameters of the list.
 */
#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_catalogue_records.h"
#include "zuvo_api/src/model/learn_commerce_records.h"

namespace zuvo::api {

// A course's reviews and writing a new one.
struct ReviewApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<CoursesReviewsIndex200Response, Path<QString>, QueryBuilder>
        coursesReviewsIndex{"GET", "/v1/courses/{slug}/reviews", Access::bearer};
    static constexpr Endpoint<PostsCommentsStore201Response, Path<QString>, ReviewRequest>
        coursesReviewsStore{"POST", "/v1/courses/{slug}/reviews", Access::bearer};
    static constexpr EndpointInfo all[]{coursesReviewsIndex, coursesReviewsStore};

    // Both parameters go through always(), so the caller has to choose a sort and a page; there is
    // no default here.
    static QueryBuilder coursesReviewsIndexQuery(QString sort, qint64 page) {
        return QueryBuilder().always("sort", sort).always("page", page);
    }
};

} // namespace zuvo::api
