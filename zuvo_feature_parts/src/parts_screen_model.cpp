/*
 * Backs the parts list: it turns the controller's state into models for tiles, filter chips, sort
 * pills and facet rows, and turns the page's actions into new queries. Filter actions derive a
 * query from the held state_ and hand it to the controller; the result comes back through
 * stateChanged, where show() compares the old and new states and refreshes what moved. The page's
 * location is the second input: setQuery() applies the filters parsed from it, and filters changed
 * by other means leave through navigate. screenQuery_ keeps what the location last said, so the
 * two directions do not chase each other.
 */
#include "zuvo_feature_parts/src/parts_screen_model.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/fa.h"
#include "zuvo_feature_parts/src/part_detail_model.h"
#include "zuvo_feature_parts/src/parts_filters.h"
#include "zuvo_feature_parts/src/parts_url.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

namespace zuvo::feature::parts {

using core::Fa;
using domain::PartQuery;
using domain::PartStockState;
using domain::PartSummary;

namespace {

// Compares the buffers, not the elements, so the cost is the same for any length. Qt lists share
// their buffer when copied, so an untouched copy counts as the same; an equal list built
// separately counts as changed, which costs a refresh but never misses one.
bool sameList(const auto& a, const auto& b) {
    return a.constData() == b.constData() && a.size() == b.size();
}

QString byKey(const auto& row) {
    return row.key;
}

// Leaves hasChildren false, which suits brands and sub-categories; showFacets() sets it afterwards
// for a category.
PartFacetOption facetOption(const QString& key, const QString& title, int count, bool selected) {
    return {key, title, count, selected, PartsCopy::filterOption(count, selected, title), false};
}

bool sameFacets(const domain::PartFacets& a, const domain::PartFacets& b) {
    return sameList(a.groups, b.groups) && sameList(a.brands, b.brands) &&
           a.priceMin == b.priceMin && a.priceMax == b.priceMax;
}

} // namespace

int PartTilesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(parts_.size());
}

QHash<int, QByteArray> PartTilesModel::roleNames() const {
    return {{PartIdRole, "partId"},
            {SkuRole, "sku"},
            {NameRole, "name"},
            {CategoryRole, "category"},
            {BrandRole, "brand"},
            {ImageRole, "image"},
            {PriceRole, "price"},
            {FullPriceRole, "fullPrice"},
            {PurchasableRole, "purchasable"},
            {RatingRole, "rating"},
            {StockLabelRole, "stockLabel"},
            {StockColorRole, "stockColor"},
            {ActionRole, "action"},
            {AddingRole, "adding"},
            {TileLabelRole, "tileLabel"}};
}

// Values are worked out from the part on each read, so a change in adding_ or requested_ needs no
// rewrite of the rows, just a dataChanged for the roles that read those sets.
QVariant PartTilesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= parts_.size()) {
        return {};
    }
    const PartSummary& p = parts_[index.row()];
    switch (role) {
    case PartIdRole:
        return p.id;
    case SkuRole:
        return p.sku;
    case NameRole:
        return p.name;
    case CategoryRole:
        return p.category.name;
    case BrandRole:
        return p.brand.name;
    case ImageRole:
        return p.image.value_or(QString());
    case PriceRole:
        return double(p.price);
    case FullPriceRole:
        // A sale needs a purchasable part and a price strictly below the compare-at price: 80
        // against 100 gives 100, while 100 against 100 gives -1, the value for no sale.
        return p.compareAtPrice && p.isPurchasable && p.price < *p.compareAtPrice
                   ? double(*p.compareAtPrice)
                   : -1.0;
    case PurchasableRole:
        return p.isPurchasable;
    case RatingRole:
        return p.ratingCount > 0 ? Fa::decimal(p.ratingAvg) : QString();
    case StockLabelRole:
        return partStockLabel(p.stock);
    case StockColorRole:
        return partStockColor(p.stock);
    case ActionRole:
        if (p.isPurchasable) {
            return QStringLiteral("add");
        }
        // With the stock unknown the tile gets no action at all. The purchasable check comes
        // first, so such a part can still be added to the cart when it is purchasable.
        if (p.stock == PartStockState::unknown) {
            return QString();
        }
        return requested_.contains(p.id) ? QStringLiteral("requested") : QStringLiteral("restock");
    case AddingRole:
        return adding_.contains(p.id);
    case TileLabelRole:
        return PartsCopy::tileLabel(p);
    default:
        return {};
    }
}

