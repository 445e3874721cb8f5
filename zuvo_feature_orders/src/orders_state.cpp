/*
 * Loads the orders list and the single order, and shapes them for QML. Each controller holds one
 * state value and replaces it through publish(), which also refills the row models and then
 * signals. The requests are coroutines: they publish a waiting state, await the repository, and
 * publish the answer only if the controller still exists and its ref is current. The OrderState
 * getters turn the loaded order into rows and maps, empty when there is nothing to show. A
 * successful cancel also invalidates the list's provider.
 */
#include "zuvo_feature_orders/src/orders_state.h"

#include "zuvo_feature_orders/src/order_labels.h"
#include "zuvo_feature_orders/src/order_providers.h"

#include <QPointer>
#include <QTimer>

#include <stdexcept>

namespace zuvo::feature::orders {

using domain::OrderStatus;

namespace {

// An absent text becomes an invalid QVariant, which QML sees as undefined; an empty text stays an
// empty string.
QVariant optionalText(const std::optional<QString>& text) {
    return text ? QVariant(*text) : QVariant();
}

} // namespace

OrderRows::OrderRows(QObject* parent)
    : GadgetListModel([](const OrderRow& r) { return r.number; }, parent) {}

QList<OrderRow> OrdersState::rows() const {
    QList<OrderRow> out;
    for (const domain::OrderSummary& o : page.items) {
        out.append(
            {o.number, int(o.status), o.placedAt, o.itemCount, o.grandTotal, o.needsPayment()});
    }
    return out;
}

OrdersController::OrdersController(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {
    // The zero timer fires from the event loop, after the constructor has returned, so the first
    // publish does not come from a half-made object. With `this` as context, a controller deleted
    // before then never starts the load.
    QTimer::singleShot(0, this, [this] { refresh(); });
}

void OrdersController::publish(OrdersState next) {
    state_ = std::move(next);
    // The rows are set before the signal, so a listener that reads both finds them matching.
    rows_.set(state_.rows());
    emit stateChanged();
}

OrdersState OrdersController::copy(std::optional<domain::OrdersPage> page,
                                   bool isLoadingMore) const {
    OrdersState next = state_;
    if (page) {
        next.page = std::move(*page);
    }
    next.isLoading = false;
    next.isLoadingMore = isLoadingMore;
    return next;
}

QCoro::Task<> OrdersController::refresh() {
    // Both copies live in the coroutine, so after the wait they can still tell whether the
    // controller exists and its ref is current. No member may be touched before that check.
    QPointer<OrdersController> self(this);
    const auto ref = ref_;
    // The default state has no rows and isLoading set, so a reload empties the list until the
    // answer comes.
    publish({});
    auto ordersTask = ref.read(orderRepositoryProvider)->orders(1);
    const auto result = co_await std::move(ordersTask);
    if (!self || !ref.isCurrent()) {
        co_return;
    }
    if (result.isOk()) {
        publish({result.value(), false, false, nullptr});
    } else {
        publish({{}, false, false, result.failure()});
    }
}

QCoro::Task<> OrdersController::loadMore() {
    // Does nothing while a next page is on its way or when the last page is held. With page 1 of 3
    // held, 1 < 3 lets it through and it asks for page 1 + 1 = 2.
    if (state_.isLoadingMore || !state_.hasMore()) {
        co_return;
    }
    QPointer<OrdersController> self(this);
    const auto ref = ref_;
    publish(copy(std::nullopt, true));
    auto ordersTask = ref.read(orderRepositoryProvider)->orders(state_.page.currentPage + 1);
    const auto result = co_await std::move(ordersTask);
    if (!self || !ref.isCurrent()) {
        co_return;
    }
    if (!result.isOk()) {
        // The rows held stay and the waiting flag is cleared. The page number has not moved, so a
        // later call can ask for the same page again.
        publish(copy(std::nullopt));
        co_return;
    }
    domain::OrdersPage next = result.value();
    // The answer's page numbers and total are kept, but its items go behind those held: 20 held
    // and 20 new make 40.
    next.items = state_.page.items + next.items;
    publish(copy(std::move(next)));
}

QVariantMap OrderState::reversal() const {
    const auto event = order ? order->reversal() : std::nullopt;
    if (!event) {
        return {};
    }
    return {{QStringLiteral("status"), int(event->status)},
            {QStringLiteral("at"), event->at},
            {QStringLiteral("note"), optionalText(event->note)}};
}

OrderStepRows::OrderStepRows(QObject* parent)
    : GadgetListModel([](const OrderStepRow& r) { return r.label; }, parent) {}

OrderLineRows::OrderLineRows(QObject* parent)
    : GadgetListModel([](const OrderLineRow& r) { return QString::number(r.position); }, parent) {}

QList<OrderStepRow> OrderState::steps() const {
    QList<OrderStepRow> out;
    if (!order) {
        return out;
    }
    for (const domain::OrderStep& step : order->steps()) {
        // A step without a time gets a null QDateTime and `timed` false, so the view need not test
        // the date itself.
        out.append({orderStepLabel(step.stage), step.done, step.at.value_or(QDateTime()),
                    step.at.has_value()});
    }
    return out;
}

QVariantMap OrderState::shipment() const {
    if (!order || !order->shipment) {
        return {};
    }
    const domain::OrderShipment& s = *order->shipment;
    return {{QStringLiteral("carrier"), s.carrier},
            {QStringLiteral("trackingCode"), optionalText(s.trackingCode)},
            {QStringLiteral("shippedAt"), s.shippedAt ? QVariant(*s.shippedAt) : QVariant()}};
}

QList<OrderLineRow> OrderState::lines() const {
    QList<OrderLineRow> out;
    if (!order) {
        return out;
    }
    for (const domain::OrderLine& line : order->lines) {
        // The size is read before the append, so positions run 0, 1, 2 and OrderLineRows has a
        // distinct key even for two equal lines.
        out.append({line.name, line.quantity, line.unitPrice, line.lineTotal, int(out.size())});
    }
    return out;
}

QVariantMap OrderState::totals() const {
    if (!order) {
        return {};
    }
    const domain::OrderSummary& s = order->summary;
    // The reduction joins two deductions: a discountTotal of 300 and a walletApplied of 200 give
    // 500.
    return {{QStringLiteral("itemsSubtotal"), s.itemsSubtotal},
            {QStringLiteral("reduction"), s.discountTotal + s.walletApplied},
            {QStringLiteral("hasPhysical"), s.hasPhysical},
            {QStringLiteral("shippingTotal"), s.shippingTotal},
            {QStringLiteral("couponCode"), order->couponCode.value_or(QString())},
            {QStringLiteral("grandTotal"), s.grandTotal},
            {QStringLiteral("notes"), order->notes.value_or(QString())}};
}

QVariantMap OrderState::address() const {
    if (!order || !order->address) {
        return {};
    }
    const domain::OrderAddress& a = *order->address;
    return {{QStringLiteral("receiverName"), a.receiverName},
            {QStringLiteral("where"), a.where()},
            {QStringLiteral("line"), a.line},
            {QStringLiteral("phone"), a.phone}};
}

OrderController::OrderController(state::Ref ref, QString number, QObject* parent)
    : QObject(parent), ref_(std::move(ref)), number_(std::move(number)) {
    QTimer::singleShot(0, this, [this] { refresh(); });
}

void OrderController::publish(OrderState next) {
    state_ = std::move(next);
    steps_.set(state_.steps());
    lines_.set(state_.lines());
    emit stateChanged();
}

QCoro::Task<> OrderController::refresh() {
    QPointer<OrderController> self(this);
    const auto ref = ref_;
    publish({});
    auto orderTask = ref.read(orderRepositoryProvider)->order(number_);
    const auto result = co_await std::move(orderTask);
    if (!self || !ref.isCurrent()) {
        co_return;
    }
    if (result.isOk()) {
        publish({result.value(), false, false, nullptr, nullptr});
    } else {
        publish({std::nullopt, false, false, result.failure(), nullptr});
    }
}

QCoro::Task<> OrderController::cancel() {
    if (!state_.order || !state_.order->summary.canCancel || state_.isCancelling) {
        co_return;
    }
    QPointer<OrderController> self(this);
    const auto ref = ref_;
    // isCancelling is published before the wait, so a second call meanwhile stops at the guard
    // above. The order stays in the state and on screen.
    publish({state_.order, false, true, nullptr, nullptr});
    auto cancelTask = ref.read(orderRepositoryProvider)->cancel(number_);
    const auto result = co_await std::move(cancelTask);
    if (!self || !ref.isCurrent()) {
        co_return;
    }
    if (result.isOk()) {
        publish({result.value(), false, false, nullptr, nullptr});
        // The list shows this order's old status until it loads again.
        try {
            ref.invalidate(ordersProvider);
        } catch (const std::logic_error&) { // this page's value went meanwhile
        }
    } else {
        // The order is kept and the failure goes into `notice`, since `failure` is where refresh()
        // reports an order that could not be loaded.
        publish({state_.order, false, false, nullptr, result.failure()});
    }
}

void OrderController::noticeShown() {
    // Clears the notice once it has been shown; without one there is nothing to publish.
    if (state_.notice) {
        publish({state_.order, false, false, nullptr, nullptr});
    }
}

} // namespace zuvo::feature::orders
