#include "zuvo_api/src/api/review_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<CoursesReviewsIndex200Response>>
ReviewApi::coursesReviewsIndex(QString slug, QString sort, qint64 page) {
    Operation op =
        protectedOperation("GET", QStringLiteral("/v1/courses/{slug}/reviews"), {std::move(slug)});
    op.query.always("sort", sort);
    op.query.always("page", page);
    co_return co_await send<CoursesReviewsIndex200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<PostsCommentsStore201Response>>
ReviewApi::coursesReviewsStore(QString slug, ReviewRequest body) {
    Operation op =
        protectedOperation("POST", QStringLiteral("/v1/courses/{slug}/reviews"), {std::move(slug)});
    op.body(std::move(body));
    co_return co_await send<PostsCommentsStore201Response>(client_, std::move(op));
}

} // namespace zuvo::api
