/*
 * Keeps the blog endpoints as constants and gives each a method that passes its endpoint to call,
 * with a slug or a query where one is needed. As in the notes area, the request's fixed parts live
 * in the endpoint and the methods return a PendingAnswer.
 */
#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/blog_records.h"

#include <memory>
#include <optional>

namespace zuvo::api {

// What each call of PostApi sends.
struct PostEndpoints {
    static constexpr Endpoint<PostsIndex200Response> postsIndex{"GET", "/v1/posts", Access::bearer};
    static constexpr Endpoint<PostsPopular200Response> postsPopular{"GET", "/v1/posts/popular",
                                                                    Access::bearer};
    // The slug fills the last path segment, so a slug of "popular" would give the same path as
    // postsPopular.
    static constexpr Endpoint<PostsShow200Response> postsShow{"GET", "/v1/posts/{slug}",
                                                              Access::bearer};
    static constexpr EndpointInfo all[]{postsIndex, postsPopular, postsShow};
};

// Blog posts. Every call carries the token.
class PostApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    // The list offers no search, type, featured or tag filter, so those keys always go
    // out bare.
    PendingAnswer<PostsIndex200Response> postsIndex(std::optional<QString> category, qint64 page,
                                                    std::optional<qint64> perPage) const {
        // Typed as an optional string because always needs a value to take, even for a key that
        // goes out bare.
        const std::optional<QString> none;
        // The empty braces mean no path arguments; they hold that place so the query can follow.
        return call(PostEndpoints::postsIndex, {},
                    QueryBuilder()
                        .always("q", none)
                        .always("category", category)
                        .always("type", none)
                        .always("featured", none)
                        .always("tag", none)
                        .always("page", page)
                        .given("per_page", perPage));
    }
    PendingAnswer<PostsPopular200Response> postsPopular() const {
        return call(PostEndpoints::postsPopular);
    }
    // The slug is text, unlike the numeric ids of lessons and notes: "intro" gives
    // /v1/posts/intro.
    PendingAnswer<PostsShow200Response> postsShow(QString slug) const {
        return call(PostEndpoints::postsShow, {slug});
    }
};

} // namespace zuvo::api
