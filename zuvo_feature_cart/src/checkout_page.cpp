/*
 * Connects the checkout screen to the checkout controller and moves on to the next page after
 * paying. Calls from the screen are passed to the controller, whose state comes back as one status
 * value, a failure and four list models. Without account state there is no controller, and the
 * getters then give defaults or null. Paying runs as a coroutine that may outlast the page, so it
 * navigates only if the page is still there.
 */
#include "zuvo_feature_cart/src/checkout_page.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_feature_cart/src/pages.h"

#include <QPointer>

namespace zuvo::feature::cart {

namespace {

// Holds the controller by shared pointer, so it outlives the wait, but the page only by a guarded
// pointer, which becomes null if the page closes first. An empty outcome moves nowhere; the
// failure to show is then in the controller's state.
QCoro::Task<> payAndHandOver(QPointer<CheckoutPage> actions,
                             std::shared_ptr<CheckoutController> checkout) {
    auto payTask = checkout->pay();
    const auto outcome = co_await std::move(payTask);
    if (!actions || !outcome) {
        co_return;
    }
    if (outcome->intent) {
        actions->pay(*outcome->intent, outcome->orderNumber);
    } else {
        actions->paid(outcome->orderNumber);
    }
}

} // namespace

CheckoutPage::CheckoutPage(ui::PageHost& host) : ui::PageObject(host) {
    // Leaves checkout_ null, which is why the methods below test it before use.
    if (!ref()) {
        return;
    }
    checkout_ = ref()->read(checkoutProvider);
    followController(this, checkout_, announcer_, ref()->read(ui::snackQueueProvider));
}

CheckoutStatus CheckoutPage::status() const {
    return checkout_ ? checkoutStatus(checkout_->state()) : CheckoutStatus{};
}

ui::GadgetListModelBase* CheckoutPage::addresses() const {
    return checkout_ ? checkout_->addresses() : nullptr;
}

ui::GadgetListModelBase* CheckoutPage::shippingMethods() const {
    return checkout_ ? checkout_->shippingMethods() : nullptr;
}

ui::GadgetListModelBase* CheckoutPage::directGateways() const {
    return checkout_ ? checkout_->directGateways() : nullptr;
}

ui::GadgetListModelBase* CheckoutPage::creditGateways() const {
    return checkout_ ? checkout_->creditGateways() : nullptr;
}

void CheckoutPage::entered() {
    if (checkout_) {
        checkout_->entered();
    }
}

void CheckoutPage::retry() {
    // Unlike entered(), this doesn't first check whether a load is running.
    core::runOn(checkout_, &CheckoutController::refresh, "checkout refresh");
}

void CheckoutPage::selectAddress(qint64 id) {
    core::runOn(
        checkout_, [id](CheckoutController& c) { return c.selectAddress(id); }, "address choice");
}

void CheckoutPage::selectShipping(const QString& code) {
    core::runOn(
        checkout_, [code](CheckoutController& c) { return c.selectShipping(code); },
        "shipping choice");
}

void CheckoutPage::selectGateway(const QString& id) {
    if (checkout_) {
        checkout_->selectGateway(id);
    }
}

void CheckoutPage::useWallet(bool on) {
    core::runOn(
        checkout_, [on](CheckoutController& c) { return c.setUseWallet(on); }, "wallet use");
}

void CheckoutPage::removeAddress(qint64 id) {
    core::runOn(
        checkout_, [id](CheckoutController& c) { return c.removeAddress(id); }, "address removal");
}

ui::ZuvoFailure CheckoutPage::failure() const {
    return ui::ZuvoFailure(checkout_ ? checkout_->state().failure : nullptr);
}

void CheckoutPage::payNow() {
    // Ignores a repeated press while an order is being placed. The returned task can be dropped,
    // as a QCoro task starts at once and runs on without its handle.
    if (checkout_ && !checkout_->state().isPlacing) {
        payAndHandOver(QPointer(this), checkout_);
    }
}

AddressForm* CheckoutPage::newAddressForm() {
    // No id means the form adds an address instead of editing one.
    return openAddressForm(this, ref(), checkout_, std::nullopt);
}

AddressForm* CheckoutPage::addressForm(qint64 id) {
    return openAddressForm(this, ref(), checkout_, id);
}

void CheckoutPage::pay(const domain::PaymentIntent& intent, const QString& orderNumber) {
    // The route carries the payment's id, while the intent and order number travel along as the
    // handoff object.
    replace(core::ZuvoRoutes::payment(intent.paymentUuid),
            domain::PaymentHandoff{intent, orderNumber, false});
}

void CheckoutPage::paid(const QString& orderNumber) {
    replace(core::ZuvoRoutes::order(orderNumber));
}

const ui::PageType checkoutPage{"qrc:/qt/qml/Zuvo/Feature/Cart/CheckoutDesktopScreen.qml",
                                &ui::makePage<CheckoutPage>};

} // namespace zuvo::feature::cart
