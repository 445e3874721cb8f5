#pragma once

// Commerce and community records that learning records nest: the instructor reference of a
// course page, the part cards it offers, and the comment that is also a course review.

#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/wire_record.h"

namespace zuvo::api {

// A place (province or city) of an address; also a course page's instructor.
struct AddressResourceProvince {
    qint64 id = 0;
    std::optional<QString> name{};

    ZUVO_WIRE_RECORD(AddressResourceProvince, w::required("id", &AddressResourceProvince::id),
                     w::nullable("name", &AddressResourceProvince::name))
};

struct PartCardResourceBrand {
    QString slug{};
    QString name{};

    ZUVO_WIRE_RECORD(PartCardResourceBrand, w::required("slug", &PartCardResourceBrand::slug),
                     w::required("name", &PartCardResourceBrand::name))
};

struct PartCardResourceCategory {
    QString key{};
    QString title{};

    ZUVO_WIRE_RECORD(PartCardResourceCategory, w::required("key", &PartCardResourceCategory::key),
                     w::required("title", &PartCardResourceCategory::title))
};

// One part card of the shop, and a part or kit offered with a course.
struct PartCardResource {
    qint64 id = 0;
    QString sku{};
    QString slug{};
    QString name{};
    std::optional<QString> image{};
    PartCardResourceBrand brand{};
    PartCardResourceCategory category{};
    qint64 price = 0;
    std::optional<qint64> compareAtPrice{};
    bool isDiscounted = false;
    QString stockState{};
    bool isPurchasable = false;
    WireNumber ratingAvg{};
    qint64 ratingCount = 0;

    ZUVO_WIRE_RECORD(PartCardResource, w::required("id", &PartCardResource::id),
                     w::required("sku", &PartCardResource::sku),
                     w::required("slug", &PartCardResource::slug),
                     w::required("name", &PartCardResource::name),
                     w::nullable("image", &PartCardResource::image),
                     w::required("brand", &PartCardResource::brand),
                     w::required("category", &PartCardResource::category),
                     w::required("price", &PartCardResource::price),
                     w::nullable("compare_at_price", &PartCardResource::compareAtPrice),
                     w::required("is_discounted", &PartCardResource::isDiscounted),
                     w::required("stock_state", &PartCardResource::stockState),
                     w::required("is_purchasable", &PartCardResource::isPurchasable),
                     w::required("rating_avg", &PartCardResource::ratingAvg),
                     w::required("rating_count", &PartCardResource::ratingCount))
};

enum class CommentResourceSubjectTypeEnum { post };
ZUVO_WIRE_ENUM(CommentResourceSubjectTypeEnum, {CommentResourceSubjectTypeEnum::post, "post"})

struct CommentResourceAuthor {
    std::optional<QString> name{};

    ZUVO_WIRE_RECORD(CommentResourceAuthor, w::nullable("name", &CommentResourceAuthor::name))
};

struct CommentResourceSubject {
    CommentResourceSubjectTypeEnum type{};
    QString slug{};
    QString title{};

    ZUVO_WIRE_RECORD(CommentResourceSubject, w::required("type", &CommentResourceSubject::type),
                     w::required("slug", &CommentResourceSubject::slug),
                     w::required("title", &CommentResourceSubject::title))
};

// A comment on a post, or a course review; answers nest as further comments.
struct CommentResource {
    qint64 id = 0;
    QString body{};
    qint64 likesCount = 0;
    bool likedByMe = false;
    QString createdAt{};
    CommentResourceAuthor author{};
    std::optional<qint64> rating{};
    bool isInstructor = false;
    std::optional<CommentResourceSubject> subject{};
    std::optional<QString> status{};
    std::optional<QString> statusLabel{};
    QList<CommentResource> replies{};

    ZUVO_WIRE_RECORD(CommentResource, w::required("id", &CommentResource::id),
                     w::required("body", &CommentResource::body),
                     w::required("likes_count", &CommentResource::likesCount),
                     w::required("liked_by_me", &CommentResource::likedByMe),
                     w::required("created_at", &CommentResource::createdAt),
                     w::required("author", &CommentResource::author),
                     w::nullable("rating", &CommentResource::rating),
                     w::required("is_instructor", &CommentResource::isInstructor),
                     w::optional("subject", &CommentResource::subject),
                     w::optional("status", &CommentResource::status),
                     w::optional("status_label", &CommentResource::statusLabel),
                     w::required("replies", &CommentResource::replies))
};

// The comment (or review) just stored.
using PostsCommentsStore201Response = DataReply<"PostsCommentsStore201Response", CommentResource>;

} // namespace zuvo::api