// Brings the rows to `parts` with the smallest change the view can follow: appended rows for a
// next page, changed flags for the rows that stay, or a full reset for another list.
void PartTilesModel::show(const QList<PartSummary>& parts, const QSet<qint64>& adding,
                          const QSet<qint64>& requested) {
    // Looks at the members, which still hold the old sets, so it has to run before adding_ and
    // requested_ are replaced below.
    const auto flipped = [&](qint64 id) {
        return adding_.contains(id) != adding.contains(id) ||
               requested_.contains(id) != requested.contains(id);
    };
    // The size test comes first because std::equal with three iterators reads as many items from
    // `parts` as parts_ holds. An empty parts_ matches trivially, so the first page is inserted
    // rather than reset.
    const bool sameHead = parts.size() >= parts_.size() &&
                          std::equal(parts_.begin(), parts_.end(), parts.begin(),
                                     [](const auto& a, const auto& b) { return a.id == b.id; });
    // A next page keeps the loaded parts as its head; anything else is another list.
    if (!sameHead) {
        beginResetModel();
        parts_ = parts;
        adding_ = adding;
        requested_ = requested;
        endResetModel();
        return;
    }
    QList<int> changed;
    for (int row = 0; row < parts_.size(); ++row) {
        if (flipped(parts_[row].id)) {
            changed.append(row);
        }
    }
    // The sets are replaced before the insert, so that a view reading the new rows during
    // endInsertRows() already gets their right flags.
    adding_ = adding;
    requested_ = requested;
    const int before = int(parts_.size());
    // With ids 1, 2, 3 loaded and 1 to 5 given, before is 3 and rows 3 to 4 are announced. The
    // list itself must change between the begin and end calls.
    if (parts.size() > before) {
        beginInsertRows({}, before, int(parts.size()) - 1);
        parts_ = parts;
        endInsertRows();
    } else {
        parts_ = parts;
    }
    // Signalled last, once parts and sets are both in place. These two roles are the ones that
    // read the sets.
    for (int row : changed) {
        emit dataChanged(index(row), index(row), {ActionRole, AddingRole});
    }
}

// Searches in row order and returns null for an id that is not loaded. The pointer leads into
// parts_, so it must not be kept across a show().
const PartSummary* PartTilesModel::part(qint64 id) const {
    for (const auto& p : parts_) {
        if (p.id == id) {
            return &p;
        }
    }
    return nullptr;
}

PartsScreenModel::PartsScreenModel(std::shared_ptr<PartsController> controller, QObject* parent)
    : QObject(parent), controller_(std::move(controller)), tiles_(this),
      sorts_(byKey<PartKeyedText>, this),
      chips_([](const PartFilterChip& chip) { return chip.label; }, this),
      groups_(byKey<PartFacetOption>, this), subs_(byKey<PartFacetOption>, this),
      brands_(byKey<PartFacetOption>, this) {
    QList<PartKeyedText> sorts;
    for (auto s :
         {domain::PartSort::popular, domain::PartSort::cheap, domain::PartSort::expensive}) {
        sorts.append({domain::PartSort(s).key(), PartsDesktopCopy::sortLabel(s)});
    }
    // Filled before the controller check, so the sort pills exist even without a controller. They
    // are not touched again in this code.
    sorts_.set(sorts);
    if (!controller_) {
        return;
    }
    // The first state is taken over directly, without show(): there is no earlier state to compare
    // with and no listener to signal yet.
    state_ = controller_->state();
    tiles_.show(state_.parts, state_.adding, state_.requested);
    showToolbar();
    showFacets();
    connect(controller_.get(), &PartsController::stateChanged, this, [this] {
        // Copied before show() replaces state_, as the check below needs the filters from before
        // the change.
        const PartQuery before = state_.query;
        show(controller_->state(), categories_);
        // Navigates when the filters really changed and the location does not already say so.
        // Filters that came from setQuery() equal screenQuery_ and stop here; otherwise each
        // location change would cause another navigation.
        if (!state_.query.sameFilters(before) && !state_.query.sameFilters(screenQuery_)) {
            emit navigate(PartsUrl::location(state_.query));
        }
    });
    feedback_.announce(this, controller_);
}

