/*
 * Shows the parts catalogue by copying the controller's state into list models and properties for
 * QML. User actions build a changed query and hand it to the controller; the result returns
 * through stateChanged into show(), which compares old and new state and signals the regions that
 * moved. The location is kept in step both ways: setQuery passes its filters to the controller,
 * and a filter change made elsewhere replaces the location. Equality checks on both paths stop the
 * two from triggering each other endlessly. Without a container there is no controller, and the
 * page displays what show() receives.
 */
#include "zuvo_feature_parts/src/parts_page.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_feature_parts/src/parts_copy.h"
#include "zuvo_feature_parts/src/parts_filters.h"
#include "zuvo_feature_parts/src/parts_pages.h"
#include "zuvo_feature_parts/src/parts_url.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/snack_queue.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

namespace zuvo::feature::parts {

using core::Fa;
using domain::PartQuery;
using domain::PartStockState;
using domain::PartSummary;

namespace {

// Compares the shared buffers, not the elements, so the cost doesn't grow with the list. The
// page's own copy keeps the old buffer alive, and an edit elsewhere detaches to a new one. Equal
// contents in separate buffers count as changed, which costs an extra refresh.
bool sameList(const auto& a, const auto& b) {
    return a.constData() == b.constData() && a.size() == b.size();
}

// The trailing false is hasChildren; showFacets sets it afterwards for groups.
PartFacetOption facetOption(const QString& key, const QString& title, int count, bool selected) {
    return {key, title, count, selected, PartsCopy::filterOption(count, selected, title), false};
}

bool sameFacets(const domain::PartFacets& a, const domain::PartFacets& b) {
    return sameList(a.groups, b.groups) && sameList(a.brands, b.brands) &&
           a.priceMin == b.priceMin && a.priceMax == b.priceMax;
}

} // namespace

// The router makes the page again once the container is there: the first page is routed
// before it.
PartsPage::PartsPage(ui::PageHost& host)
    : ui::PageObject(host), tiles_(this), sorts_(this), chips_(this), groups_(this), subs_(this),
      brands_(this) {
    QList<PartKeyedText> sorts;
    for (auto s :
         {domain::PartSort::popular, domain::PartSort::cheap, domain::PartSort::expensive}) {
        sorts.append({domain::PartSort(s).key(), PartsDesktopCopy::sortLabel(s)});
    }
    sorts_.set(sorts);
    state::ProviderContainer* container = this->container();
    // Actions that go through apply() and the search calls test controller_ because it stays null
    // after this return.
    if (!container) {
        return;
    }
    controller_ = container->read(partsProvider);
    feedback_.setSnack(container->read(ui::snackQueueProvider));
    // The state before is still the default one, with no parts, so showTiles takes its append path
    // and fills the empty model.
    const PartsState before = state_;
    state_ = controller_->state();
    showTiles(before);
    showToolbar();
    showFacets();
    connect(controller_.get(), &PartsController::stateChanged, this, [this] {
        // show() overwrites state_, so the previous query has to be saved first.
        const PartQuery before = state_.query;
        show(controller_->state(), categories_);
        // The first test skips changes that leave the filters alone, such as a new page of parts.
        // The second skips filters that came from the location itself, which would otherwise be
        // written back to it.
        if (!state_.query.sameFilters(before) && !state_.query.sameFilters(screenQuery_)) {
            replace(PartsUrl::location(state_.query));
        }
    });
    feedback_.announce(this, controller_);
    categoriesWatch_ = container->listen(
        partCategoriesProvider,
        [this](const auto& cell) {
            // While the categories have no value this passes an empty list, and groupList() then
            // builds the groups from the facets.
            setCategories(cell->value().valueOr(QList<domain::PartCategory>{}));
        },
        true);
    // The location's filters follow the page.
    connect(this, &ui::PageObject::locationChanged, this, [this] { setQuery(query()); });
    setQuery(query());
}

PartsPage::~PartsPage() = default;

void PartsPage::setQuery(const QVariantMap& query) {
    QMap<QString, QString> params;
    for (auto it = query.begin(); it != query.end(); ++it) {
        params.insert(it.key(), it.value().toString());
    }
    screenQuery_ = PartsUrl::parse(params);
    if (controller_ && !controller_->state().query.sameFilters(screenQuery_)) {
        // The controller is changed from the event loop, after the current location change has
        // finished. The test is repeated there because the query may have moved meanwhile, and
        // screenQuery_ is read late so that the newest location wins. Using the page as context
        // drops the call if the page is destroyed first.
        QTimer::singleShot(0, this, [this] {
            if (!controller_->state().query.sameFilters(screenQuery_)) {
                controller_->applyFilters(screenQuery_);
            }
        });
    }
}

void PartsPage::setCategories(const QList<domain::PartCategory>& categories) {
    show(state_, categories);
}

void PartsPage::show(const PartsState& next, const QList<domain::PartCategory>& categories) {
    // The copy must come first: setCategories passes state_ itself as the next state, and the
    // assignment below replaces the old one.
    const PartsState old = state_;
    const bool categoriesMoved = !sameList(categories, categories_);
    state_ = next;
    categories_ = categories;

    // The old query borrows the new sort before the comparison, so changing the sort alone doesn't
    // rebuild the facet column. The toolbar test below uses the untouched query, because the
    // toolbar shows the sort key.
    PartQuery oldSorted = old.query;
    oldSorted.sort = next.query.sort;
    const bool facetsMoved = categoriesMoved || !sameFacets(old.facets, next.facets) ||
                             !oldSorted.sameFilters(next.query);
    const bool toolbarMoved = old.total != next.total || !old.query.sameFilters(next.query) ||
                              !sameFacets(old.facets, next.facets) || categoriesMoved;
    // Flag flips in adding or requested are not part of this test; they reach the view through the
    // tile model. The last condition covers an empty list whose title and action change with the
    // filters.
    const bool gridMoved = !sameList(old.parts, next.parts) || old.isLoading != next.isLoading ||
                           old.isLoadingMore != next.isLoadingMore || old.failure != next.failure ||
                           old.hasMore() != next.hasMore() ||
                           (next.isEmpty() && next.isFiltered() != old.isFiltered());
    // Runs on each call because it finds its own differences. Each model is filled before its
    // region's signal, so handlers read rows that match the new state.
    showTiles(old);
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

// A next page keeps the shown parts as its head and only appends; a flag flip shows its tile
// anew; anything else is another list.
void PartsPage::showTiles(const PartsState& old) {
    const auto& parts = state_.parts;
    // The size test also protects std::equal, which would read past the end of a shorter new list.
    // If 20 parts are shown and 40 arrive with the same first 20 ids, rows 20 to 39 are appended.
    const bool sameHead =
        parts.size() >= old.parts.size() &&
        std::equal(old.parts.begin(), old.parts.end(), parts.begin(),
                   [](const PartSummary& a, const PartSummary& b) { return a.id == b.id; });
    // A model whose row count differs from the old list can't be patched by index, so it is
    // rebuilt.
    if (!sameHead || tiles_.rows().size() != old.parts.size()) {
        QList<PartTileRow> rows;
        rows.reserve(parts.size());
        for (const auto& p : parts) {
            rows.append(partTileRow(p, state_.adding, state_.requested));
        }
        tiles_.reset(std::move(rows));
        return;
    }
    const int shown = int(old.parts.size());
    // Comparing the sets first avoids walking the rows when no flag changed. Only rows whose own
    // membership flipped are replaced, which leaves the other tiles untouched.
    if (old.adding != state_.adding || old.requested != state_.requested) {
        for (int i = 0; i < shown; ++i) {
            const qint64 id = parts[i].id;
            if (old.adding.contains(id) != state_.adding.contains(id) ||
                old.requested.contains(id) != state_.requested.contains(id)) {
                tiles_.replace(i, partTileRow(parts[i], state_.adding, state_.requested));
            }
        }
    }
    QList<PartTileRow> more;
    more.reserve(parts.size() - shown);
    for (int i = shown; i < parts.size(); ++i) {
        more.append(partTileRow(parts[i], state_.adding, state_.requested));
    }
    tiles_.append(std::move(more));
}

// The pointer refers into state_.parts and holds only until that list is replaced. Callers that
// start controller work copy the part first.
const PartSummary* PartsPage::part(qint64 id) const {
    for (const auto& p : state_.parts) {
        if (p.id == id) {
            return &p;
        }
    }
    return nullptr;
}

QList<domain::PartCategory> PartsPage::groupList() const {
    return PartsFilters::groupsOf(categories_, state_.facets);
}

QString PartsPage::scopeText() const {
    return PartsDesktopCopy::inScope(PartsFilters::scopeOf(state_.query, groupList()));
}

QString PartsPage::filtersLabel() const {
    return PartsCopy::filtersLabel(activeFilterCount());
}

// Rows keep the order of chipsOf, since removeChip receives a row's index.
void PartsPage::showToolbar() {
    QList<PartFilterChip> chips;
    for (const auto& chip : PartsFilters::chipsOf(state_.query, state_.facets, groupList())) {
        chips.append({chip.label, PartsDesktopCopy::removeFilter(chip.label)});
    }
    chips_.set(chips);
}

void PartsPage::showFacets() {
    const auto& q = state_.query;
    QList<PartFacetOption> groups;
    QList<PartFacetOption> subs;
    for (const auto& g : groupList()) {
        const bool selected = q.category == g.key;
        PartFacetOption row = facetOption(g.key, g.title, g.count, selected);
        row.hasChildren = !g.children.isEmpty();
        groups.append(row);
        // Sub-categories are listed for the selected group alone; with no category chosen the list
        // is empty.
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

// Adds the groups' own counts and leaves out the children's.
int PartsPage::partsSum() const {
    int sum = 0;
    for (const auto& g : groupList()) {
        sum += g.count;
    }
    return sum;
}

QString PartsPage::treeSummary() const {
    return PartsDesktopCopy::treeSummary(int(groupList().size()), partsSum());
}

double PartsPage::priceStart() const {
    return PriceRange::fromQuery(state_.query, state_.facets).start;
}

double PartsPage::priceEnd() const {
    return PriceRange::fromQuery(state_.query, state_.facets).end;
}

QString PartsPage::gridMode() const {
    // Parts already present win over loading and failure, so a failed next page keeps the grid and
    // shows through pagingFailed. With no parts, loading is tested before failure, so a retry
    // shows the skeleton.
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

QString PartsPage::emptyTitle() const {
    return state_.isFiltered() ? QStringLiteral("کالایی با این فیلترها پیدا نشد")
                               : QStringLiteral("قطعه‌ای پیدا نشد");
}

QString PartsPage::emptyAction() const {
    return state_.isFiltered() ? QStringLiteral("پاک‌کردن فیلترها") : QString();
}

// Doesn't touch state_; the page changes when the controller reports its new state.
void PartsPage::apply(const PartQuery& query) {
    if (controller_) {
        controller_->applyFilters(query);
    }
}

void PartsPage::search(const QString& text) {
    if (controller_) {
        controller_->search(text);
    }
}

void PartsPage::clearSearch() {
    if (controller_) {
        controller_->clearSearch();
    }
}

void PartsPage::clearFilters() {
    if (controller_) {
        controller_->clearFilters();
    }
}

void PartsPage::selectAll() {
    PartQuery::Changes c;
    c.clearCategory = true;
    apply(state_.query.copyWith(c));
}

void PartsPage::selectGroup(const QString& key) {
    PartQuery::Changes c;
    c.clearCategory = true;
    PartQuery next = state_.query.copyWith(c);
    // Choosing the selected group again leaves the category cleared, so a second press acts as
    // "all".
    if (state_.query.category != key) {
        next.category = key;
    }
    apply(next);
}

void PartsPage::selectSub(const QString& key) {
    PartQuery next = state_.query.copyWith({});
    // Choosing the selected sub-category again removes it and leaves the category as it was.
    next.sub = state_.query.sub == key ? std::nullopt : std::optional(key);
    apply(next);
}

void PartsPage::toggleBrand(const QString& key) {
    auto brands = state_.query.brands;
    // remove() tells whether the brand was there; if it wasn't, the press means to add it.
    if (!brands.remove(key)) {
        brands.insert(key);
    }
    PartQuery::Changes c;
    c.brands = brands;
    apply(state_.query.copyWith(c));
}

void PartsPage::setInStock(bool on) {
    PartQuery::Changes c;
    c.inStockOnly = on;
    apply(state_.query.copyWith(c));
}

void PartsPage::setSort(const QString& key) {
    // A key that names no sort order is ignored.
    if (const auto sort = domain::PartSort::fromKey(key)) {
        PartQuery::Changes c;
        c.sort = *sort;
        apply(state_.query.copyWith(c));
    }
}

void PartsPage::removeChip(int index) {
    // Builds the chips from the same state as showToolbar, so the index finds the same chip. An
    // index out of range does nothing.
    const auto chips = PartsFilters::chipsOf(state_.query, state_.facets, groupList());
    if (index >= 0 && index < chips.size()) {
        apply(chips[index].without);
    }
}

void PartsPage::commitPrice(double start, double end) {
    apply(PriceRange::commit(state_.query, state_.facets, {start, end}));
}

PriceRange PartsPage::commitPriceFields(const QString& lower, const QString& upper, double start,
                                        double end) {
    const PriceRange range = PriceRange::fromFields(lower, upper, {start, end}, state_.facets);
    commitPrice(range.start, range.end);
    // Returns the ordered and clamped range, which may differ from the typed text, so the caller
    // can correct its fields without waiting for the controller.
    return range;
}

QString PartsPage::priceText(double value) const {
    return Fa::number(std::llround(value));
}

void PartsPage::loadMore() {
    core::runOn(controller_, &PartsController::loadMore, "parts next page");
}

void PartsPage::retry() {
    core::runOn(controller_, &PartsController::retry, "parts retry");
}

void PartsPage::open(qint64 partId) {
    if (const PartSummary* p = part(partId)) {
        push(core::ZuvoRoutes::part(p->sku));
    }
}

void PartsPage::addToCart(qint64 partId) {
    // Signing in comes before the part lookup, so a signed-out user is sent to sign in whatever
    // the id.
    if (!signedIn()) {
        signInPage();
        return;
    }
    if (const PartSummary* p = part(partId)) {
        core::runOn(
            controller_, [p = *p](PartsController& c) { return c.addToCart(p); },
            "parts add to cart");
    }
}

void PartsPage::restock(qint64 partId) {
    if (const PartSummary* p = part(partId)) {
        core::runOn(
            controller_, [p = *p](PartsController& c) { return c.requestRestock(p); },
            "parts restock");
    }
}

void PartsPage::copySku(qint64 partId) {
    const PartSummary* p = part(partId);
    if (!p) {
        return;
    }
    if (auto* clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(p->sku);
    }
    feedback_.tell(QStringLiteral("کد کالا کپی شد"));
}

const ui::PageType partsPage{"qrc:/qt/qml/Zuvo/Feature/Parts/PartsDesktopScreen.qml",
                             &ui::makePage<PartsPage>};

} // namespace zuvo::feature::parts
