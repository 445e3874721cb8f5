#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_catalogue_records.h"
#include "zuvo_api/src/model/learn_commerce_records.h"

#include <memory>

namespace zuvo::api {

// What each call of ReviewApi sends.
struct ReviewEndpoints {
    static constexpr Endpoint<CoursesReviewsIndex200Response> coursesReviewsIndex{
        "GET", "/v1/courses/{slug}/reviews", Access::bearer};
    static constexpr Endpoint<PostsCommentsStore201Response> coursesReviewsStore{
        "POST", "/v1/courses/{slug}/reviews", Access::bearer};
    static constexpr EndpointInfo all[]{coursesReviewsIndex, coursesReviewsStore};
};

// A course's reviews and writing a new one.
class ReviewApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<CoursesReviewsIndex200Response> coursesReviewsIndex(QString slug, QString sort,
                                                                      qint64 page) const {
        return call(ReviewEndpoints::coursesReviewsIndex, {std::move(slug)},
                    QueryBuilder().always("sort", sort).always("page", page));
    }
    PendingAnswer<PostsCommentsStore201Response> coursesReviewsStore(QString slug,
                                                                     ReviewRequest body) const {
        return call(ReviewEndpoints::coursesReviewsStore, {std::move(slug)}, std::move(body));
    }
};

} // namespace zuvo::api
