#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_data/src/addresses/address_repository.h"
#include "zuvo_data/src/orders/order_repository.h"
#include "zuvo_data/src/payments/payment_repository.h"
#include "zuvo_data/src/prefs/preference_ports.h"
#include "zuvo_domain/src/cart/cart.h"
#include "zuvo_domain/src/checkout/checkout.h"
#include "zuvo_domain/src/orders/orders.h"
#include "zuvo_domain/src/payments/payments.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::cart {

inline const auto addressRepositoryProvider =
    state::Provider<std::shared_ptr<data::AddressRepository>>::port("addressRepositoryProvider");
inline const auto paymentRepositoryProvider =
    state::Provider<std::shared_ptr<data::PaymentRepository>>::port("paymentRepositoryProvider");
inline const auto orderRepositoryProvider =
    state::Provider<std::shared_ptr<data::OrderRepository>>::port("orderRepositoryProvider");
inline const auto gatewayMemoryProvider =
    state::Provider<std::shared_ptr<data::GatewayMemory>>::port("gatewayMemoryProvider");

struct CheckoutCopy {
    // «پرداخت با درگاه نارون»
    static QString payWith(const QString& gatewayTitle);
    // «۲ روز کاری»
    static QString estimated(int days);
    // «۲۵۰٬۰۰۰ ت از کیف پول کم می‌شود»
    static QString walletApplied(qint64 amount);
};

// One saved delivery address as a list shows it.
class AddressRow {
    Q_GADGET
    Q_PROPERTY(qint64 addressId MEMBER addressId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString where MEMBER where)
    Q_PROPERTY(QString line MEMBER line)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(bool isDefault MEMBER isDefault)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    qint64 addressId = 0;
    QString name;
    QString where;
    QString line;
    QString phone;
    bool isDefault = false;
    bool selected = false;

    // The addresses in order, `selected` the one chosen.
    static QList<AddressRow> of(const QList<domain::Address>& addresses,
                                std::optional<qint64> selected = std::nullopt);
};

class AddressRows : public ui::GadgetListModel<AddressRow> {
public:
    explicit AddressRows(QObject* parent = nullptr);
};

class ShippingRow {
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString estimated MEMBER estimated)
    Q_PROPERTY(QString price MEMBER price)
    Q_PROPERTY(bool isFree MEMBER isFree)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString code;
    QString title;
    QString estimated;
    QString price;
    bool isFree = false;
    bool selected = false;
};

class ShippingRows : public ui::GadgetListModel<ShippingRow> {
public:
    explicit ShippingRows(QObject* parent = nullptr);
};

class GatewayRow {
    Q_GADGET
    Q_PROPERTY(QString gatewayId MEMBER gatewayId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString logo MEMBER logo)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString gatewayId;
    QString title;
    QString subtitle;
    QString logo;
    bool selected = false;
};

class GatewayRows : public ui::GadgetListModel<GatewayRow> {
public:
    explicit GatewayRows(QObject* parent = nullptr);
};

// What the checkout page shows and what its pay button may do.
class CheckoutState {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(bool isLoading MEMBER isLoading CONSTANT)
    Q_PROPERTY(bool isQuoting MEMBER isQuoting CONSTANT)
    Q_PROPERTY(bool isPlacing MEMBER isPlacing CONSTANT)
    Q_PROPERTY(bool useWallet MEMBER useWallet CONSTANT)
    Q_PROPERTY(bool hasShipping READ hasShipping CONSTANT)
    Q_PROPERTY(bool needsAddress READ needsAddress CONSTANT)
    Q_PROPERTY(bool hasQuote READ hasQuote CONSTANT)
    Q_PROPERTY(bool needsGateway READ needsGateway CONSTANT)
    Q_PROPERTY(bool canPay READ canPay CONSTANT)
    Q_PROPERTY(QString gatewayLabel READ gatewayLabel CONSTANT)
    Q_PROPERTY(QString failureMessage READ failureMessage CONSTANT)
    Q_PROPERTY(QString placementMessage READ placementMessage CONSTANT)
    Q_PROPERTY(QString actionMessage READ actionMessage CONSTANT)
    Q_PROPERTY(bool noGateways READ noGateways CONSTANT)
    // The figures of the summary: {itemsSubtotal, reduction, shippingTotal, grandTotal,
    // walletApplied, unavailableCount, lineCount}.
    Q_PROPERTY(QVariantMap figures READ figures CONSTANT)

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
    QList<AddressRow> addressRows() const;
    QList<ShippingRow> shippingRows() const;
    QList<GatewayRow> directGateways() const;
    QList<GatewayRow> creditGateways() const;
    QVariantMap figures() const;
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
    QML_ELEMENT
    QML_UNCREATABLE("made by its provider")
    Q_PROPERTY(zuvo::feature::cart::CheckoutState state READ state NOTIFY stateChanged)
    // The state's lists, changed row by row: AddressRow, ShippingRow, and GatewayRow for the
    // direct and the credit gateways.
    // Models go to QML as QObject: qmllint 6.4 has no QAbstractItemModel type.
    Q_PROPERTY(QObject* addresses READ addresses CONSTANT)
    Q_PROPERTY(QObject* shippingMethods READ shippingMethods CONSTANT)
    Q_PROPERTY(QObject* directGateways READ directGateways CONSTANT)
    Q_PROPERTY(QObject* creditGateways READ creditGateways CONSTANT)

public:
    explicit CheckoutController(state::Ref ref, QObject* parent = nullptr);

    const CheckoutState& state() const { return state_; }
    AddressRows* addresses() { return &addresses_; }
    ShippingRows* shippingMethods() { return &shippingMethods_; }
    GatewayRows* directGateways() { return &directGateways_; }
    GatewayRows* creditGateways() { return &creditGateways_; }

    QCoro::Task<> refresh();
    // The page was entered: a reload keeping the choices, unless one runs or pay does.
    Q_INVOKABLE void entered();
    Q_INVOKABLE void requestRefresh() { refresh(); }
    QCoro::Task<> selectAddress(qint64 id);
    QCoro::Task<> selectShipping(QString code);
    Q_INVOKABLE void selectGateway(const QString& id);
    QCoro::Task<> setUseWallet(bool on);
    QCoro::Task<core::FailurePtr> addAddress(domain::AddressDraft draft);
    QCoro::Task<core::FailurePtr> editAddress(qint64 id, domain::AddressDraft draft);
    QCoro::Task<> removeAddress(qint64 id);
    // None when nothing was placed, or when placing or starting the payment failed.
    QCoro::Task<std::optional<CheckoutPayment>> pay();
    Q_INVOKABLE void noticeShown();

    Q_INVOKABLE void requestAddress(qint64 id) { selectAddress(id); }
    Q_INVOKABLE void requestShipping(const QString& code) { selectShipping(code); }
    Q_INVOKABLE void requestWallet(bool on) { setUseWallet(on); }
    Q_INVOKABLE void requestRemoveAddress(qint64 id) { removeAddress(id); }

    void release() { released_ = true; }

signals:
    void stateChanged();

private:
    QCoro::Task<> load();
    QCoro::Task<> quote();
    std::optional<QString> couponCode() const;
    void publish(CheckoutState next);
    bool alive() const { return !released_; }

    state::Ref ref_;
    CheckoutState state_;
    AddressRows addresses_;
    ShippingRows shippingMethods_;
    GatewayRows directGateways_;
    GatewayRows creditGateways_;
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
