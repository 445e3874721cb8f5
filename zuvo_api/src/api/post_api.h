#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/blog_records.h"

#include <memory>
#include <optional>

namespace zuvo::api {

// Blog posts. Every call carries the token.
class PostApi {
public:
    explicit PostApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/posts?q&category=...&type&featured&tag&page=...[&per_page=...]: the list offers
    // no search, type, featured or tag filter, so those keys always go out bare.
    QCoro::Task<ApiResponse<PostsIndex200Response>>
    postsIndex(std::optional<QString> category, qint64 page, std::optional<qint64> perPage);
    // GET /v1/posts/popular
    QCoro::Task<ApiResponse<PostsPopular200Response>> postsPopular();
    // GET /v1/posts/{slug}
    QCoro::Task<ApiResponse<PostsShow200Response>> postsShow(QString slug);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
