#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/comment_records.h"

#include <memory>

namespace zuvo::api {

// What each call of CommentApi sends.
struct CommentEndpoints {
    static constexpr Endpoint<CommentsRecent200Response> commentsRecent{
        "GET", "/v1/comments/recent", Access::bearer};
    static constexpr Endpoint<PostsCommentsIndex200Response> postsCommentsIndex{
        "GET", "/v1/posts/{slug}/comments", Access::bearer};
    static constexpr Endpoint<PostsCommentsStore201Response> postsCommentsStore{
        "POST", "/v1/posts/{slug}/comments", Access::bearer};
    static constexpr EndpointInfo all[]{commentsRecent, postsCommentsIndex, postsCommentsStore};
};

// Comments on blog posts. Every call carries the token.
class CommentApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<CommentsRecent200Response> commentsRecent() const {
        return call(CommentEndpoints::commentsRecent);
    }
    // Only the first page is ever read.
    PendingAnswer<PostsCommentsIndex200Response> postsCommentsIndex(QString slug) const {
        return call(CommentEndpoints::postsCommentsIndex, {std::move(slug)},
                    QueryBuilder().always("page", qint64(1)));
    }
    PendingAnswer<PostsCommentsStore201Response> postsCommentsStore(QString slug,
                                                                    CommentRequest body) const {
        return call(CommentEndpoints::postsCommentsStore, {slug}, std::move(body));
    }
};

} // namespace zuvo::api
