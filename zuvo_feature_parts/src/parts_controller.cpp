/*
 * Runs the parts catalogue as one PartsState that changes only through publish(), which merges a
 * Change and emits stateChanged. List requests go through fetch(), whose running number lets only
 * the newest answer through, so searching, filtering and paging can overlap. Cart adds and restock
 * requests show their effect first and correct it when the answer comes. After each await the code
 * checks that the controller still exists and is not released before it touches members.
 */
#include "zuvo_feature_parts/src/parts_controller.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/telemetry.h"
#include "zuvo_feature_parts/src/parts_copy.h"

#include <QPointer>

namespace zuvo::feature::parts {

using domain::PartQuery;
using domain::PartSummary;

// `source` is a bare pointer read after the await, so it must outlive the whole write; a string
// literal does.
data::Outcome<domain::CartWrite> addPartToCart(state::Ref ref, qint64 partId, const char* source) {
    auto cart = ref.read(partsCartProvider);
    auto task = cart->addPart(partId);
    auto result = co_await std::move(task);
    if (result.isOk()) {
        core::Telemetry::track(QStringLiteral("cart.item.added"),
                               {{"type", "part"}, {"id", partId}, {"qty", 1}, {"source", source}});
    }
    co_return result;
}

QCoro::Task<NoticeChange> askRestock(state::Ref ref, qint64 partId) {
    auto repository = ref.read(partRepositoryProvider);
    auto task = repository->requestRestock(partId);
    const auto result = co_await std::move(task);
    co_return NoticeChange::after(result, PartsCopy::restockRequested());
}

QtSearchTimer::QtSearchTimer() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // fire_ is emptied before the call, so a callback that calls start() again keeps its new
        // callback, and none runs twice.
        if (auto fire = std::exchange(fire_, nullptr)) {
            fire();
        }
    });
}

void QtSearchTimer::start(int ms, std::function<void()> fire) {
    // Starting a running timer restarts it, so of several quick calls only the last callback
    // fires, `ms` after the last call.
    fire_ = std::move(fire);
    timer_.start(ms);
}

void QtSearchTimer::stop() {
    timer_.stop();
    fire_ = nullptr;
}

// A state change: each field given replaces the current one; the in-flight flags are off
// unless set; the marks clear what they name.
struct PartsController::Change {
    std::optional<PartQuery> query{};
    std::optional<QList<PartSummary>> parts{};
    // Empties the list when `parts` isn't given; `parts` wins when both are set.
    bool replaceParts = false;
    std::optional<domain::PartFacets> facets{};
    std::optional<int> lastPage{};
    std::optional<int> total{};
    std::optional<int> cartCount{};
    std::optional<QSet<qint64>> adding{};
    std::optional<QSet<qint64>> requested{};
    bool isLoading = false;
    bool isLoadingMore = false;
    core::FailurePtr failure{};
    // Wins over `failure`; with neither set, the failure already shown stays.
    bool clearFailure = false;
    NoticeChange notice{};
};

PartsController::PartsController(state::Ref ref, std::unique_ptr<SearchTimer> timer,
                                 QObject* parent)
    : QObject(parent), ref_(std::move(ref)), timer_(std::move(timer)) {
    // Waiting for the event loop lets partsProvider hook up stateChanged before the first publish.
    // With `this` as context, the call is dropped if the controller is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // The pointer is a parameter, not a capture: parameters live in the coroutine's frame,
        // while the captures would go with the temporary lambda at the first suspension.
        core::runDetached(
            [](QPointer<PartsController> self) -> QCoro::Task<> {
                auto first = self->load(PartQuery{});
                co_await std::move(first);
                if (self && self->current()) {
                    auto cart = self->refreshCart();
                    co_await std::move(cart);
                }
            }(QPointer(this)),
            "parts first load");
    });
}

void PartsController::release() {
    // From here current() is false, so answers still under way change nothing when they arrive.
    // Stopping the timer also drops the search it was holding.
    released_ = true;
    timer_->stop();
}

namespace {

template <class T> void take(T& field, const std::optional<T>& given) {
    if (given) {
        field = *given;
    }
}

QSet<qint64> with(QSet<qint64> ids, qint64 id) {
    ids.insert(id);
    return ids;
}

QSet<qint64> without(QSet<qint64> ids, qint64 id) {
    ids.remove(id);
    return ids;
}

} // namespace

