/*
 * Sends the request for one page of a course's reviews, with the slug in the path and the sort and
 * page in the query.
 */
#include "zuvo_api/src/api/review_api.h"

namespace zuvo::api {

PendingAnswer<CoursesReviewsIndex200Response>
ReviewApi::coursesReviewsIndex(QString slug, QString sort, qint64 page) const {
    Operation op = operation(ReviewEndpoints::coursesReviewsIndex, {std::move(slug)});
    op.query.always("sort", sort);
    op.query.always("page", page);
    return send(ReviewEndpoints::coursesReviewsIndex, std::move(op));
}

} // namespace zuvo::api
