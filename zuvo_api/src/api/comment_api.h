#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/comment_records.h"

#include <memory>

namespace zuvo::api {

// Comments on blog posts. Every call carries the token.
class CommentApi {
public:
    explicit CommentApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/comments/recent
    QCoro::Task<ApiResponse<CommentsRecent200Response>> commentsRecent();
    // GET /v1/posts/{slug}/comments?page=1: only the first page is ever read.
    QCoro::Task<ApiResponse<PostsCommentsIndex200Response>> postsCommentsIndex(QString slug);
    // POST /v1/posts/{slug}/comments
    QCoro::Task<ApiResponse<PostsCommentsStore201Response>> postsCommentsStore(QString slug,
                                                                               CommentRequest body);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
