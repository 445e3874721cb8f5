#include "zuvo_feature_parts/src/part_detail_controller.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/telemetry.h"
#include "zuvo_feature_parts/src/parts_copy.h"

#include <QPointer>
#include <QTimer>

namespace zuvo::feature::parts {

struct PartDetailController::Change {
    std::optional<domain::PartDetail> part{};
    core::FailurePtr failure{};
    bool clearFailure = false;
    bool isWriting = false;
    bool addedToCart = false;
    bool requested = false;
    bool clearRequested = false;
    std::optional<QString> notice{};
    bool clearNotice = false;
    core::FailurePtr actionFailure{};
};

PartDetailController::PartDetailController(state::Ref ref, QString sku, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {
    state_.sku = std::move(sku);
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

QCoro::Task<> PartDetailController::refresh() {
    QPointer<PartDetailController> self(this);
    const auto ref = ref_;
    Change start;
    start.clearFailure = true;
    publish(start);
    auto repository = ref.read(partRepositoryProvider);
    auto task = repository->part(state_.sku);
    const auto result = co_await std::move(task);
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
    Change start;
    start.isWriting = true;
    start.clearNotice = true;
    publish(start);
    auto task = addPartToCart(ref, id, "detail");
    const auto result = co_await std::move(task);
    if (!self || released_) {
        co_return;
    }
    Change done;
    if (result.isOk()) {
        done.addedToCart = true;
        done.notice = PartsCopy::addedToCart();
        publish(done);
    } else {
        done.actionFailure = result.failure();
        publish(done);
    }
}

QCoro::Task<> PartDetailController::requestRestock() {
    if (!state_.part || state_.requested || state_.part->summary.isPurchasable ||
        state_.part->summary.stock == domain::PartStockState::unknown) {
        co_return;
    }
    const qint64 id = state_.part->summary.id;
    QPointer<PartDetailController> self(this);
    const auto ref = ref_;
    Change start;
    start.requested = true;
    start.clearNotice = true;
    publish(start);
    auto repository = ref.read(partRepositoryProvider);
    auto task = repository->requestRestock(id);
    const auto result = co_await std::move(task);
    if (!self || released_) {
        co_return;
    }
    Change done;
    if (result.isOk()) {
        done.notice = PartsCopy::restockRequested();
    } else {
        done.clearRequested = true;
        done.actionFailure = result.failure();
    }
    publish(done);
}

void PartDetailController::noticeShown() {
    if (!state_.notice && !state_.actionFailure) {
        return;
    }
    Change c;
    c.clearNotice = true;
    publish(c);
}

} // namespace zuvo::feature::parts