void PartsScreenModel::setQuery(const QVariantMap& query) {
    queryMap_ = query;
    QMap<QString, QString> params;
    for (auto it = query.begin(); it != query.end(); ++it) {
        params.insert(it.key(), it.value().toString());
    }
    // Set before the filters are applied, since the stateChanged handler compares against it.
    screenQuery_ = PartsUrl::parse(params);
    emit queryChanged();
    if (controller_ && !controller_->state().query.sameFilters(screenQuery_)) {
        // Applied on a later turn of the event loop, not inside the property write. The filters
        // are compared again then, because the state or screenQuery_ may have moved meanwhile: of
        // two quick writes, both timers see the second query. The timer is bound to this object
        // and lapses with it.
        QTimer::singleShot(0, this, [this] {
            if (!controller_->state().query.sameFilters(screenQuery_)) {
                controller_->applyFilters(screenQuery_);
            }
        });
    }
}

void PartsScreenModel::setCategories(const QList<domain::PartCategory>& categories) {
    show(state_, categories);
}

// The one path by which a later state or category list enters the model. Callers pass state_ or
// categories_ themselves for the half that did not change, so the old state is copied and the
// categories compared before either member is assigned.
void PartsScreenModel::show(const PartsState& next, const QList<domain::PartCategory>& categories) {
    const PartsState old = state_;
    const bool categoriesMoved = !sameList(categories, categories_);
    state_ = next;
    categories_ = categories;

    PartQuery oldSorted = old.query;
    // The old query takes the new sort for this comparison, so a change of sort alone does not
    // rebuild the facet rows, whose content does not depend on it.
    oldSorted.sort = next.query.sort;
    const bool facetsMoved = categoriesMoved || !sameFacets(old.facets, next.facets) ||
                             !oldSorted.sameFilters(next.query);
    const bool toolbarMoved = old.total != next.total || !old.query.sameFilters(next.query) ||
                              !sameFacets(old.facets, next.facets) || categoriesMoved;
    // Covers what the grid's mode, paging and texts are drawn from. The last line catches an empty
    // result that stays empty while filters come or go, as emptyTitle() and emptyAction() then
    // change. Cart and restock flags are left out because tiles_ signals them by row.
    const bool gridMoved = !sameList(old.parts, next.parts) || old.isLoading != next.isLoading ||
                           old.isLoadingMore != next.isLoadingMore || old.failure != next.failure ||
                           old.hasMore() != next.hasMore() ||
                           (next.isEmpty() && next.isFiltered() != old.isFiltered());
    // The models are brought up to date before their signals go out, so a listener that reads them
    // finds the new content.
    tiles_.show(next.parts, next.adding, next.requested);
    if (facetsMoved) {
        showFacets();
        emit facetsChanged();
    }
    if (toolbarMoved) {
        showToolbar();
        emit toolbarChanged();
    }
    if (gridMoved) {
        emit gridChanged();
    }
    feedback_.announce(this, controller_);
}

// Worked out anew on each call from categories_ and the current facets, so there is no stored copy
// to keep in step with them.
QList<domain::PartCategory> PartsScreenModel::groupList() const {
    return PartsFilters::groupsOf(categories_, state_.facets);
}

QString PartsScreenModel::scopeText() const {
    return PartsDesktopCopy::inScope(PartsFilters::scopeOf(state_.query, groupList()));
}