void PartsController::publish(const Change& c) {
    // The change is built on a copy and the signal comes last, so listeners see a complete state
    // and get one signal for each Change.
    PartsState next = state_;
    take(next.query, c.query);
    if (c.parts) {
        next.parts = *c.parts;
    } else if (c.replaceParts) {
        next.parts = {};
    }
    take(next.facets, c.facets);
    take(next.lastPage, c.lastPage);
    take(next.total, c.total);
    take(next.cartCount, c.cartCount);
    take(next.adding, c.adding);
    take(next.requested, c.requested);
    next.isLoading = c.isLoading;
    next.isLoadingMore = c.isLoadingMore;
    if (c.clearFailure) {
        next.failure = nullptr;
    } else if (c.failure) {
        next.failure = c.failure;
    }
    c.notice.applyTo(next);
    state_ = std::move(next);
    emit stateChanged();
}

namespace {

nlohmann::ordered_json listProps(const PartQuery& q, int total) {
    nlohmann::ordered_json props = nlohmann::ordered_json::object();
    props["page"] = q.page;
    props["result_count"] = total;
    if (q.search) {
        props["q"] = q.search->toStdString();
    }
    if (q.category) {
        props["category"] = q.category->toStdString();
    }
    if (q.sub) {
        props["sub"] = q.sub->toStdString();
    }
    if (!q.brands.isEmpty()) {
        // Brands are recorded as a count, not by name; filters that aren't set leave their key
        // out.
        props["brands"] = q.brands.size();
    }
    if (q.minPrice) {
        props["min"] = *q.minPrice;
    }
    if (q.maxPrice) {
        props["max"] = *q.maxPrice;
    }
    if (q.inStockOnly) {
        props["stock"] = true;
    }
    props["sort"] = q.sort.key().toStdString();
    return props;
}

} // namespace

QCoro::Task<std::optional<core::Result<domain::PartsPage>>> PartsController::fetch(PartQuery query,
                                                                                   Change loading) {
    // Each request takes the next number. If request 4 is waiting when 5 starts, the answer to 4
    // finds request_ at 5 and is dropped, with no publish, as the flags now belong to 5.
    const quint64 request = ++request_;
    QPointer<PartsController> self(this);
    const auto ref = ref_;
    publish(loading);
    auto repository = ref.read(partRepositoryProvider);
    auto task = repository->parts(query);
    auto result = co_await std::move(task);
    // `self` must be tested first, because the other two tests read members of a controller that
    // may be gone.
    if (!self || !current() || request != request_) {
        co_return std::nullopt;
    }
    co_return result;
}

PartsController::Change PartsController::arrived(PartQuery query, QList<PartSummary> parts,
                                                 const domain::PartsPage& page) {
    // The in-flight flags keep their default of false, so publishing this Change also ends the
    // loading display. Facets aren't set here; load() adds them, and loadMore() keeps those
    // already shown.
    Change c;
    c.query = std::move(query);
    c.parts = std::move(parts);
    c.lastPage = page.lastPage;
    c.total = page.total;
    c.clearFailure = true;
    return c;
}

QCoro::Task<> PartsController::load(PartQuery query) {
    // The new query is published before the answer, so later calls compare with it and build on
    // it. The old parts stay listed while isLoading is on.
    auto task = fetch(query, {.query = query, .isLoading = true, .clearFailure = true});
    const auto answer = co_await std::move(task);
    if (!answer) {
        co_return;
    }
    const auto& result = *answer;
    if (result.isOk()) {
        const domain::PartsPage& page = result.value();
        Change done = arrived(query, page.items, page);
        done.facets = page.facets;
        publish(done);
        const auto props = listProps(query, page.total);
        core::Telemetry::track(QStringLiteral("parts.list.viewed"), props);
        // An empty catalogue without filters isn't counted as a search that found nothing.
        if (page.total == 0 && query.isFiltered()) {
            core::Telemetry::track(QStringLiteral("parts.zero_results"), props);
        }
    } else {
        Change failed;
        failed.query = query;
        // The state now names the new query, so parts found by the earlier one must not stay under
        // it.
        failed.replaceParts = true;
        failed.failure = result.failure();
        publish(failed);
    }
}

QCoro::Task<> PartsController::refreshCart() {
    QPointer<PartsController> self(this);
    auto cart = ref_.read(partsCartProvider);
    auto task = cart->itemCount();
    const auto result = co_await std::move(task);
    // A failed count is ignored without a notice, and the number shown stays as it was.
    if (!self || !current() || !result.isOk()) {
        co_return;
    }
    Change c;
    c.cartCount = result.value();
    publish(c);
}

void PartsController::search(const QString& text) {
    // Stopped before the comparison, so typing back to the current search cancels the one that was
    // pending.
    timer_->stop();
    const QString trimmed = text.trimmed();
    const std::optional<QString> wanted =
        trimmed.size() < 2 ? std::nullopt : std::optional<QString>(trimmed);
    if (wanted == state_.query.search) {
        return;
    }
    // The query is read when the timer fires, not at the keystroke, so the search words go onto
    // the query as it is then. Capturing `this` relies on the controller owning the timer.
    timer_->start(searchDelayMs, [this, wanted] {
        PartQuery::Changes changes;
        if (wanted) {
            changes.search = wanted;
        } else {
            changes.clearSearch = true;
        }
        core::runDetached(load(state_.query.copyWith(changes)), "parts search");
    });
}

