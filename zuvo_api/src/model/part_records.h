#pragma once

// The parts shop: the paged list with its facets, one part's page, the category tree, and the
// brand list (known to the registry only). The part card itself is shared with the course page;
// the category tree and the group facets are read straight into their domain values.

#include "zuvo_api/src/model/learn_commerce_records.h"
#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/shared_records.h"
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
    ZUVO_WIRE_FIELDS(PartImage);
    ZUVO_WIRE_REQUIRED(QString, url, "url");
    ZUVO_WIRE_REQUIRED(QString, thumb, "thumb");
};

// The group a part belongs to.
struct PartCategoryRef {
    ZUVO_WIRE_FIELDS(PartCategoryRef);
    ZUVO_WIRE_REQUIRED(QString, key, "key");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
};

struct PartCourseRef {
    ZUVO_WIRE_FIELDS(PartCourseRef);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, slug, "slug");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
    ZUVO_WIRE_REQUIRED(bool, isRequired, "is_required");
    ZUVO_WIRE_REQUIRED(bool, isKit, "is_kit");
};

// The card's fourteen keys, then the page's own six.
struct PartDetailResource : PartCardResource {
    ZUVO_WIRE_FIELDS_ON(PartDetailResource, PartCardResource);
    ZUVO_WIRE_NULLABLE(QString, description, "description");
    ZUVO_WIRE_REQUIRED(WireMap<QString>, specs, "specs");
    ZUVO_WIRE_REQUIRED(qint64, weightGrams, "weight_grams");
    ZUVO_WIRE_REQUIRED(QList<PartImage>, images, "images");
    ZUVO_WIRE_NULLABLE(PartCategoryRef, group, "group");
    ZUVO_WIRE_REQUIRED(QList<PartCourseRef>, courses, "courses");
};

using PartsShow200Response = DataReply<"PartsShow200Response", PartDetailResource>;

// ---- Parts list ----------------------------------------------------------------------------

// A group facet, read straight into the domain facet (its title is the label).
ZUVO_WIRE_RECORD_OF(domain::PartFacet, PartFacetGroup, w::required("key", &R::key),
                    w::required("title", &R::label), w::required("count", &R::count))

struct PartFacetBrand {
    ZUVO_WIRE_FIELDS(PartFacetBrand);
    ZUVO_WIRE_REQUIRED(QString, slug, "slug");
    ZUVO_WIRE_REQUIRED(QString, name, "name");
    ZUVO_WIRE_REQUIRED(qint64, count, "count");
};

// The lowest and highest price of the listing.
struct PartPriceBounds {
    ZUVO_WIRE_FIELDS(PartPriceBounds);
    ZUVO_WIRE_REQUIRED(qint64, min, "min");
    ZUVO_WIRE_REQUIRED(qint64, max, "max");
};

struct PartFacetSet {
    ZUVO_WIRE_FIELDS(PartFacetSet);
    ZUVO_WIRE_REQUIRED(QList<PartFacetGroup>, groups, "groups");
    ZUVO_WIRE_REQUIRED(QList<PartFacetBrand>, brands, "brands");
    ZUVO_WIRE_REQUIRED(PartPriceBounds, priceBounds, "price_bounds");
};

// The four-field page meta, the order the list is in and its facets.
struct PartsIndex200ResponseMeta : OrdersIndex200ResponseMeta {
    ZUVO_WIRE_FIELDS_ON(PartsIndex200ResponseMeta, OrdersIndex200ResponseMeta);
    ZUVO_WIRE_REQUIRED(QString, sort, "sort");
    ZUVO_WIRE_REQUIRED(PartFacetSet, facets, "facets");
};

using PartsIndex200Response =
    DataMetaReply<"PartsIndex200Response", QList<PartCardResource>, PartsIndex200ResponseMeta>;

// ---- Category tree -------------------------------------------------------------------------

// The same record at any depth; no children for a leaf.
ZUVO_WIRE_RECORD_OF(domain::PartCategory, PartCategoryNode, w::required("key", &R::key),
                    w::required("title", &R::title), w::required("parts_count", &R::count),
                    w::required("children", &R::children))

using PartCategoriesIndex200Response =
    DataReply<"PartCategoriesIndex200Response", QList<PartCategoryNode>>;

// ---- Brand list (registry only) ------------------------------------------------------------

struct BrandResource {
    ZUVO_WIRE_FIELDS(BrandResource);
    ZUVO_WIRE_REQUIRED(QString, slug, "slug");
    ZUVO_WIRE_REQUIRED(QString, name, "name");
    ZUVO_WIRE_REQUIRED(qint64, partsCount, "parts_count");
};

using BrandsIndex200Response = DataReply<"BrandsIndex200Response", QList<BrandResource>>;

} // namespace zuvo::api
