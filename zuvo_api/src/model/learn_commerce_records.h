#pragma once

// Commerce and community records that learning records nest: the instructor reference of a
// course page, the part cards it offers, and the comment that is also a course review.

#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/wire_record.h"

namespace zuvo::api {

// A place (province or city) of an address; also a course page's instructor.
struct AddressResourceProvince {
    ZUVO_WIRE_FIELDS(AddressResourceProvince);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_NULLABLE(QString, name, "name");
};

struct PartCardResourceBrand {
    ZUVO_WIRE_FIELDS(PartCardResourceBrand);
    ZUVO_WIRE_REQUIRED(QString, slug, "slug");
    ZUVO_WIRE_REQUIRED(QString, name, "name");
};

struct PartCardResourceCategory {
    ZUVO_WIRE_FIELDS(PartCardResourceCategory);
    ZUVO_WIRE_REQUIRED(QString, key, "key");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
};

// One part card of the shop, and a part or kit offered with a course.
struct PartCardResource {
    ZUVO_WIRE_FIELDS(PartCardResource);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, sku, "sku");
    ZUVO_WIRE_REQUIRED(QString, slug, "slug");
    ZUVO_WIRE_REQUIRED(QString, name, "name");
    ZUVO_WIRE_NULLABLE(QString, image, "image");
    ZUVO_WIRE_REQUIRED(PartCardResourceBrand, brand, "brand");
    ZUVO_WIRE_REQUIRED(PartCardResourceCategory, category, "category");
    ZUVO_WIRE_REQUIRED(qint64, price, "price");
    ZUVO_WIRE_NULLABLE(qint64, compareAtPrice, "compare_at_price");
    ZUVO_WIRE_REQUIRED(bool, isDiscounted, "is_discounted");
    ZUVO_WIRE_REQUIRED(QString, stockState, "stock_state");
    ZUVO_WIRE_REQUIRED(bool, isPurchasable, "is_purchasable");
    ZUVO_WIRE_REQUIRED(WireNumber, ratingAvg, "rating_avg");
    ZUVO_WIRE_REQUIRED(qint64, ratingCount, "rating_count");
};

enum class CommentResourceSubjectTypeEnum { post };
ZUVO_WIRE_ENUM(CommentResourceSubjectTypeEnum, {CommentResourceSubjectTypeEnum::post, "post"})

struct CommentResourceAuthor {
    ZUVO_WIRE_FIELDS(CommentResourceAuthor);
    ZUVO_WIRE_NULLABLE(QString, name, "name");
};

struct CommentResourceSubject {
    ZUVO_WIRE_FIELDS(CommentResourceSubject);
    ZUVO_WIRE_REQUIRED(CommentResourceSubjectTypeEnum, type, "type");
    ZUVO_WIRE_REQUIRED(QString, slug, "slug");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
};

// A comment on a post, or a course review; answers nest as further comments.
struct CommentResource {
    ZUVO_WIRE_FIELDS(CommentResource);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, body, "body");
    ZUVO_WIRE_REQUIRED(qint64, likesCount, "likes_count");
    ZUVO_WIRE_REQUIRED(bool, likedByMe, "liked_by_me");
    ZUVO_WIRE_REQUIRED(QString, createdAt, "created_at");
    ZUVO_WIRE_REQUIRED(CommentResourceAuthor, author, "author");
    ZUVO_WIRE_NULLABLE(qint64, rating, "rating");
    ZUVO_WIRE_REQUIRED(bool, isInstructor, "is_instructor");
    ZUVO_WIRE_OPTIONAL(CommentResourceSubject, subject, "subject");
    ZUVO_WIRE_OPTIONAL(QString, status, "status");
    ZUVO_WIRE_OPTIONAL(QString, statusLabel, "status_label");
    ZUVO_WIRE_REQUIRED(QList<CommentResource>, replies, "replies");
};

// The comment (or review) just stored.
using PostsCommentsStore201Response = DataReply<"PostsCommentsStore201Response", CommentResource>;

} // namespace zuvo::api
