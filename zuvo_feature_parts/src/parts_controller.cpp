#include "zuvo_feature_parts/src/parts_controller.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/telemetry.h"
#include "zuvo_feature_parts/src/parts_copy.h"

#include <QPointer>

namespace zuvo::feature::parts {

using domain::PartQuery;
using domain::PartSummary;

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

QtSearchTimer::QtSearchTimer() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (auto fire = std::exchange(fire_, nullptr)) {
            fire();
        }
    });
}

void QtSearchTimer::start(int ms, std::function<void()> fire) {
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
    bool clearFailure = false;
    std::optional<QString> notice{};
    bool clearNotice = false;
    core::FailurePtr actionFailure{};
};

PartsController::PartsController(state::Ref ref, std::unique_ptr<SearchTimer> timer,
                                 QObject* parent)
    : QObject(parent), ref_(std::move(ref)), timer_(std::move(timer)) {
    QTimer::singleShot(0, this, [this] {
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
    released_ = true;
    timer_->stop();
}

void PartsController::publish(const Change& c) {
    PartsState next = state_;
    if (c.query) {
        next.query = *c.query;
    }
    if (c.parts) {
        next.parts = *c.parts;
    } else if (c.replaceParts) {
        next.parts = {};
    }
    if (c.facets) {
        next.facets = *c.facets;
    }
    if (c.lastPage) {
        next.lastPage = *c.lastPage;
    }
    if (c.total) {
        next.total = *c.total;
    }
    if (c.cartCount) {
        next.cartCount = *c.cartCount;
    }
    if (c.adding) {
        next.adding = *c.adding;
    }
    if (c.requested) {
        next.requested = *c.requested;
    }
    next.isLoading = c.isLoading;
    next.isLoadingMore = c.isLoadingMore;
    if (c.clearFailure) {
        next.failure = nullptr;
    } else if (c.failure) {
        next.failure = c.failure;
    }
    if (c.clearNotice) {
        next.notice.reset();
        next.actionFailure = nullptr;
    } else {
        if (c.notice) {
            next.notice = c.notice;
        }
        if (c.actionFailure) {
            next.actionFailure = c.actionFailure;
        }
    }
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

QCoro::Task<> PartsController::load(PartQuery query) {
    const quint64 request = ++request_;
    QPointer<PartsController> self(this);
    const auto ref = ref_;
    Change loading;
    loading.query = query;
    loading.isLoading = true;
    loading.clearFailure = true;
    publish(loading);
    auto repository = ref.read(partRepositoryProvider);
    auto task = repository->parts(query);
    const auto result = co_await std::move(task);
    if (!self || !current() || request != request_) {
        co_return;
    }
    Change done;
    done.query = query;
    if (result.isOk()) {
        const domain::PartsPage& page = result.value();
        done.parts = page.items;
        done.facets = page.facets;
        done.lastPage = page.lastPage;
        done.total = page.total;
        done.clearFailure = true;
        publish(done);
        const auto props = listProps(query, page.total);
        core::Telemetry::track(QStringLiteral("parts.list.viewed"), props);
        if (page.total == 0 && query.isFiltered()) {
            core::Telemetry::track(QStringLiteral("parts.zero_results"), props);
        }
    } else {
        done.replaceParts = true;
        done.failure = result.failure();
        publish(done);
    }
}

QCoro::Task<> PartsController::refreshCart() {
    QPointer<PartsController> self(this);
    auto cart = ref_.read(partsCartProvider);
    auto task = cart->itemCount();
    const auto result = co_await std::move(task);
    if (!self || !current() || !result.isOk()) {
        co_return;
    }
    Change c;
    c.cartCount = result.value();
    publish(c);
}

void PartsController::search(const QString& text) {
    timer_->stop();
    const QString trimmed = text.trimmed();
    const std::optional<QString> wanted =
        trimmed.size() < 2 ? std::nullopt : std::optional<QString>(trimmed);
    if (wanted == state_.query.search) {
        return;
    }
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
    if (query.sameFilters(state_.query)) {
        return;
    }
    timer_->stop();
    PartQuery first = query;
    first.page = 1;
    core::runDetached(load(first), "parts filters");
}

void PartsController::clearFilters() {
    timer_->stop();
    if (!state_.query.isFiltered()) {
        return;
    }
    PartQuery cleared;
    cleared.sort = state_.query.sort;
    core::runDetached(load(cleared), "parts clear filters");
}

QCoro::Task<> PartsController::loadMore() {
    if (state_.isLoading || state_.isLoadingMore || state_.query.page >= state_.lastPage) {
        co_return;
    }
    PartQuery next = state_.query;
    next.page += 1;
    const quint64 request = ++request_;
    QPointer<PartsController> self(this);
    const auto ref = ref_;
    Change loading;
    loading.isLoadingMore = true;
    publish(loading);
    auto repository = ref.read(partRepositoryProvider);
    auto task = repository->parts(next);
    const auto result = co_await std::move(task);
    if (!self || !current() || request != request_) {
        co_return;
    }
    Change done;
    if (result.isOk()) {
        done.query = next;
        done.parts = state_.parts + result.value().items;
        done.lastPage = result.value().lastPage;
        done.total = result.value().total;
        done.clearFailure = true;
    } else {
        done.failure = result.failure();
    }
    publish(done);
}

QCoro::Task<> PartsController::retry() {
    auto task = load(state_.query);
    co_await std::move(task);
}

QCoro::Task<> PartsController::addToCart(PartSummary part) {
    if (state_.adding.contains(part.id) || !part.isPurchasable) {
        co_return;
    }
    QPointer<PartsController> self(this);
    const auto ref = ref_;
    Change start;
    auto adding = state_.adding;
    adding.insert(part.id);
    start.adding = adding;
    start.cartCount = state_.cartCount + 1;
    start.clearNotice = true;
    publish(start);
    auto task = addPartToCart(ref, part.id, "list");
    const auto result = co_await std::move(task);
    if (!self || !current()) {
        co_return;
    }
    Change done;
    auto after = state_.adding;
    after.remove(part.id);
    done.adding = after;
    if (result.isOk()) {
        done.cartCount = result.value().itemCount;
        done.notice = PartsCopy::addedToCart();
        publish(done);
    } else {
        done.cartCount = state_.cartCount - 1;
        done.actionFailure = result.failure();
        publish(done);
    }
}

QCoro::Task<> PartsController::requestRestock(PartSummary part) {
    if (state_.requested.contains(part.id) || part.isPurchasable ||
        part.stock == domain::PartStockState::unknown) {
        co_return;
    }
    QPointer<PartsController> self(this);
    const auto ref = ref_;
    Change start;
    auto requested = state_.requested;
    requested.insert(part.id);
    start.requested = requested;
    start.clearNotice = true;
    publish(start);
    auto repository = ref.read(partRepositoryProvider);
    auto task = repository->requestRestock(part.id);
    const auto result = co_await std::move(task);
    if (!self || !current()) {
        co_return;
    }
    Change done;
    if (result.isOk()) {
        done.notice = PartsCopy::restockRequested();
    } else {
        auto back = state_.requested;
        back.remove(part.id);
        done.requested = back;
        done.actionFailure = result.failure();
    }
    publish(done);
}

void PartsController::noticeShown() {
    if (!state_.notice && !state_.actionFailure) {
        return;
    }
    Change c;
    c.clearNotice = true;
    publish(c);
}

} // namespace zuvo::feature::parts
