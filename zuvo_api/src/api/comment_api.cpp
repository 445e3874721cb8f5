#include "zuvo_api/src/api/comment_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<CommentsRecent200Response>> CommentApi::commentsRecent() {
    Operation op = protectedOperation("GET", QStringLiteral("/v1/comments/recent"));
    co_return co_await send<CommentsRecent200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<PostsCommentsIndex200Response>>
CommentApi::postsCommentsIndex(QString slug) {
    Operation op = protectedOperation("GET", QStringLiteral("/v1/posts/{slug}/comments"), {slug});
    op.query.always("page", qint64(1));
    co_return co_await send<PostsCommentsIndex200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<PostsCommentsStore201Response>>
CommentApi::postsCommentsStore(QString slug, CommentRequest body) {
    Operation op = protectedOperation("POST", QStringLiteral("/v1/posts/{slug}/comments"), {slug});
    op.body(std::move(body));
    co_return co_await send<PostsCommentsStore201Response>(client_, std::move(op));
}

} // namespace zuvo::api