QString PartsScreenModel::filtersLabel() const {
    return PartsCopy::filtersLabel(activeFilterCount());
}

void PartsScreenModel::showToolbar() {
    QList<PartFilterChip> chips;
    for (const auto& chip : PartsFilters::chipsOf(state_.query, state_.facets, groupList())) {
        chips.append({chip.label, PartsDesktopCopy::removeFilter(chip.label)});
    }
    chips_.set(chips);
}

// Rebuilds the three facet lists together. Sub-categories come just from the selected category, so
// with none selected subs_ is emptied.
void PartsScreenModel::showFacets() {
    const auto& q = state_.query;
    QList<PartFacetOption> groups;
    QList<PartFacetOption> subs;
    for (const auto& g : groupList()) {
        const bool selected = q.category == g.key;
        PartFacetOption row = facetOption(g.key, g.title, g.count, selected);
        row.hasChildren = !g.children.isEmpty();
        groups.append(row);
        if (selected) {
            for (const auto& c : g.children) {
                subs.append(facetOption(c.key, c.title, c.count, q.sub == c.key));
            }
        }
    }
    QList<PartFacetOption> brands;
    for (const auto& b : state_.facets.brands) {
        brands.append(facetOption(b.key, b.label, b.count, q.brands.contains(b.key)));
    }
    groups_.set(groups);
    subs_.set(subs);
    brands_.set(brands);
}

// Adds the categories' own counts and not those of their children.
int PartsScreenModel::partsSum() const {
    int sum = 0;
    for (const auto& g : groupList()) {
        sum += g.count;
    }
    return sum;
}

QString PartsScreenModel::treeSummary() const {
    return PartsDesktopCopy::treeSummary(int(groupList().size()), partsSum());
}

double PartsScreenModel::priceStart() const {
    return PriceRange::fromQuery(state_.query, state_.facets).start;
}

double PartsScreenModel::priceEnd() const {
    return PriceRange::fromQuery(state_.query, state_.facets).end;
}

// Loaded parts win over the rest: a reload or a failed next page keeps the tiles in view. Without
// parts, loading is tested before failure, so a retry shows the skeleton even if the old failure
// is still in the state.
QString PartsScreenModel::gridMode() const {
    if (state_.parts.isEmpty()) {
        if (state_.isLoading) {
            return QStringLiteral("skeleton");
        }
        if (state_.failure) {
            return QStringLiteral("failure");
        }
        if (state_.isEmpty()) {
            return QStringLiteral("empty");
        }
    }
    return QStringLiteral("parts");
}

QString PartsScreenModel::emptyTitle() const {
    return state_.isFiltered() ? QStringLiteral("کالایی با این فیلترها پیدا نشد")
                               : QStringLiteral("قطعه‌ای پیدا نشد");
}

// An empty text when no filter is active, as there would be nothing to clear.
QString PartsScreenModel::emptyAction() const {
    return state_.isFiltered() ? QStringLiteral("پاک‌کردن فیلترها") : QString();
}

// The common exit for filter changes made here. It leaves state_ alone; that follows in show()
// when the controller reports its new state.
void PartsScreenModel::apply(const PartQuery& query) {
    if (controller_) {
        controller_->applyFilters(query);
    }
}

void PartsScreenModel::search(const QString& text) {
    if (controller_) {
        controller_->search(text);
    }
}

void PartsScreenModel::clearSearch() {
    if (controller_) {
        controller_->clearSearch();
    }
}

void PartsScreenModel::clearFilters() {
    if (controller_) {
        controller_->clearFilters();
    }
}

void PartsScreenModel::selectAll() {
    PartQuery::Changes c;
    c.clearCategory = true;
    apply(state_.query.copyWith(c));
}

// Works as a toggle. With "a" selected, choosing "a" leaves the category cleared, while choosing
// "b" clears it and then sets "b".
void PartsScreenModel::selectGroup(const QString& key) {
    PartQuery::Changes c;
    c.clearCategory = true;
    PartQuery next = state_.query.copyWith(c);
    if (state_.query.category != key) {
        next.category = key;
    }
    apply(next);
}

