#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_domain/src/cart/cart.h"
#include "zuvo_domain/src/checkout/checkout.h"
#include "zuvo_domain/src/orders/orders.h"
#include "zuvo_domain/src/payments/payments.h"
#include "zuvo_feature_cart/src/checkout_providers.h"
#include "zuvo_feature_cart/src/checkout_rows.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::cart {

// What the checkout page shows and what its pay button may do.
class CheckoutState {
    Q_GADGET

public:
    QList<domain::Address> addresses{};
    std::optional<domain::ShippingOptions> shipping{};
    std::optional<domain::GatewayOptions> gateways{};
    std::optional<domain::CartQuote> quote{};
    std::optional<qint64> addressId{};
    std::optional<QString> shippingCode{};
    std::optional<QString> gatewayDriver{};
    bool useWallet = false;
    std::optional<domain::Order> placedOrder{};
    bool isLoading = true;
    bool isQuoting = false;
    bool isPlacing = false;
    core::FailurePtr failure{};
    core::FailurePtr actionFailure{};
    core::FailurePtr placementFailure{};

    const domain::Address* address() const;
    const domain::ShippingMethod* method() const;
    const domain::PaymentGateway* gateway() const;
    // A choice is offered only between several gateways, or as a notice when there is none.
    bool needsGateway() const;
    QString gatewayLabel() const;
    bool canPay() const;

    bool hasShipping() const { return shipping.has_value(); }
    bool needsAddress() const { return shipping && shipping->hasPhysical; }
    bool hasQuote() const { return quote.has_value(); }
    bool noGateways() const { return !gateways || gateways->gateways.isEmpty(); }
    QString failureMessage() const { return failure ? failure->message() : QString(); }
    QString placementMessage() const {
        return placementFailure ? placementFailure->message() : QString();
    }
    QString actionMessage() const { return actionFailure ? actionFailure->message() : QString(); }
};

// What one `pay` came to: the order it placed and, unless that is already paid, the payment
// to open.
struct CheckoutPayment {
    QString orderNumber;
    std::optional<domain::PaymentIntent> intent;
};

// The checkout: choices, their quote, and placing the order.
class CheckoutController : public QObject {
    Q_OBJECT

public:
    explicit CheckoutController(state::Ref ref, QObject* parent = nullptr);

    const CheckoutState& state() const { return state_; }
    // The state's lists, changed row by row.
    ui::GadgetListModel<AddressRow>* addresses() { return &addresses_; }
    ui::GadgetListModel<ShippingRow>* shippingMethods() { return &shippingMethods_; }
    ui::GadgetListModel<GatewayRow>* directGateways() { return &directGateways_; }
    ui::GadgetListModel<GatewayRow>* creditGateways() { return &creditGateways_; }

    QCoro::Task<> refresh();
    // The page was entered: a reload keeping the choices, unless one runs or pay does.
    void entered();
    QCoro::Task<> selectAddress(qint64 id);
    QCoro::Task<> selectShipping(QString code);
    void selectGateway(const QString& id);
    QCoro::Task<> setUseWallet(bool on);
    QCoro::Task<core::FailurePtr> addAddress(domain::AddressDraft draft);
    QCoro::Task<core::FailurePtr> editAddress(qint64 id, domain::AddressDraft draft);
    // The address form's save: an edit of `id`, or an add without one.
    QCoro::Task<core::FailurePtr> save(domain::AddressDraft draft, std::optional<qint64> id);
    QCoro::Task<> removeAddress(qint64 id);
    // None when nothing was placed, or when placing or starting the payment failed.
    QCoro::Task<std::optional<CheckoutPayment>> pay();
    void noticeShown();

    void release() { released_ = true; }

signals:
    void stateChanged();

private:
    QCoro::Task<> load();
    // The load ends with `failure`, keeping what was shown.
    void loadFailed(core::FailurePtr failure);
    QCoro::Task<> quote();
    std::optional<QString> couponCode() const;
    // Makes one of the choices the quote depends on and quotes again, unless it is made
    // already; `event` is recorded once the quote has answered, with what `details` reads.
    template <class Choice>
    QCoro::Task<> choose(Choice CheckoutState::*choice, Choice value, QString event,
                         std::function<nlohmann::ordered_json(const CheckoutState&)> details);
    void publish(CheckoutState next);
    bool alive() const { return !released_; }

    state::Ref ref_;
    CheckoutState state_;
    ui::GadgetListModel<AddressRow> addresses_;
    ui::GadgetListModel<ShippingRow> shippingMethods_;
    ui::GadgetListModel<GatewayRow> directGateways_;
    ui::GadgetListModel<GatewayRow> creditGateways_;
    // Only the latest quote's answer is kept.
    quint64 quoteRequest_ = 0;
    bool released_ = false;
};

// The default address, else the first, else none.
std::optional<qint64> preferredAddress(const QList<domain::Address>& addresses);

inline const state::Provider<std::shared_ptr<CheckoutController>> checkoutProvider{
    "checkoutProvider", [](state::Ref& ref) {
        auto c = std::make_shared<CheckoutController>(ref);
        ref.onDispose([c] { c->release(); });
        ref.notifyOn(c.get(), &CheckoutController::stateChanged);
        return c;
    }};

} // namespace zuvo::feature::cart
