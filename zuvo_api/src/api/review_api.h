#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_catalogue_records.h"
#include "zuvo_api/src/model/learn_commerce_records.h"

#include <memory>

namespace zuvo::api {

// A course's reviews and writing a new one.
class ReviewApi {
public:
    explicit ReviewApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/courses/{slug}/reviews?sort=&page=
    QCoro::Task<ApiResponse<CoursesReviewsIndex200Response>>
    coursesReviewsIndex(QString slug, QString sort, qint64 page);
    // POST /v1/courses/{slug}/reviews
    QCoro::Task<ApiResponse<PostsCommentsStore201Response>> coursesReviewsStore(QString slug,
                                                                                ReviewRequest body);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
