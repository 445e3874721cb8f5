#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_feature_parts/src/parts_copy.h"
#include "zuvo_feature_parts/src/parts_providers.h"
#include "zuvo_feature_parts/src/shop_notice.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::parts {

struct PartsState {
    domain::PartQuery query{};
    QList<domain::PartSummary> parts{};
    domain::PartFacets facets{};
    int lastPage = 1;
    int total = 0;
    int cartCount = 0;
    QSet<qint64> adding{};
    QSet<qint64> requested{};
    bool isLoading = true;
    bool isLoadingMore = false;
    core::FailurePtr failure{};
    std::optional<QString> notice{};
    core::FailurePtr actionFailure{};

    bool isFiltered() const { return query.isFiltered(); }
    bool isEmpty() const { return !isLoading && !failure && parts.isEmpty(); }
    bool hasMore() const { return query.page < lastPage; }
};

// The one pending search: started again on every keystroke.
class SearchTimer {
public:
    virtual ~SearchTimer() = default;
    virtual void start(int ms, std::function<void()> fire) = 0;
    virtual void stop() = 0;
};

class QtSearchTimer final : public SearchTimer {
public:
    QtSearchTimer();
    void start(int ms, std::function<void()> fire) override;
    void stop() override;

private:
    QTimer timer_;
    std::function<void()> fire_;
};

// The parts catalogue: query, loaded pages, facets, debounced search, cart adds with an
// optimistic count, restock requests and one-shot notices.
class PartsController : public QObject {
    Q_OBJECT

public:
    static constexpr int searchDelayMs = 350;

    // Queues the first load of the default query, then the cart count.
    explicit PartsController(state::Ref ref,
                             std::unique_ptr<SearchTimer> timer = std::make_unique<QtSearchTimer>(),
                             QObject* parent = nullptr);

    const PartsState& state() const { return state_; }

    void search(const QString& text);
    void clearSearch();
    void applyFilters(const domain::PartQuery& query);
    void clearFilters();
    QCoro::Task<> loadMore();
    QCoro::Task<> retry();
    QCoro::Task<> addToCart(domain::PartSummary part);
    QCoro::Task<> requestRestock(domain::PartSummary part);
    void noticeShown();

    // Later answers are dropped and the pending search is cancelled.
    void release();

signals:
    void stateChanged();

private:
    struct Change;
    void publish(const Change& change);
    QCoro::Task<> load(domain::PartQuery query);
    // Publishes `loading`, then asks for `query`'s page; none when the controller was released
    // or a later request started meanwhile.
    QCoro::Task<std::optional<core::Result<domain::PartsPage>>> fetch(domain::PartQuery query,
                                                                      Change loading);
    // `query`'s page shown as `parts` (the page's items, or them after those shown).
    static Change arrived(domain::PartQuery query, QList<domain::PartSummary> parts,
                          const domain::PartsPage& page);
    QCoro::Task<> refreshCart();
    bool current() const { return !released_; }

    state::Ref ref_;
    std::unique_ptr<SearchTimer> timer_;
    PartsState state_;
    quint64 request_ = 0;
    bool released_ = false;
};

// The shop's one cart write: adds the part and, when the cart takes it, records the add from
// `source` ("list" or "detail").
data::Outcome<domain::CartWrite> addPartToCart(state::Ref ref, qint64 partId, const char* source);

// The shop's one restock request: its notice once the shop records it, else its failure.
QCoro::Task<NoticeChange> askRestock(state::Ref ref, qint64 partId);

inline const state::Provider<std::shared_ptr<PartsController>> partsProvider{
    "partsProvider", [](state::Ref& ref) {
        auto c = std::make_shared<PartsController>(ref);
        ref.notifyOn(c.get(), &PartsController::stateChanged);
        ref.onDispose([c] { c->release(); });
        return c;
    }};

} // namespace zuvo::feature::parts
