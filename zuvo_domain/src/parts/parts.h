#pragma once

#include "zuvo_domain/src/domain_enum.h"
#include "zuvo_domain/src/page.h"

#include "zuvo_domain/src/collections.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace zuvo::domain {

// fromWire compares exactly; an absent text is passed as an empty one and gives unknown.
// wire(): none for unknown.
ZUVO_ENUM_MEMBERS(PartStockState, inStock, low, outOfStock, unknown)
class PartStockState : public DomainEnum<enums::PartStockState, PartStockState> {
public:
    using DomainEnum::DomainEnum;
    static constexpr EnumText<Value> texts[]{
        {inStock, u"in_stock"}, {outOfStock, u"out_of_stock"}, {unknown}};
    static constexpr Value fallback = unknown;
};

ZUVO_ENUM_MEMBERS(PartSort, popular, newest, cheap, expensive, rating)
class PartSort : public DomainEnum<enums::PartSort, PartSort> {
public:
    using DomainEnum::DomainEnum;
    static constexpr Value initial = popular;
    static constexpr auto all = memberList;

    // The member name; what the page URL holds.
    QString key() const { return wireText(); }
    static std::optional<PartSort> fromKey(QStringView key) { return tryFromWire(key); }
};

// What the parts list asks for.
struct PartQuery {
    std::optional<QString> search{};
    std::optional<QString> category{};
    std::optional<QString> sub{};
    OrderedSet<QString> brands{}; // empty: all brands
    std::optional<qint64> minPrice{};
    std::optional<qint64> maxPrice{};
    bool inStockOnly = false;
    PartSort sort = PartSort::popular;
    int page = 1;

    // Arguments of copyWith; a field left out keeps this query's value, except the page.
    struct Changes {
        std::optional<QString> search{};
        std::optional<QString> category{};
        std::optional<QString> sub{};
        std::optional<OrderedSet<QString>> brands{};
        std::optional<qint64> minPrice{};
        std::optional<qint64> maxPrice{};
        std::optional<bool> inStockOnly{};
        std::optional<PartSort> sort{};
        std::optional<int> page{}; // 1 when left out
        bool clearSearch = false;
        bool clearCategory = false; // clears the sub-category too
        bool clearPrice = false;    // clears both bounds
    };

    PartQuery copyWith(const Changes& changes) const;

    // Category (or sub-category), brands, price range, in stock: 0 to 4.
    int activeFilterCount() const;
    bool isFiltered() const { return activeFilterCount() > 0 || search.has_value(); }
    // Equal in everything but the page; brand order is ignored.
    bool sameFilters(const PartQuery& other) const;
};

// The display name of a brand or a category.
struct PartLabel {
    QString name{};
};

// A part card.
struct PartSummary {
    qint64 id = 0;
    QString sku{};
    QString name{};
    qint64 price = 0;
    PartStockState stock{};
    bool isPurchasable = false;
    std::optional<QString> image{};
    PartLabel brand{};
    PartLabel category{};
    std::optional<qint64> compareAtPrice{};
    bool isDiscounted = false;
    double ratingAvg = 0;
    int ratingCount = 0;
};

struct PartImage {
    QString url{};
};

// A course linked from a part page.
struct RelatedCourse {
    QString slug{};
    QString title{};
    bool isRequired = false;
    bool isKit = false;
};

// The part page.
struct PartDetail {
    PartSummary summary{};
    std::optional<QString> description{};
    OrderedMap<QString, QString> specs{};
    int weightGrams = 0;
    QList<PartImage> images{};
    std::optional<PartLabel> group{}; // the parent category
    QList<RelatedCourse> courses{};

    bool hasSpecs() const { return !specs.isEmpty(); }
    // The parent category when there is one, then the category.
    QStringList trail() const;
};

// One filter value: a category key or a brand slug, its label and its number of parts.
struct PartFacet {
    QString key{};
    QString label{};
    int count = 0;
};

struct PartFacets {
    QList<PartFacet> groups{};
    QList<PartFacet> brands{};
    qint64 priceMin = 0;
    qint64 priceMax = 0;
};

struct PartsPage : Page<PartSummary> {
    PartFacets facets{};
};

// A node of the category tree.
struct PartCategory {
    QString key{};
    QString title{};
    int count = 0;
    QList<PartCategory> children{}; // empty for a leaf
};

} // namespace zuvo::domain
