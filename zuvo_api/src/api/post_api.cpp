#include "zuvo_api/src/api/post_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<PostsIndex200Response>>
PostApi::postsIndex(std::optional<QString> category, qint64 page, std::optional<qint64> perPage) {
    Operation op = protectedOperation("GET", QStringLiteral("/v1/posts"));
    const std::optional<QString> none;
    op.query.always("q", none)
        .always("category", category)
        .always("type", none)
        .always("featured", none)
        .always("tag", none)
        .always("page", page)
        .given("per_page", perPage);
    co_return co_await send<PostsIndex200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<PostsPopular200Response>> PostApi::postsPopular() {
    Operation op = protectedOperation("GET", QStringLiteral("/v1/posts/popular"));
    co_return co_await send<PostsPopular200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<PostsShow200Response>> PostApi::postsShow(QString slug) {
    Operation op = protectedOperation("GET", QStringLiteral("/v1/posts/{slug}"), {slug});
    co_return co_await send<PostsShow200Response>(client_, std::move(op));
}

} // namespace zuvo::api
