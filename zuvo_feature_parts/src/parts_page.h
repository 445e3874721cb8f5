#pragma once

#include "zuvo_feature_parts/src/parts_controller.h"
#include "zuvo_feature_parts/src/parts_filters.h"
#include "zuvo_feature_parts/src/parts_rows.h"
#include "zuvo_feature_parts/src/shop_feedback.h"
#include "zuvo_feature_parts/src/tile_rows_model.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/page_host.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::parts {

// "/parts": the catalogue over its controller: the location's filters in, the controller's
// query out (replacing the location), and the toolbar, facet and grid regions, each with its
// own change signal.
class PartsPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")

    Q_PROPERTY(int total READ total NOTIFY toolbarChanged)
    Q_PROPERTY(QString scopeText READ scopeText NOTIFY toolbarChanged)
    Q_PROPERTY(QString sortKey READ sortKey NOTIFY toolbarChanged)
    Q_PROPERTY(int activeFilterCount READ activeFilterCount NOTIFY toolbarChanged)
    Q_PROPERTY(QString filtersLabel READ filtersLabel NOTIFY toolbarChanged)
    // PartKeyedText: the sort's key and its label.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* sorts READ sorts CONSTANT)
    // PartFilterChip rows.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* chips READ chips CONSTANT)

    Q_PROPERTY(QString searchText READ searchText NOTIFY facetsChanged)
    // PartFacetOption rows: the categories, and the selected one's sub-categories.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* groups READ groups CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* subs READ subs CONSTANT)
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY facetsChanged)
    Q_PROPERTY(int partsSum READ partsSum NOTIFY facetsChanged)
    Q_PROPERTY(QString treeSummary READ treeSummary NOTIFY facetsChanged)
    // PartFacetOption rows.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* brands READ brands CONSTANT)
    Q_PROPERTY(bool inStockOnly READ inStockOnly NOTIFY facetsChanged)
    Q_PROPERTY(bool showPrice READ showPrice NOTIFY facetsChanged)
    Q_PROPERTY(double priceFloor READ priceFloor NOTIFY facetsChanged)
    Q_PROPERTY(double priceCeiling READ priceCeiling NOTIFY facetsChanged)
    // The query's range clamped into the span; the price card resets to it when it moves.
    Q_PROPERTY(double priceStart READ priceStart NOTIFY facetsChanged)
    Q_PROPERTY(double priceEnd READ priceEnd NOTIFY facetsChanged)

    // "skeleton", "failure", "empty" or "parts"
    Q_PROPERTY(QString gridMode READ gridMode NOTIFY gridChanged)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure READ failure NOTIFY gridChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY gridChanged)
    Q_PROPERTY(QString emptyAction READ emptyAction NOTIFY gridChanged)
    Q_PROPERTY(bool pagingFailed READ pagingFailed NOTIFY gridChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY gridChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY gridChanged)
    // PartTileRow rows: a flag flip changes its row, a next page appends rows, only another
    // list replaces them.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* tiles READ tiles CONSTANT)

public:
    // Watches the catalogue when the host has the account state; without it the page only
    // shows what show() is given.
    explicit PartsPage(ui::PageHost& host);
    ~PartsPage() override;

    // The state and the category tree as shown.
    void show(const PartsState& state, const QList<domain::PartCategory>& categories);
    // The location's decoded query; the controller follows it.
    void setQuery(const QVariantMap& query);
    void setCategories(const QList<domain::PartCategory>& categories);
    const domain::PartQuery& screenQuery() const { return screenQuery_; }

    int total() const { return state_.total; }
    QString scopeText() const;
    QString sortKey() const { return state_.query.sort.key(); }
    int activeFilterCount() const { return state_.query.activeFilterCount(); }
    QString filtersLabel() const;
    ui::GadgetListModelBase* sorts() { return &sorts_; }
    ui::GadgetListModelBase* chips() { return &chips_; }
    QString searchText() const { return state_.query.search.value_or(QString()); }
    ui::GadgetListModelBase* groups() { return &groups_; }
    ui::GadgetListModelBase* subs() { return &subs_; }
    bool allSelected() const { return !state_.query.category && !state_.query.sub; }
    int partsSum() const;
    QString treeSummary() const;
    ui::GadgetListModelBase* brands() { return &brands_; }
    bool inStockOnly() const { return state_.query.inStockOnly; }
    bool showPrice() const { return state_.facets.priceMin < state_.facets.priceMax; }
    double priceFloor() const { return double(state_.facets.priceMin); }
    double priceCeiling() const { return double(state_.facets.priceMax); }
    double priceStart() const;
    double priceEnd() const;
    QString gridMode() const;
    ui::ZuvoFailure failure() const { return ui::ZuvoFailure(state_.failure); }
    QString emptyTitle() const;
    QString emptyAction() const;
    bool pagingFailed() const { return state_.failure && !state_.parts.isEmpty(); }
    bool hasMore() const { return state_.hasMore(); }
    bool loadingMore() const { return state_.isLoadingMore; }
    ui::GadgetListModelBase* tiles() { return &tiles_; }

    Q_INVOKABLE void search(const QString& text);
    Q_INVOKABLE void clearSearch();
    Q_INVOKABLE void clearFilters();
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void selectGroup(const QString& key);
    Q_INVOKABLE void selectSub(const QString& key);
    Q_INVOKABLE void toggleBrand(const QString& key);
    Q_INVOKABLE void setInStock(bool on);
    Q_INVOKABLE void setSort(const QString& key);
    Q_INVOKABLE void removeChip(int index);
    Q_INVOKABLE void commitPrice(double start, double end);
    // Commits the typed bounds; answers the range the fields and the slider show now.
    Q_INVOKABLE zuvo::feature::parts::PriceRange
    commitPriceFields(const QString& lower, const QString& upper, double start, double end);
    Q_INVOKABLE QString priceText(double value) const;
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void open(qint64 partId);
    Q_INVOKABLE void addToCart(qint64 partId);
    Q_INVOKABLE void restock(qint64 partId);
    Q_INVOKABLE void copySku(qint64 partId);
    Q_INVOKABLE void signIn() { signInPage(); }

signals:
    void toolbarChanged();
    void facetsChanged();
    void gridChanged();

private:
    void apply(const domain::PartQuery& query);
    QList<domain::PartCategory> groupList() const;
    void showToolbar();
    void showFacets();
    void showTiles(const PartsState& old);
    const domain::PartSummary* part(qint64 id) const;

    std::shared_ptr<PartsController> controller_;
    PartsState state_;
    QList<domain::PartCategory> categories_;
    domain::PartQuery screenQuery_;
    state::Subscription categoriesWatch_;
    ShopFeedback feedback_;
    PartTileList tiles_;
    ui::GadgetListModel<PartKeyedText> sorts_;
    ui::GadgetListModel<PartFilterChip> chips_;
    ui::GadgetListModel<PartFacetOption> groups_;
    ui::GadgetListModel<PartFacetOption> subs_;
    ui::GadgetListModel<PartFacetOption> brands_;
};

} // namespace zuvo::feature::parts
