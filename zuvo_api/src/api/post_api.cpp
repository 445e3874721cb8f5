/*
 * Fetches one page of blog posts, optionally from a single category.
 */
#include "zuvo_api/src/api/post_api.h"

namespace zuvo::api {

PendingAnswer<PostsIndex200Response> PostApi::postsIndex(std::optional<QString> category,
                                                         qint64 page,
                                                         std::optional<qint64> perPage) const {
    Operation op = operation(PostEndpoints::postsIndex);
    // One empty optional serves four filters, which go out as bare keys. Only per_page disappears
    // when unset; an unset category also stays as a bare key.
    const std::optional<QString> none;
    op.query.always("q", none)
        .always("category", category)
        .always("type", none)
        .always("featured", none)
        .always("tag", none)
        .always("page", page)
        .given("per_page", perPage);
    return send(PostEndpoints::postsIndex, std::move(op));
}

} // namespace zuvo::api
