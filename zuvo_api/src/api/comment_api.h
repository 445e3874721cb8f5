/*
 * Declares the recent comments, one post's comments and the posting of a new one, for use with
 * call().
 */
#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/comment_records.h"

namespace zuvo::api {

// Comments on blog posts. Every call carries the token.
struct CommentApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<CommentsRecent200Response> commentsRecent{
        "GET", "/v1/comments/recent", Access::bearer};
    // A slug is one path segment, so "a/b" goes out as "a%2Fb"; pageQuery(2) can supply the query
    // "page=2".
    static constexpr Endpoint<PostsCommentsIndex200Response, Path<QString>, QueryBuilder>
        postsCommentsIndex{"GET", "/v1/posts/{slug}/comments", Access::bearer};
    static constexpr Endpoint<PostsCommentsStore201Response, Path<QString>, CommentRequest>
        postsCommentsStore{"POST", "/v1/posts/{slug}/comments", Access::bearer};
    static constexpr EndpointInfo all[]{commentsRecent, postsCommentsIndex, postsCommentsStore};
};

} // namespace zuvo::api
