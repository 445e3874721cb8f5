/*
 * Serves the parts shop from two API clients, one for the list and the part page, the other for
 * the category tree. The list and the page both go through toSummary for the card fields, then add
 * facets or details to it. Categories need no mapper here and are handed on by replyData. A
 * restock request takes another path: it is recorded as a telemetry event and calls neither
 * client.
 */
#include "zuvo_data/src/parts/api_part_repository.h"
#include "zuvo_data/src/repository_frame.h"

#include "zuvo_core/src/telemetry.h"

namespace zuvo::data {

// The header repeats the client's page size as its own number, 24; if either one changes alone,
// the build stops here.
static_assert(ApiPartRepository::pageSize == api::PartApi::pageSize);

namespace {

// The fourteen card keys, which the part page shares.
template <typename R> domain::PartSummary toSummary(const R& r) {
    domain::PartSummary s;
    s.id = r.id;
    s.sku = r.sku;
    s.name = r.name;
    s.price = r.price;
    s.stock = domain::PartStockState::fromWire(r.stockState);
    s.isPurchasable = r.isPurchasable;
    s.image = r.image;
    s.brand = domain::PartLabel{.name = r.brand.name};
    // The wire calls a category's text title and a brand's name; both end up as the label's name.
    s.category = domain::PartLabel{.name = r.category.title};
    s.compareAtPrice = r.compareAtPrice;
    s.isDiscounted = r.isDiscounted;
    s.ratingAvg = r.ratingAvg.toDouble();
    s.ratingCount = int(r.ratingCount);
    return s;
}

domain::PartFacets toFacets(const api::PartFacetSet& f) {
    domain::PartFacets facets;
    facets.groups = f.groups;
    for (const auto& b : f.brands) {
        // The slug becomes the facet's key, while the name serves only as its label.
        facets.brands.append(
            domain::PartFacet{.key = b.slug, .label = b.name, .count = int(b.count)});
    }
    facets.priceMin = f.priceBounds.min;
    facets.priceMax = f.priceBounds.max;
    return facets;
}

domain::PartDetail toDetail(const api::PartDetailResource& r) {
    domain::PartDetail d;
    d.summary = toSummary(r);
    d.description = r.description;
    for (const auto& [name, value] : r.specs) {
        d.specs.insert(name, value);
    }
    d.weightGrams = int(r.weightGrams);
    for (const auto& image : r.images) {
        d.images.append(domain::PartImage{.url = image.url});
    }
    // A part without a group leaves d.group at its default.
    if (r.group) {
        d.group = domain::PartLabel{.name = r.group->title};
    }
    for (const auto& c : r.courses) {
        d.courses.append(domain::RelatedCourse{
            .slug = c.slug, .title = c.title, .isRequired = c.isRequired, .isKit = c.isKit});
    }
    return d;
}

} // namespace

Outcome<domain::PartsPage> ApiPartRepository::parts(domain::PartQuery query) {
    return fetched<domain::PartsPage>(
        [this, query = std::move(query)] {
            std::optional<QList<QString>> brands;
            // An empty set leaves the filter out instead of sending an empty list; two chosen
            // brands are sent as a list of two.
            if (!query.brands.isEmpty()) {
                brands = query.brands.values();
            }
            std::optional<bool> stock;
            // Only true is ever sent: with inStockOnly off, the filter is absent, not false, so
            // the list is not narrowed by stock.
            if (query.inStockOnly) {
                stock = true;
            }
            // A sort with no counterpart in the API's enumeration falls back to popular, so it
            // does not fail the request.
            return parts_.call(
                api::PartApi::partsIndex,
                api::PartApi::partsIndexQuery(
                    query.search, query.category, query.sub, brands, query.minPrice, query.maxPrice,
                    stock, wireMember<api::PartSort>(query.sort).value_or(api::PartSort::popular),
                    query.page));
        },
        [](const api::PartsIndex200Response& reply) {
            // The cards come from the reply's rows and the facets from its meta block; the page
            // must come first to match the order of PartsPage.
            return domain::PartsPage{
                pageOf(reply, [](const auto& card) { return toSummary(card); }),
                toFacets(reply.meta.facets)};
        });
}

Outcome<domain::PartDetail> ApiPartRepository::part(QString sku) {
    return fetched<domain::PartDetail>(calling(parts_, api::PartApi::partsShow, std::move(sku)),
                                       [](const auto& reply) { return toDetail(reply.data); });
}

Outcome<QList<domain::PartCategory>> ApiPartRepository::categories() {
    return fetched<QList<domain::PartCategory>>(
        calling(categories_, api::PartCategoryApi::partCategoriesIndex), replyData);
}

Outcome<void> ApiPartRepository::requestRestock(qint64 partId) {
    core::Telemetry::operational(QStringLiteral("parts.restock.requested"),
                                 nlohmann::ordered_json{{"part_id", partId}});
    // Nothing is awaited and no reply is read, so Ok says only that the event was passed to
    // telemetry.
    co_return core::Result<void>(core::Ok<void>{});
}

} // namespace zuvo::data
