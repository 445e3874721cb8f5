#pragma once

// The parts shop: the paged list with its facets, one part's page, the category tree, and the
// brand list (known to the registry only). The part card itself is shared with the course page;
// the category tree and the group facets are read straight into their domain values.

#include "zuvo_api/src/model/learn_commerce_records.h"
#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/wire_record.h"
#include "zuvo_domain/src/parts/parts.h"

namespace zuvo::api {

// The "sort" of the parts list query.
enum class PartSort { popular, newest, cheap, expensive, rating };
ZUVO_WIRE_ENUM(PartSort, {PartSort::popular, "popular"}, {PartSort::newest, "newest"},
               {PartSort::cheap, "cheap"}, {PartSort::expensive, "expensive"},
               {PartSort::rating, "rating"})

// ---- Part page -----------------------------------------------------------------------------

struct PartImage {
    QString url{};
    QString thumb{};

    ZUVO_WIRE_RECORD(PartImage, w::required("url", &PartImage::url),
                     w::required("thumb", &PartImage::thumb))
};

// The group a part belongs to.
struct PartCategoryRef {
    QString key{};
    QString title{};

    ZUVO_WIRE_RECORD(PartCategoryRef, w::required("key", &PartCategoryRef::key),
                     w::required("title", &PartCategoryRef::title))
};

struct PartCourseRef {
    qint64 id = 0;
    QString slug{};
    QString title{};
    bool isRequired = false;
    bool isKit = false;

    ZUVO_WIRE_RECORD(PartCourseRef, w::required("id", &PartCourseRef::id),
                     w::required("slug", &PartCourseRef::slug),
                     w::required("title", &PartCourseRef::title),
                     w::required("is_required", &PartCourseRef::isRequired),
                     w::required("is_kit", &PartCourseRef::isKit))
};

// The card's fourteen keys, then the page's own six.
struct PartDetailResource : PartCardResource {
    std::optional<QString> description{};
    WireMap<QString> specs{};
    qint64 weightGrams = 0;
    QList<PartImage> images{};
    std::optional<PartCategoryRef> group{};
    QList<PartCourseRef> courses{};

    using R = PartDetailResource;
    ZUVO_WIRE_RECORD_ON(PartDetailResource, PartCardResource,
                        w::nullable("description", &R::description),
                        w::required("specs", &R::specs),
                        w::required("weight_grams", &R::weightGrams),
                        w::required("images", &R::images), w::nullable("group", &R::group),
                        w::required("courses", &R::courses))
};

using PartsShow200Response = DataReply<"PartsShow200Response", PartDetailResource>;

// ---- Parts list ----------------------------------------------------------------------------

// A group facet, read straight into the domain facet (its title is the label).
ZUVO_WIRE_RECORD_OF(domain::PartFacet, PartFacetGroup, w::required("key", &R::key),
                    w::required("title", &R::label), w::required("count", &R::count))
using PartFacetGroup = domain::PartFacet;

struct PartFacetBrand {
    QString slug{};
    QString name{};
    qint64 count = 0;

    ZUVO_WIRE_RECORD(PartFacetBrand, w::required("slug", &PartFacetBrand::slug),
                     w::required("name", &PartFacetBrand::name),
                     w::required("count", &PartFacetBrand::count))
};

// The lowest and highest price of the listing.
struct PartPriceBounds {
    qint64 min = 0;
    qint64 max = 0;

    ZUVO_WIRE_RECORD(PartPriceBounds, w::required("min", &PartPriceBounds::min),
                     w::required("max", &PartPriceBounds::max))
};

struct PartFacetSet {
    QList<PartFacetGroup> groups{};
    QList<PartFacetBrand> brands{};
    PartPriceBounds priceBounds{};

    ZUVO_WIRE_RECORD(PartFacetSet, w::required("groups", &PartFacetSet::groups),
                     w::required("brands", &PartFacetSet::brands),
                     w::required("price_bounds", &PartFacetSet::priceBounds))
};

struct PartsIndex200ResponseMeta {
    qint64 currentPage = 0;
    qint64 lastPage = 0;
    qint64 perPage = 0;
    qint64 total = 0;
    QString sort{};
    PartFacetSet facets{};

    ZUVO_WIRE_RECORD(PartsIndex200ResponseMeta,
                     w::required("current_page", &PartsIndex200ResponseMeta::currentPage),
                     w::required("last_page", &PartsIndex200ResponseMeta::lastPage),
                     w::required("per_page", &PartsIndex200ResponseMeta::perPage),
                     w::required("total", &PartsIndex200ResponseMeta::total),
                     w::required("sort", &PartsIndex200ResponseMeta::sort),
                     w::required("facets", &PartsIndex200ResponseMeta::facets))
};

using PartsIndex200Response =
    DataMetaReply<"PartsIndex200Response", QList<PartCardResource>, PartsIndex200ResponseMeta>;

// ---- Category tree -------------------------------------------------------------------------

// The same record at any depth; no children for a leaf.
ZUVO_WIRE_RECORD_OF(domain::PartCategory, PartCategoryNode, w::required("key", &R::key),
                    w::required("title", &R::title), w::required("parts_count", &R::count),
                    w::required("children", &R::children))
using PartCategoryNode = domain::PartCategory;

using PartCategoriesIndex200Response =
    DataReply<"PartCategoriesIndex200Response", QList<PartCategoryNode>>;

// ---- Brand list (registry only) ------------------------------------------------------------

struct BrandResource {
    QString slug{};
    QString name{};
    qint64 partsCount = 0;

    ZUVO_WIRE_RECORD(BrandResource, w::required("slug", &BrandResource::slug),
                     w::required("name", &BrandResource::name),
                     w::required("parts_count", &BrandResource::partsCount))
};

using BrandsIndex200Response = DataReply<"BrandsIndex200Response", QList<BrandResource>>;

} // namespace zuvo::api