void PartsController::clearSearch() {
    timer_->stop();
    if (state_.query.search) {
        PartQuery::Changes changes;
        changes.clearSearch = true;
        core::runDetached(load(state_.query.copyWith(changes)), "parts clear search");
    }
}

void PartsController::applyFilters(const PartQuery& query) {
    // Unchanged filters return before the timer is stopped, so a pending search still runs; a real
    // change cancels it.
    if (query.sameFilters(state_.query)) {
        return;
    }
    timer_->stop();
    PartQuery first = query;
    // Pages loaded under the old filters don't continue the new list, so it starts over at page 1.
    first.page = 1;
    core::runDetached(load(first), "parts filters");
}

void PartsController::clearFilters() {
    timer_->stop();
    if (!state_.query.isFiltered()) {
        return;
    }
    // Only the sort order is carried over; everything else in the query goes back to its default.
    PartQuery cleared;
    cleared.sort = state_.query.sort;
    core::runDetached(load(cleared), "parts clear filters");
}

QCoro::Task<> PartsController::loadMore() {
    // Keeps one page request at a time and stops at the end: with lastPage 3, page 2 asks for page
    // 3, and page 3 returns here.
    if (state_.isLoading || state_.isLoadingMore || state_.query.page >= state_.lastPage) {
        co_return;
    }
    PartQuery next = state_.query;
    // Only the local copy moves on; state_.query takes the new page in arrived(). A failure on
    // page 3 therefore leaves the state at page 2, and the next call asks for 3 again.
    next.page += 1;
    auto task = fetch(next, {.isLoadingMore = true});
    const auto answer = co_await std::move(task);
    if (!answer) {
        co_return;
    }
    const auto& result = *answer;
    if (result.isOk()) {
        // The list is read after the await, yet is still the one this page follows, since fetch()
        // drops the answer once another request has started.
        publish(arrived(next, state_.parts + result.value().items, result.value()));
    } else {
        publish({.failure = result.failure()});
    }
}

QCoro::Task<> PartsController::retry() {
    auto task = load(state_.query);
    co_await std::move(task);
}

QCoro::Task<> PartsController::addToCart(PartSummary part) {
    // The id stays in `adding` until the answer, so a second tap on the same part does nothing,
    // while other parts can be added meanwhile.
    if (state_.adding.contains(part.id) || !part.isPurchasable) {
        co_return;
    }
    QPointer<PartsController> self(this);
    const auto ref = ref_;
    // The count rises before the cart answers: 3 shows as 4 at once.
    publish({.cartCount = state_.cartCount + 1,
             .adding = with(state_.adding, part.id),
             .notice = NoticeChange::cleared()});
    auto task = addPartToCart(ref, part.id, "list");
    const auto result = co_await std::move(task);
    if (!self || !current()) {
        co_return;
    }
    // Success takes the cart's own count; failure takes back one from the count as it is now, not
    // from a saved one. Two adds starting at 3 show 5, and if one fails before the other answers,
    // 4 remains.
    publish({.cartCount = result.isOk() ? result.value().itemCount : state_.cartCount - 1,
             .adding = without(state_.adding, part.id),
             .notice = NoticeChange::after(result, PartsCopy::addedToCart())});
}

QCoro::Task<> PartsController::requestRestock(PartSummary part) {
    if (state_.requested.contains(part.id) || part.isPurchasable ||
        part.stock == domain::PartStockState::unknown) {
        co_return;
    }
    QPointer<PartsController> self(this);
    const auto ref = ref_;
    // The id is marked before the request goes out, which also blocks a second tap during the
    // wait.
    publish({.requested = with(state_.requested, part.id), .notice = NoticeChange::cleared()});
    auto task = askRestock(ref, part.id);
    const NoticeChange told = co_await std::move(task);
    if (!self || !current()) {
        co_return;
    }
    Change done{.notice = told};
    // Only a failure removes the mark, so the part can be asked for again; after a success it
    // stays and further requests return early.
    if (told.failure) {
        done.requested = without(state_.requested, part.id);
    }
    publish(done);
}

void PartsController::noticeShown() {
    // With nothing to clear, no state is published, so calling this in answer to stateChanged
    // doesn't go round endlessly.
    if (hasNotice(state_)) {
        publish({.notice = NoticeChange::cleared()});
    }
}

} // namespace zuvo::feature::parts
