#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_data/src/cart/cart_repository.h"
#include "zuvo_domain/src/cart/cart.h"
#include "zuvo_feature_cart/src/cart_providers.h"
#include "zuvo_feature_cart/src/cart_rows.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::cart {

// The coupon code applied to the cart and the checkout; none until one validates.
class AppliedCouponCode : public QObject {
    Q_OBJECT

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

// The cart as the service holds it, with its price quote.
class CartState {
    Q_GADGET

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
};

// Keeps the learner's cart and its quote, and carries out the cart page's changes. Every
// write its repository announces that it did not make itself (an add on a course or part
// page) takes the new count at once and loads the cart again.
class CartController : public QObject {
    Q_OBJECT

public:
    // Starts the first load on the next turn of the event loop.
    explicit CartController(state::Ref ref, QObject* parent = nullptr);

    const CartState& state() const { return state_; }
    // The state's line rows, changed row by row.
    ui::GadgetListModel<CartRow>* lines() { return &lines_; }

    QCoro::Task<> refresh();
    // Ignored outside 1..99, at the line's quantity, or while the line is busy.
    QCoro::Task<> setQuantity(domain::CartLine line, int quantity);
    QCoro::Task<> remove(domain::CartLine line);
    QCoro::Task<> applyCoupon(QString code);
    QCoro::Task<> removeCoupon();
    QCoro::Task<> setUseWallet(bool on);

    // The same run detached, a line named by its id.
    void requestQuantity(qint64 lineId, int quantity);
    void requestRemove(qint64 lineId);
    // The page has shown the failure of a quantity change or a removal.
    void noticeShown();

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
    // Publishes, then quotes the new cart; false when the controller went meanwhile.
    QCoro::Task<bool> publishAndQuote(CartState next);
    // One of this controller's own writes to `line`, to its end: `event` recorded with the
    // line and `details` when accepted, the answer settled, and the cart loaded again when
    // others wrote meanwhile.
    QCoro::Task<> writeLine(domain::CartLine line,
                            std::function<data::Outcome<domain::Cart>(data::CartRepository&)> write,
                            QString event, nlohmann::ordered_json details);
    // The answer of a write to the line: the line free again and the cart the answer's, or
    // the failure shown.
    QCoro::Task<> settle(core::Result<domain::Cart> result, qint64 lineId);
    void publish(CartState next);
    // Whether an answer may still be applied: the controller lives and is its provider's.
    // Static: `this` may be gone by then.
    static bool alive(const QPointer<CartController>& self);
    std::optional<domain::CartLine> visibleLine(qint64 lineId) const;

    state::Ref ref_;
    CartState state_;
    ui::GadgetListModel<CartRow> lines_;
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
