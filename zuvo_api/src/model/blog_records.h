#pragma once

// Blog posts: the post resource with its author, category and tags, and the answers of the
// post list, the popular posts and one post.

#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/shared_records.h"
#include "zuvo_api/src/model/wire_record.h"

namespace zuvo::api {

struct PostResourceAuthor {
    ZUVO_WIRE_FIELDS(PostResourceAuthor);
    ZUVO_WIRE_NULLABLE(QString, name, "name");
};

struct PostCategoryRef {
    ZUVO_WIRE_FIELDS(PostCategoryRef);
    ZUVO_WIRE_REQUIRED(QString, slug, "slug");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
};

struct PostTagResource {
    ZUVO_WIRE_FIELDS(PostTagResource);
    ZUVO_WIRE_REQUIRED(QString, slug, "slug");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
};

enum class PostResourceBodyFormatEnum { markdown };
ZUVO_WIRE_ENUM(PostResourceBodyFormatEnum, {PostResourceBodyFormatEnum::markdown, "markdown"})

struct PostResource {
    ZUVO_WIRE_FIELDS(PostResource);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, slug, "slug");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
    ZUVO_WIRE_REQUIRED(QString, excerpt, "excerpt");
    // Free text; the data layer gives "text" and "video" their meaning.
    ZUVO_WIRE_REQUIRED(QString, type, "type");
    ZUVO_WIRE_REQUIRED(QString, tint, "tint");
    ZUVO_WIRE_NULLABLE(QString, videoUrl, "video_url");
    ZUVO_WIRE_NULLABLE(QString, coverUrl, "cover_url");
    ZUVO_WIRE_REQUIRED(qint64, readingMinutes, "reading_minutes");
    ZUVO_WIRE_REQUIRED(qint64, viewsCount, "views_count");
    ZUVO_WIRE_REQUIRED(bool, isFeatured, "is_featured");
    // Kept as text; the data layer parses it.
    ZUVO_WIRE_NULLABLE(QString, publishedAt, "published_at");
    ZUVO_WIRE_REQUIRED(PostResourceAuthor, author, "author");
    ZUVO_WIRE_NULLABLE(PostCategoryRef, category, "category");
    ZUVO_WIRE_NULLABLE(PostResourceBodyFormatEnum, bodyFormat, "body_format");
    ZUVO_WIRE_NULLABLE(QString, body, "body");
    ZUVO_WIRE_REQUIRED(QList<PostTagResource>, tags, "tags");
};

// A page of posts.
using PostsIndex200Response =
    DataMetaReply<"PostsIndex200Response", QList<PostResource>, OrdersIndex200ResponseMeta>;

using PostsPopular200Response = DataReply<"PostsPopular200Response", QList<PostResource>>;

using PostsShow200Response = DataReply<"PostsShow200Response", PostResource>;

} // namespace zuvo::api
