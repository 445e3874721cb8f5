#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_data/src/cart/cart_repository.h"
#include "zuvo_domain/src/cart/cart.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::cart {

inline const auto cartRepositoryProvider =
    state::Provider<std::shared_ptr<data::CartRepository>>::port("cartRepositoryProvider");

// The coupon code applied to the cart and the checkout; none until one validates.
class AppliedCouponCode : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its provider")
    Q_PROPERTY(QString code READ codeText NOTIFY changed)

public:
    const std::optional<QString>& code() const { return code_; }
    QString codeText() const { return code_.value_or(QString()); }
    void set(std::optional<QString> code);

signals:
    void changed();

private:
    std::optional<QString> code_;
};

inline const state::Provider<std::shared_ptr<AppliedCouponCode>> appliedCouponProvider{
    "appliedCouponProvider", [](state::Ref& ref) {
        auto code = std::make_shared<AppliedCouponCode>();
        ref.notifyOn(code.get(), &AppliedCouponCode::changed);
        return code;
    }};

struct CartCopy {
    // The category and the stock label that are present, joined by "  ·  ".
    static QString rowMeta(const domain::CartLine& line);
};

// One visible line of the cart as the page shows it.
class CartRow {
    Q_GADGET
    Q_PROPERTY(qint64 lineId MEMBER lineId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString image MEMBER image)
    Q_PROPERTY(QString meta MEMBER meta)
    Q_PROPERTY(bool available MEMBER available)
    Q_PROPERTY(int quantity MEMBER quantity)
    // The quote's total of the line; empty while unpriced.
    Q_PROPERTY(QString total MEMBER total)
    Q_PROPERTY(bool busy MEMBER busy)
    // A part that can be had takes a quantity; a course or a missing part shows a fixed one.
    Q_PROPERTY(bool stepper MEMBER stepper)

public:
    qint64 lineId = 0;
    QString name;
    QString image;
    QString meta;
    bool available = false;
    int quantity = 0;
    QString total;
    bool busy = false;
    bool stepper = false;
};

// The cart's visible lines, by line.
class CartRows : public ui::GadgetListModel<CartRow> {
public:
    explicit CartRows(QObject* parent = nullptr);
};

// The cart as the service holds it, with its price quote.
class CartState {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(bool isLoading MEMBER isLoading CONSTANT)
    Q_PROPERTY(bool isQuoting MEMBER isQuoting CONSTANT)
    Q_PROPERTY(bool isApplyingCoupon MEMBER isApplyingCoupon CONSTANT)
    Q_PROPERTY(bool useWallet MEMBER useWallet CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty CONSTANT)
    Q_PROPERTY(bool hasQuote READ hasQuote CONSTANT)
    Q_PROPERTY(int count READ count CONSTANT)
    // The lines shown, without those being removed.
    Q_PROPERTY(int lineCount READ lineCount CONSTANT)
    Q_PROPERTY(bool hasFailure READ hasFailure CONSTANT)
    Q_PROPERTY(QString actionMessage READ actionMessage CONSTANT)
    Q_PROPERTY(QString couponMessage READ couponMessage CONSTANT)
    // The quote's coupon text: what the applied code gives.
    Q_PROPERTY(QString couponDescription READ couponDescription CONSTANT)
    // {itemsSubtotal, discount, couponCode, shippingTotal, walletApplied, grandTotal,
    // walletGift, unavailableCount, lineCount} of the quote; empty without one.
    Q_PROPERTY(QVariantMap figures READ figures CONSTANT)

public:
    std::optional<domain::Cart> cart{};
    std::optional<domain::CartQuote> quote{};
    bool isLoading = true;
    bool isQuoting = false;
    core::FailurePtr failure{};
    QSet<qint64> busyLines{};
    QSet<qint64> removingLines{};
    core::FailurePtr actionFailure{};
    core::FailurePtr couponFailure{};
    bool isApplyingCoupon = false;
    bool useWallet = false;

