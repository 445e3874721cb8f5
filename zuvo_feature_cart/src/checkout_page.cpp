#include "zuvo_feature_cart/src/checkout_page.h"

#include "zuvo_core/src/routes.h"
#include "zuvo_feature_cart/src/pages.h"

#include <QPointer>

namespace zuvo::feature::cart {

namespace {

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
    if (!ref()) {
        return;
    }
    checkout_ = ref()->read(checkoutProvider);
    announcer_.setSnack(ref()->read(ui::snackQueueProvider));
    connect(checkout_.get(), &CheckoutController::stateChanged, this, [this] {
        emit changed();
        announcer_.changed(
            this,
            [checkout = checkout_] {
                return ui::SnackNews{checkout->state().actionMessage(), {}};
            },
            [checkout = checkout_] { checkout->noticeShown(); });
    });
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
    if (checkout_) {
        checkout_->requestRefresh();
    }
}

void CheckoutPage::selectAddress(qint64 id) {
    if (checkout_) {
        checkout_->requestAddress(id);
    }
}

void CheckoutPage::selectShipping(const QString& code) {
    if (checkout_) {
        checkout_->requestShipping(code);
    }
}

void CheckoutPage::selectGateway(const QString& id) {
    if (checkout_) {
        checkout_->selectGateway(id);
    }
}

void CheckoutPage::useWallet(bool on) {
    if (checkout_) {
        checkout_->requestWallet(on);
    }
}

void CheckoutPage::removeAddress(qint64 id) {
    if (checkout_) {
        checkout_->requestRemoveAddress(id);
    }
}

ui::ZuvoFailure CheckoutPage::failure() const {
    return ui::ZuvoFailure(checkout_ ? checkout_->state().failure : nullptr);
}

void CheckoutPage::payNow() {
    if (checkout_ && !checkout_->state().isPlacing) {
        payAndHandOver(QPointer(this), checkout_);
    }
}

AddressForm* CheckoutPage::newAddressForm() {
    return openForm(std::nullopt);
}

AddressForm* CheckoutPage::addressForm(qint64 id) {
    return openForm(id);
}

AddressForm* CheckoutPage::openForm(std::optional<qint64> addressId) {
    if (!checkout_) {
        return nullptr;
    }
    std::weak_ptr<CheckoutController> weak = checkout_;
    auto save = [weak](domain::AddressDraft draft,
                       std::optional<qint64> id) -> QCoro::Task<core::FailurePtr> {
        auto checkout = weak.lock();
        if (!checkout) {
            co_return core::FailurePtr{};
        }
        if (id) {
            auto editTask = checkout->editAddress(*id, std::move(draft));
            co_return co_await std::move(editTask);
        }
        auto addTask = checkout->addAddress(std::move(draft));
        co_return co_await std::move(addTask);
    };
    return openAddressForm(this, ref(), checkout_->state().addresses, addressId, save);
}

void CheckoutPage::pay(const domain::PaymentIntent& intent, const QString& orderNumber) {
    replace(core::ZuvoRoutes::payment(intent.paymentUuid),
            domain::PaymentHandoff{intent, orderNumber, false});
}

void CheckoutPage::paid(const QString& orderNumber) {
    replace(core::ZuvoRoutes::order(orderNumber));
}

const ui::PageType checkoutPage{"qrc:/qt/qml/Zuvo/Feature/Cart/CheckoutDesktopScreen.qml",
                                &ui::makePage<CheckoutPage>};

} // namespace zuvo::feature::cart