void PartsScreenModel::selectSub(const QString& key) {
    PartQuery next = state_.query.copyWith({});
    // Choosing the selected sub-category again drops it; the category stays as it is.
    next.sub = state_.query.sub == key ? std::nullopt : std::optional(key);
    apply(next);
}

void PartsScreenModel::toggleBrand(const QString& key) {
    auto brands = state_.query.brands;
    // remove() tells whether the key was there, so one lookup serves both directions. The set is a
    // copy, and state_ keeps the old one.
    if (!brands.remove(key)) {
        brands.insert(key);
    }
    PartQuery::Changes c;
    c.brands = brands;
    apply(state_.query.copyWith(c));
}

void PartsScreenModel::setInStock(bool on) {
    PartQuery::Changes c;
    c.inStockOnly = on;
    apply(state_.query.copyWith(c));
}

void PartsScreenModel::setSort(const QString& key) {
    // A key that names no sort is ignored and the current order stays.
    if (const auto sort = domain::PartSort::fromKey(key)) {
        PartQuery::Changes c;
        c.sort = *sort;
        apply(state_.query.copyWith(c));
    }
}

void PartsScreenModel::removeChip(int index) {
    // Built by the same call as in showToolbar(), so `index` means the same chip the page shows.
    // Each chip carries the whole query as it would be without its filter, ready to apply.
    const auto chips = PartsFilters::chipsOf(state_.query, state_.facets, groupList());
    if (index >= 0 && index < chips.size()) {
        apply(chips[index].without);
    }
}

void PartsScreenModel::commitPrice(double start, double end) {
    apply(PriceRange::commit(state_.query, state_.facets, {start, end}));
}

// Commits the range read from the two text fields and returns it as a start and end pair, so the
// page can show the numbers the text was turned into.
QVariantList PartsScreenModel::commitPriceFields(const QString& lower, const QString& upper,
                                                 double start, double end) {
    const PriceRange range = PriceRange::fromFields(lower, upper, {start, end}, state_.facets);
    commitPrice(range.start, range.end);
    return {range.start, range.end};
}

QString PartsScreenModel::priceText(double value) const {
    // Rounds to a whole number first, halves away from zero: 1250.5 is shown as 1251.
    return Fa::number(std::llround(value));
}

void PartsScreenModel::loadMore() {
    if (controller_) {
        core::runDetached(controller_->loadMore(), "parts next page");
    }
}

void PartsScreenModel::retry() {
    if (controller_) {
        core::runDetached(controller_->retry(), "parts retry");
    }
}

// Takes the row's id but signals the SKU. An id that is no longer loaded does nothing.
void PartsScreenModel::open(qint64 partId) {
    if (const PartSummary* p = tiles_.part(partId)) {
        emit openPart(p->sku);
    }
}

void PartsScreenModel::addToCart(qint64 partId) {
    // Tested before the part is looked up, so a signed-out user is asked to sign in whatever the
    // tile's state, and no write starts.
    if (!signedIn_) {
        emit signInWanted();
        return;
    }
    const PartSummary* p = tiles_.part(partId);
    if (controller_ && p) {
        feedback_.cartWrite(controller_->addToCart(*p), "parts add to cart");
    }
}

void PartsScreenModel::restock(qint64 partId) {
    const PartSummary* p = tiles_.part(partId);
    if (controller_ && p) {
        core::runDetached(controller_->requestRestock(*p), "parts restock");
    }
}

void PartsScreenModel::copySku(qint64 partId) {
    const PartSummary* p = tiles_.part(partId);
    if (!p) {
        return;
    }
    if (auto* clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(p->sku);
    }
    // The page's own notice goes straight to the snack, without passing through the controller's
    // state.
    feedback_.tell(QStringLiteral("کد کالا کپی شد"));
}

} // namespace zuvo::feature::parts
