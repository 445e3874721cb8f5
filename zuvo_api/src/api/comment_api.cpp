/*
 * Fetches a post's comments by slug; the page is fixed at 1, so later pages are not reachable
 * here.
 */
#include "zuvo_api/src/api/comment_api.h"

namespace zuvo::api {

PendingAnswer<PostsCommentsIndex200Response> CommentApi::postsCommentsIndex(QString slug) const {
    Operation op = operation(CommentEndpoints::postsCommentsIndex, {slug});
    op.query.always("page", qint64(1));
    return send(CommentEndpoints::postsCommentsIndex, std::move(op));
}

} // namespace zuvo::api
