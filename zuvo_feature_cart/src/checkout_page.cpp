#include "zuvo_feature_cart/src/checkout_page.h"

#include "zuvo_core/src/routes.h"
#include "zuvo_feature_cart/src/pages.h"

#include <QPointer>

namespace zuvo::feature::cart {

namespace {

QCoro::Task<> payAndHandOver(QPointer<CheckoutActions> actions,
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

CheckoutActions::CheckoutActions(ui::PageHost& host) : ui::PageObject(host) {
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

ui::ZuvoFailure CheckoutActions::failure() const {
    return ui::ZuvoFailure(checkout_ ? checkout_->state().failure : nullptr);
}

void CheckoutActions::payNow() {
    if (checkout_ && !checkout_->state().isPlacing) {
        payAndHandOver(QPointer(this), checkout_);
    }
}

AddressForm* CheckoutActions::addressForm(const QVariant& addressId) {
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

void CheckoutActions::pay(const domain::PaymentIntent& intent, const QString& orderNumber) {
    replace(core::ZuvoRoutes::payment(intent.paymentUuid),
            domain::PaymentHandoff{intent, orderNumber, false});
}

void CheckoutActions::paid(const QString& orderNumber) {
    replace(core::ZuvoRoutes::order(orderNumber));
}

const ui::PageType checkoutPage{"qrc:/qt/qml/Zuvo/Feature/Cart/CheckoutDesktopScreen.qml",
                                &ui::makePage<CheckoutActions>};

} // namespace zuvo::feature::cart
