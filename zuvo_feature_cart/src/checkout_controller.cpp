/*
 * Runs the checkout: it loads shipping methods, gateways and addresses, prices the current
 * choices, and places the order and starts its payment. Each step copies the state, changes the
 * copy and hands it to publish, which refreshes the row models and signals the change. The methods
 * are coroutines, so the state may change, or the controller go away, at each co_await; they check
 * for that before touching members again and then copy the state afresh. A choice that affects the
 * price goes through choose, which publishes it before quote reads it back. Overlapping quotes are
 * told apart by a request number, and overlapping payments are held off by isPlacing.
 */
#include "zuvo_feature_cart/src/checkout_controller.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/telemetry.h"
#include "zuvo_feature_cart/src/address_form.h"
#include "zuvo_feature_cart/src/cart_controller.h"

#include <QPointer>
#include <QTimer>

namespace zuvo::feature::cart {

// Used for the first choice and again when the chosen address is removed. Of addresses 4 and 7,
// with 7 the default, it gives 7; with no default it gives 4.
std::optional<qint64> preferredAddress(const QList<domain::Address>& addresses) {
    for (const domain::Address& a : addresses) {
        if (a.isDefault) {
            return a.id;
        }
    }
    if (!addresses.isEmpty()) {
        return addresses.first().id;
    }
    return std::nullopt;
}

namespace {

// The item whose key is the chosen one, or null when nothing is chosen or it is gone.
template <class Item, class Key, class Field>
const Item* chosen(const QList<Item>& items, const std::optional<Key>& key, Field Item::*field) {
    if (key) {
        for (const Item& item : items) {
            if (item.*field == *key) {
                return &item;
            }
        }
    }
    return nullptr;
}

} // namespace

// The pointer leads into this state's own list, so it must not be kept across a publish, which
// replaces the state. It is null when the chosen id isn't in the list.
const domain::Address* CheckoutState::address() const {
    return chosen(addresses, addressId, &domain::Address::id);
}

const domain::ShippingMethod* CheckoutState::method() const {
    return shipping ? chosen(shipping->methods, shippingCode, &domain::ShippingMethod::code)
                    : nullptr;
}

const domain::PaymentGateway* CheckoutState::gateway() const {
    return gateways ? chosen(gateways->gateways, gatewayDriver, &domain::PaymentGateway::id)
                    : nullptr;
}

// Before the gateways have loaded this is false, so no notice shows too early. After that, a list
// of 0 or 3 gives true and a list of 1 gives false.
bool CheckoutState::needsGateway() const {
    return gateways && gateways->gateways.size() != 1;
}

// A single gateway is named on the button, since no choice is shown for it; otherwise the label is
// the plain word for paying.
QString CheckoutState::gatewayLabel() const {
    if (gateways && gateways->gateways.size() == 1) {
        return CheckoutCopy::payWith(gateways->gateways.first().title);
    }
    return QStringLiteral("پرداخت");
}

// The quote must be present and settled, so that the price shown belongs to the current choices. A
// chosen gateway id isn't enough: it must still be in the loaded list. Address and shipping method
// count only when the cart holds physical goods.
bool CheckoutState::canPay() const {
    if (!quote || isQuoting || isPlacing || !gateway()) {
        return false;
    }
    return !needsAddress() || (address() && method());
}

namespace {

nlohmann::ordered_json text(const QString& s) {
    return s.toStdString();
}

} // namespace

CheckoutController::CheckoutController(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {
    // The load waits for the next turn of the event loop, because it publishes at once and the
    // provider connects to stateChanged only after construction. With this as the timer's context,
    // the call is dropped if the controller is destroyed first.
    QTimer::singleShot(0, this, [this] { core::runDetached(load(), "checkout load"); });
}

// The one place that replaces the state. The row models are set before the signal goes out, so a
// listener that reads them sees rows matching the new state.
void CheckoutController::publish(CheckoutState next) {
    state_ = std::move(next);
    addresses_.set(AddressRow::of(state_.addresses, state_.addressId));
    shippingMethods_.set(shippingRows(state_));
    directGateways_.set(directGatewayRows(state_));
    creditGateways_.set(creditGatewayRows(state_));
    emit stateChanged();
}

// Read at each call rather than kept in the state, so a quote and an order both take the coupon
// applied at that moment.
std::optional<QString> CheckoutController::couponCode() const {
    return ref_.read(appliedCouponProvider)->code();
}

QCoro::Task<> CheckoutController::refresh() {
    auto loadTask = load();
    co_await std::move(loadTask);
}

void CheckoutController::entered() {
    // isLoading starts out true, so entering the page right after the controller is made doesn't
    // start a second load beside the constructor's.
    if (!state_.isLoading && !state_.isPlacing) {
        core::runDetached(load(), "checkout reload");
    }
}

void CheckoutController::loadFailed(core::FailurePtr failure) {
    CheckoutState failed = state_;
    failed.isLoading = false;
    failed.failure = std::move(failure);
    publish(std::move(failed));
}

QCoro::Task<> CheckoutController::load() {
    QPointer<CheckoutController> self(this);
    const auto ref = ref_;
    CheckoutState loading = state_;
    loading.isLoading = true;
    loading.failure = nullptr;
    publish(std::move(loading));

    // Both requests are started before either is awaited, so they run side by side.
    auto shippingTask = ref.read(cartRepositoryProvider)->shippingMethods();
    auto gatewaysTask =
        ref.read(paymentRepositoryProvider)->gateways(domain::GatewayPurpose::orders);
    const auto shipping = co_await std::move(shippingTask);
    const auto gateways = co_await std::move(gatewaysTask);
    // The controller may have been destroyed or released while waiting. self is tested first,
    // because alive() reads a member.
    if (!self || !alive()) {
        co_return;
    }
    if (shipping.isErr()) {
        loadFailed(shipping.failure());
        co_return;
    }
    // Failing gateways don't fail the load: the page still shows with an empty list, for which
    // needsGateway is true and canPay false.
    const domain::GatewayOptions offered =
        gateways.isOk() ? gateways.value() : domain::GatewayOptions{};
    QList<domain::Address> addresses = state_.addresses;
    // Addresses are fetched only for physical goods; otherwise the list already in the state is
    // carried over.
    if (shipping.value().hasPhysical) {
        auto addressesTask = ref.read(addressRepositoryProvider)->addresses();
        const auto listed = co_await std::move(addressesTask);
        if (!self || !alive()) {
            co_return;
        }
        if (listed.isErr()) {
            loadFailed(listed.failure());
            co_return;
        }
        addresses = listed.value();
    }
    // Copied after the last wait, so a choice made while loading isn't overwritten. The defaults
    // below fill only what is still unset, which is how a reload keeps earlier choices.
    CheckoutState next = state_;
    if (!next.addressId) {
        next.addressId = preferredAddress(addresses);
    }
    if (!next.shippingCode && !shipping.value().methods.isEmpty()) {
        next.shippingCode = shipping.value().methods.first().code;
    }
    if (!next.gatewayDriver) {
        next.gatewayDriver = offered.preferred(ref.read(gatewayMemoryProvider)->lastGateway());
    }
    next.shipping = shipping.value();
    next.gateways = offered;
    next.addresses = std::move(addresses);
    next.failure = nullptr;
    next.isLoading = false;
    // Must come before quote(), which takes the address and shipping method from the published
    // state.
    publish(std::move(next));

    auto quoteTask = quote();
    co_await std::move(quoteTask);
    if (!self || !alive()) {
        co_return;
    }
    const auto& q = state_.quote;
    core::Telemetry::track(QStringLiteral("checkout.started"),
                           {{"subtotal", q ? q->itemsSubtotal : 0},
                            {"line_count", q ? static_cast<int>(q->lines.size()) : 0}});
}

QCoro::Task<> CheckoutController::quote() {
    QPointer<CheckoutController> self(this);
    // Numbers this request so that a late answer can be recognised. If a second choice raises the
    // counter from 1 to 2 while request 1 is out, answer 1 is dropped below and isQuoting stays
    // true until answer 2 arrives.
    const quint64 request = ++quoteRequest_;
    CheckoutState quoting = state_;
    quoting.isQuoting = true;
    publish(std::move(quoting));
    auto quoteTask =
        ref_.read(cartRepositoryProvider)
            ->quote(couponCode(), state_.useWallet, state_.addressId, state_.shippingCode);
    const auto result = co_await std::move(quoteTask);
    if (!self || !alive() || request != quoteRequest_) {
        co_return;
    }
    CheckoutState next = state_;
    next.isQuoting = false;
    // A failed quote clears the old one instead of leaving a price that no longer fits the
    // choices; canPay is then false.
    next.quote = result.isOk() ? std::optional(result.value()) : std::nullopt;
    publish(std::move(next));
}

// The member pointer says which field of the state is being chosen, so address, shipping method
// and wallet share one path. Choosing the value already set ends at once, with no request and no
// event.
template <class Choice>
QCoro::Task<>
CheckoutController::choose(Choice CheckoutState::*choice, Choice value, QString event,
                           std::function<nlohmann::ordered_json(const CheckoutState&)> details) {
    if (state_.*choice == value) {
        co_return;
    }
    QPointer<CheckoutController> self(this);
    CheckoutState next = state_;
    next.*choice = std::move(value);
    publish(std::move(next));
    auto quoteTask = quote();
    co_await std::move(quoteTask);
    if (self && alive()) {
        // details reads the state after the quote has answered, so amounts come from the new
        // quote. An empty details records the event with an empty object.
        core::Telemetry::track(event, details ? details(state_) : nlohmann::ordered_json::object());
    }
}

QCoro::Task<> CheckoutController::selectAddress(qint64 id) {
    return choose(&CheckoutState::addressId, std::optional(id),
                  QStringLiteral("checkout.address.selected"), {});
}

QCoro::Task<> CheckoutController::selectShipping(QString code) {
    // The code is captured by value because the lambda runs after the quote's wait; the cost is 0
    // if no quote came back.
    return choose(&CheckoutState::shippingCode, std::optional(code),
                  QStringLiteral("checkout.shipping.selected"), [code](const CheckoutState& s) {
                      return nlohmann::ordered_json{{"method", text(code)},
                                                    {"cost", s.quote ? s.quote->shippingTotal : 0}};
                  });
}

// The gateway isn't among the quote's inputs, so this choice is published without quoting again.
void CheckoutController::selectGateway(const QString& id) {
    if (state_.gatewayDriver == id) {
        return;
    }
    CheckoutState next = state_;
    next.gatewayDriver = id;
    publish(std::move(next));
    core::Telemetry::track(QStringLiteral("checkout.gateway.selected"), {{"gateway", text(id)}});
}

QCoro::Task<> CheckoutController::setUseWallet(bool on) {
    return choose(&CheckoutState::useWallet, on, QStringLiteral("cart.wallet.toggled"),
                  [on](const CheckoutState& s) {
                      return nlohmann::ordered_json{
                          {"on", on}, {"applied_amount", s.quote ? s.quote->walletApplied : 0}};
                  });
}

QCoro::Task<core::FailurePtr> CheckoutController::addAddress(domain::AddressDraft draft) {
    return save(std::move(draft), std::nullopt);
}

QCoro::Task<core::FailurePtr> CheckoutController::editAddress(qint64 id,
                                                              domain::AddressDraft draft) {
    return save(std::move(draft), id);
}

// A new address comes first and is chosen; an edited one stays where it is.
QCoro::Task<core::FailurePtr> CheckoutController::save(domain::AddressDraft draft,
                                                       std::optional<qint64> id) {
    QPointer<CheckoutController> self(this);
    auto saveTask = saveAddress(ref_.read(addressRepositoryProvider), std::move(draft), id);
    const auto result = co_await std::move(saveTask);
    // An empty failure is also returned when the controller is gone, so the caller can't take it
    // as proof that the address was saved.
    if (!self || !alive()) {
        co_return core::FailurePtr{};
    }
    if (result.isErr()) {
        co_return result.failure();
    }
    CheckoutState next = state_;
    if (id) {
        for (domain::Address& a : next.addresses) {
            if (a.id == *id) {
                a = result.value();
            }
        }
        publish(std::move(next));
        co_return core::FailurePtr{};
    }
    // The new address goes in front and becomes the choice, and the quote below is then made for
    // it.
    next.addresses.prepend(result.value());
    next.addressId = result.value().id;
    publish(std::move(next));
    auto quoteTask = quote();
    co_await std::move(quoteTask);
    co_return core::FailurePtr{};
}

QCoro::Task<> CheckoutController::removeAddress(qint64 id) {
    QPointer<CheckoutController> self(this);
    auto deleteTask = ref_.read(addressRepositoryProvider)->deleteAddress(id);
    const auto result = co_await std::move(deleteTask);
    if (!self || !alive()) {
        co_return;
    }
    CheckoutState next = state_;
    if (result.isErr()) {
        next.actionFailure = result.failure();
        publish(std::move(next));
        co_return;
    }
    next.addresses.removeIf([id](const domain::Address& a) { return a.id == id; });
    // Only losing the chosen address moves the choice; if none is left, it becomes empty and the
    // quote is asked for without an address.
    if (next.addressId == id) {
        next.addressId = preferredAddress(next.addresses);
    }
    publish(std::move(next));
    auto quoteTask = quote();
    co_await std::move(quoteTask);
}

// Clears the removal failure once it has been shown. With none set nothing is published, so
// stateChanged stays quiet.
void CheckoutController::noticeShown() {
    if (state_.actionFailure) {
        CheckoutState next = state_;
        next.actionFailure = nullptr;
        publish(std::move(next));
    }
}

QCoro::Task<std::optional<CheckoutPayment>> CheckoutController::pay() {
    if (!state_.gatewayDriver || state_.isPlacing) {
        co_return std::nullopt;
    }
    QPointer<CheckoutController> self(this);
    const auto ref = ref_;
    // Copied before the first wait, so choosing another gateway while the order is being placed
    // doesn't change where this payment goes.
    const QString gateway = *state_.gatewayDriver;
    CheckoutState placing = state_;
    // Set before the first wait, so a second call finds it and returns without placing another
    // order. Each way out below that still has a live controller clears it again.
    placing.isPlacing = true;
    placing.placementFailure = nullptr;
    publish(std::move(placing));

    domain::OrderDraft draft{couponCode(), state_.useWallet, state_.addressId, state_.shippingCode};
    auto placeTask = ref.read(orderRepositoryProvider)->place(std::move(draft));
    const auto placed = co_await std::move(placeTask);
    if (!self || !alive()) {
        co_return std::nullopt;
    }
    if (placed.isErr()) {
        CheckoutState failed = state_;
        failed.isPlacing = false;
        failed.placementFailure = placed.failure();
        publish(std::move(failed));
        co_return std::nullopt;
    }
    const domain::Order order = placed.value();
    const QString number = order.summary.number;
    CheckoutState next = state_;
    next.placedOrder = order;
    // An order that is already paid needs no payment, so the result carries its number and no
    // intent.
    if (order.summary.status.isPaid()) {
        next.isPlacing = false;
        publish(std::move(next));
        co_return CheckoutPayment{number, std::nullopt};
    }
    // Shows the placed order while isPlacing stays true, which keeps the pay button and reloads on
    // entry blocked until the payment has started.
    publish(std::move(next));
    auto initTask = ref.read(paymentRepositoryProvider)->initPayment(gateway, number);
    const auto started = co_await std::move(initTask);
    if (!self || !alive()) {
        co_return std::nullopt;
    }
    CheckoutState done = state_;
    done.isPlacing = false;
    if (started.isErr()) {
        done.placementFailure = started.failure();
        publish(std::move(done));
        co_return std::nullopt;
    }
    // Remembered only once a payment has started with it, so a gateway that failed isn't offered
    // as the next default. Later loads read it through lastGateway().
    core::runDetached(ref.read(gatewayMemoryProvider)->rememberGateway(gateway), "last gateway");
    publish(std::move(done));
    co_return CheckoutPayment{number, started.value()};
}

} // namespace zuvo::feature::cart
