#pragma once

// Blog posts: the post resource with its author, category and tags, and the answers of the
// post list, the popular posts and one post.

#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/shared_records.h"
#include "zuvo_api/src/model/wire_record.h"

namespace zuvo::api {

struct PostResourceAuthor {
    std::optional<QString> name{};

    ZUVO_WIRE_RECORD(PostResourceAuthor, w::nullable("name", &PostResourceAuthor::name))
};

struct PostCategoryRef {
    QString slug{};
    QString title{};

    ZUVO_WIRE_RECORD(PostCategoryRef, w::required("slug", &PostCategoryRef::slug),
                     w::required("title", &PostCategoryRef::title))
};

struct PostTagResource {
    QString slug{};
    QString title{};

    ZUVO_WIRE_RECORD(PostTagResource, w::required("slug", &PostTagResource::slug),
                     w::required("title", &PostTagResource::title))
};

enum class PostResourceBodyFormatEnum { markdown };
ZUVO_WIRE_ENUM(PostResourceBodyFormatEnum, {PostResourceBodyFormatEnum::markdown, "markdown"})

struct PostResource {
    qint64 id = 0;
    QString slug{};
    QString title{};
    QString excerpt{};
    // Free text; the data layer gives "text" and "video" their meaning.
    QString type{};
    QString tint{};
    std::optional<QString> videoUrl{};
    std::optional<QString> coverUrl{};
    qint64 readingMinutes = 0;
    qint64 viewsCount = 0;
    bool isFeatured = false;
    // Kept as text; the data layer parses it.
    std::optional<QString> publishedAt{};
    PostResourceAuthor author{};
    std::optional<PostCategoryRef> category{};
    std::optional<PostResourceBodyFormatEnum> bodyFormat{};
    std::optional<QString> body{};
    QList<PostTagResource> tags{};

    ZUVO_WIRE_RECORD(
        PostResource, w::required("id", &PostResource::id),
        w::required("slug", &PostResource::slug), w::required("title", &PostResource::title),
        w::required("excerpt", &PostResource::excerpt), w::required("type", &PostResource::type),
        w::required("tint", &PostResource::tint), w::nullable("video_url", &PostResource::videoUrl),
        w::nullable("cover_url", &PostResource::coverUrl),
        w::required("reading_minutes", &PostResource::readingMinutes),
        w::required("views_count", &PostResource::viewsCount),
        w::required("is_featured", &PostResource::isFeatured),
        w::nullable("published_at", &PostResource::publishedAt),
        w::required("author", &PostResource::author),
        w::nullable("category", &PostResource::category),
        w::nullable("body_format", &PostResource::bodyFormat),
        w::nullable("body", &PostResource::body), w::required("tags", &PostResource::tags))
};

// A page of posts.
using PostsIndex200Response =
    DataMetaReply<"PostsIndex200Response", QList<PostResource>, OrdersIndex200ResponseMeta>;

using PostsPopular200Response = DataReply<"PostsPopular200Response", QList<PostResource>>;

using PostsShow200Response = DataReply<"PostsShow200Response", PostResource>;

} // namespace zuvo::api