    // The cart's lines in order, without those being removed.
    QList<domain::CartLine> lines() const;
    bool isEmpty() const { return !isLoading && !failure && lines().isEmpty(); }
    bool hasQuote() const { return quote.has_value(); }
    // The service's item count; 0 while no cart is loaded.
    int count() const { return cart ? cart->count : 0; }
    int lineCount() const { return int(lines().size()); }
    // The course ids among the visible lines; none while no cart is loaded.
    std::optional<QSet<qint64>> courseIds() const;

    bool hasFailure() const { return failure != nullptr; }
    QString actionMessage() const { return actionFailure ? actionFailure->message() : QString(); }
    QString couponMessage() const { return couponFailure ? couponFailure->message() : QString(); }
    QString couponDescription() const;
    QList<CartRow> lineRows() const;
    QVariantMap figures() const;
};

// Keeps the learner's cart and its quote, and carries out the cart page's changes. Every
// write its repository announces that it did not make itself (an add on a course or part
// page) takes the new count at once and loads the cart again.
class CartController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its provider")
    Q_PROPERTY(zuvo::feature::cart::CartState state READ state NOTIFY stateChanged)
    // The state's line rows (CartRow), changed row by row.
    // Models go to QML as QObject: qmllint 6.4 has no QAbstractItemModel type.
    Q_PROPERTY(QObject* lines READ lines CONSTANT)

public:
    // Starts the first load on the next turn of the event loop.
    explicit CartController(state::Ref ref, QObject* parent = nullptr);

    const CartState& state() const { return state_; }
    CartRows* lines() { return &lines_; }

    QCoro::Task<> refresh();
    // Ignored outside 1..99, at the line's quantity, or while the line is busy.
    QCoro::Task<> setQuantity(domain::CartLine line, int quantity);
    QCoro::Task<> remove(domain::CartLine line);
    QCoro::Task<> applyCoupon(QString code);
    QCoro::Task<> removeCoupon();
    QCoro::Task<> setUseWallet(bool on);

    // The same for the page, a line named by its id.
    Q_INVOKABLE void requestRefresh();
    Q_INVOKABLE void requestQuantity(qint64 lineId, int quantity);
    Q_INVOKABLE void requestRemove(qint64 lineId);
    Q_INVOKABLE void requestCoupon(const QString& code);
    Q_INVOKABLE void requestRemoveCoupon();
    Q_INVOKABLE void requestUseWallet(bool on);
    // The page has shown the failure of a quantity change or a removal.
    Q_INVOKABLE void noticeShown();

signals:
    void stateChanged();

private:
    // The port, read when first used (a page may be made before the port is bound), and its
    // announcements heard from then on.
    std::shared_ptr<data::CartRepository> repository();
    void heard(int itemCount);
    // One of this controller's own writes has answered, `accepted` or not; whether others
    // wrote meanwhile, so that the cart must load again.
    bool ownWriteEnded(bool accepted);
    QCoro::Task<> load();
    QCoro::Task<> quote();
    QCoro::Task<> settle(core::Result<domain::Cart> result, qint64 lineId);
    void publish(CartState next);
    // Whether an answer may still be applied: the controller lives and is its provider's.
    // Static: `this` may be gone by then.
    static bool alive(const QPointer<CartController>& self);
    std::optional<domain::CartLine> visibleLine(qint64 lineId) const;

    state::Ref ref_;
    CartState state_;
    CartRows lines_;
    quint64 quoteRequest_ = 0; // the latest quote asked; older answers are dropped
    QPointer<data::CartWrites> heardFrom_;
    // This controller's writes awaiting their answers, and the announcements heard meanwhile
    // (each accepted one is told just before its own answer).
    int ownWrites_ = 0;
    int heardMeanwhile_ = 0;
};

inline const state::Provider<std::shared_ptr<CartController>> cartProvider{
    "cartProvider", [](state::Ref& ref) {
        auto controller = std::make_shared<CartController>(ref);
        ref.notifyOn(controller.get(), &CartController::stateChanged);
        return controller;
    }};

} // namespace zuvo::feature::cart
