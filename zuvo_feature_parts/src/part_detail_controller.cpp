/*
 * Loads one part and runs its two writes, the cart and the restock request, publishing each step
 * as a changed copy of the state. Each coroutine publishes a start, waits, and publishes the
 * outcome if the controller still exists and was not released. publish() is the single place where
 * the state is replaced and stateChanged is emitted.
 */
#include "zuvo_feature_parts/src/part_detail_controller.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/telemetry.h"
#include "zuvo_feature_parts/src/parts_copy.h"

#include <QPointer>
#include <QTimer>

namespace zuvo::feature::parts {

// What one publish() alters. A part, failure or request flag left out keeps the state's value, but
// isWriting falls back to false, so the last change of a cart write ends the busy state by not
// naming it.
struct PartDetailController::Change {
    std::optional<domain::PartDetail> part{};
    core::FailurePtr failure{};
    bool clearFailure = false;
    bool isWriting = false;
    bool addedToCart = false;
    bool requested = false;
    bool clearRequested = false;
    NoticeChange notice{};
};

PartDetailController::PartDetailController(state::Ref ref, QString sku, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {
    state_.sku = std::move(sku);
    // Waits for the event loop, so the creator can connect to stateChanged before the first
    // change. The timer is tied to this object and does nothing once it is destroyed.
    QTimer::singleShot(0, this, [this] { core::runDetached(refresh(), "part load"); });
}

void PartDetailController::publish(const Change& c) {
    PartDetailState next = state_;
    if (c.part) {
        next.part = c.part;
    }
    if (c.clearFailure) {
        next.failure = nullptr;
    } else if (c.failure) {
        next.failure = c.failure;
    }
    next.isWriting = c.isWriting;
    next.addedToCart = state_.addedToCart || c.addedToCart;
    if (c.clearRequested) {
        next.requested = false;
    } else if (c.requested) {
        next.requested = true;
    }
    c.notice.applyTo(next);
    state_ = std::move(next);
    emit stateChanged();
}

QCoro::Task<> PartDetailController::refresh() {
    QPointer<PartDetailController> self(this);
    const auto ref = ref_;
    Change start;
    start.clearFailure = true;
    publish(start);
    auto repository = ref.read(partRepositoryProvider);
    auto task = repository->part(state_.sku);
    const auto result = co_await std::move(task);
    // self is tested first, as released_ may be read only while the object exists.
    if (!self || released_) {
        co_return;
    }
    Change done;
    if (result.isOk()) {
        done.part = result.value();
        done.clearFailure = true;
        publish(done);
        const auto& summary = result.value().summary;
        core::Telemetry::track(QStringLiteral("parts.item.viewed"),
                               {{"part_id", summary.id}, {"sku", summary.sku.toStdString()}});
    } else {
        // A failed reload keeps the part already held, beside the failure.
        done.failure = result.failure();
        publish(done);
    }
}

QCoro::Task<> PartDetailController::addToCart() {
    if (!state_.part || state_.isWriting || !state_.part->summary.isPurchasable) {
        co_return;
    }
    const qint64 id = state_.part->summary.id;
    QPointer<PartDetailController> self(this);
    const auto ref = ref_;
    // Published before the wait, so a second call finds isWriting set and returns.
    publish({.isWriting = true, .notice = NoticeChange::cleared()});
    auto task = addPartToCart(ref, id, "detail");
    const auto result = co_await std::move(task);
    if (!self || released_) {
        co_return;
    }
    Change done;
    done.addedToCart = result.isOk();
    done.notice = NoticeChange::after(result, PartsCopy::addedToCart());
    publish(done);
}

QCoro::Task<> PartDetailController::requestRestock() {
    if (!state_.part || state_.requested || state_.part->summary.isPurchasable ||
        state_.part->summary.stock == domain::PartStockState::unknown) {
        co_return;
    }
    const qint64 id = state_.part->summary.id;
    QPointer<PartDetailController> self(this);
    const auto ref = ref_;
    // Set before the answer comes, which blocks repeats; a failure takes it back through
    // clearRequested.
    publish({.requested = true, .notice = NoticeChange::cleared()});
    auto task = askRestock(ref, id);
    const NoticeChange told = co_await std::move(task);
    if (!self || released_) {
        co_return;
    }
    publish({.clearRequested = bool(told.failure), .notice = told});
}

void PartDetailController::noticeShown() {
    if (hasNotice(state_)) {
        publish({.notice = NoticeChange::cleared()});
    }
}

} // namespace zuvo::feature::parts
