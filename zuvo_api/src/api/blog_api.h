#pragma once

// The blog side of the service: posts, their comments and the newsletter.

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/blog_records.h"
#include "zuvo_api/src/model/comment_records.h"
#include "zuvo_api/src/model/contact_records.h"

#include <optional>

namespace zuvo::api {

// Blog posts. Every call carries the token.
struct PostApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<PostsIndex200Response, Path<>, QueryBuilder> postsIndex{
        "GET", "/v1/posts", Access::bearer};
    static constexpr Endpoint<PostsPopular200Response> postsPopular{"GET", "/v1/posts/popular",
                                                                    Access::bearer};
    static constexpr Endpoint<PostsShow200Response, Path<QString>> postsShow{
        "GET", "/v1/posts/{slug}", Access::bearer};
    static constexpr EndpointInfo all[]{postsIndex, postsPopular, postsShow};

    // The list offers no search, type, featured or tag filter, so those keys always go
    // out bare.
    static QueryBuilder postsIndexQuery(std::optional<QString> category, qint64 page,
                                        std::optional<qint64> perPage) {
        const std::optional<QString> none;
        return QueryBuilder()
            .always("q", none)
            .always("category", category)
            .always("type", none)
            .always("featured", none)
            .always("tag", none)
            .always("page", page)
            .given("per_page", perPage);
    }
};

// Comments on blog posts. Every call carries the token.
struct CommentApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<CommentsRecent200Response> commentsRecent{
        "GET", "/v1/comments/recent", Access::bearer};
    static constexpr Endpoint<PostsCommentsIndex200Response, Path<QString>, QueryBuilder>
        postsCommentsIndex{"GET", "/v1/posts/{slug}/comments", Access::bearer};
    static constexpr Endpoint<PostsCommentsStore201Response, Path<QString>, CommentRequest>
        postsCommentsStore{"POST", "/v1/posts/{slug}/comments", Access::bearer};
    static constexpr EndpointInfo all[]{commentsRecent, postsCommentsIndex, postsCommentsStore};
};

// The newsletter (public).
struct NewsletterApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<NewsletterSubscribe202Response, Path<>, NewsletterRequest>
        newsletterSubscribe{"POST", "/v1/newsletter/subscribe", Access::open};
    static constexpr EndpointInfo all[]{newsletterSubscribe};
};

} // namespace zuvo::api
