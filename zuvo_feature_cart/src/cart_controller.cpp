/*
 * Keeps the cart page's state as one value: a method copies it, alters the copy and hands it to
 * publish(), which refreshes the rows and signals. A new cart, coupon code or wallet choice then
 * goes through quote(), since it can change the price. The methods are coroutines, so the state
 * can move on, or the controller go, while an answer is awaited; code that touches members
 * afterwards first tests that it still may. Two counters separate the announcements of own writes
 * from those of others, and a foreign one leads to a reload.
 */
#include "zuvo_feature_cart/src/cart_controller.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/telemetry.h"

#include <QPointer>
#include <QTimer>

namespace zuvo::feature::cart {

using core::Telemetry;
using nlohmann::ordered_json;

void AppliedCouponCode::set(std::optional<QString> code) {
    if (code != code_) {
        code_ = std::move(code);
        emit changed();
    }
}

// A line in removingLines is left out here but stays in cart->lines, so after a failed removal
// clearing the mark is enough to bring it back.
QList<domain::CartLine> CartState::lines() const {
    QList<domain::CartLine> out;
    if (!cart) {
        return out;
    }
    for (const auto& line : cart->lines) {
        if (!removingLines.contains(line.itemId)) {
            out.append(line);
        }
    }
    return out;
}

// Goes through lines(), so a course being removed is already missing. An empty set means a loaded
// cart without courses, unlike nullopt.
std::optional<QSet<qint64>> CartState::courseIds() const {
    if (!cart) {
        return std::nullopt;
    }
    QSet<qint64> ids;
    for (const auto& line : lines()) {
        if (line.kind == domain::CartLineKind::course) {
            ids.insert(line.purchasableId);
        }
    }
    return ids;
}

QString CartState::couponDescription() const {
    return quote && quote->coupon ? quote->coupon->description.value_or(QString()) : QString();
}

// Publishes only when there is a failure to clear; otherwise a listener calling this on
// stateChanged would set off the signal again without end.
void CartController::noticeShown() {
    if (state_.actionFailure) {
        auto next = state_;
        next.actionFailure = nullptr;
        publish(std::move(next));
    }
}

CartController::CartController(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {
    QTimer::singleShot(0, this, [this] { core::runDetached(load(), "cart load"); });
}

bool CartController::alive(const QPointer<CartController>& self) {
    return self && self->ref_.isCurrent();
}

// Loading clears with any change that does not set it; quoting and applying a coupon follow
// their own requests and hold until those answer.
void CartController::publish(CartState next) {
    // The rows are built from the new state and the signal comes last, so its listeners find both
    // in step.
    state_ = std::move(next);
    lines_.set(cartRows(state_));
    emit stateChanged();
}

std::shared_ptr<data::CartRepository> CartController::repository() {
    auto repo = ref_.read(cartRepositoryProvider);
    // Connects only when the announcing object has changed: a second connection to the same one
    // would run heard() twice per write and upset heardMeanwhile_.
    if (heardFrom_.data() != repo->writes()) {
        if (heardFrom_) {
            disconnect(heardFrom_, nullptr, this, nullptr);
        }
        heardFrom_ = repo->writes();
        // Direct: an own write's announcement is heard before its answer is awaited.
        connect(heardFrom_, &data::CartWrites::written, this, &CartController::heard,
                Qt::DirectConnection);
    }
    return repo;
}

void CartController::heard(int itemCount) {
    // While an own write is out, its announcement can't be told from a foreign one, so it is only
    // counted; ownWriteEnded() sorts it out.
    if (ownWrites_ > 0) {
        ++heardMeanwhile_;
        return;
    }
    if (!ref_.isCurrent()) {
        return;
    }
    // With 2 held and 3 announced, count() gives 3 at once, while the lines stay as they were
    // until the reload answers.
    if (state_.cart && state_.cart->count != itemCount) {
        auto next = state_;
        next.cart->count = itemCount;
        publish(std::move(next));
    }
    core::runDetached(load(), "cart reload");
}

bool CartController::ownWriteEnded(bool accepted) {
    --ownWrites_;
    // An accepted write accounts for one announcement: with one write out and two heard, 2 - 1
    // leaves 1 from elsewhere and the result is true. A refused write takes nothing off. While
    // another own write is out the remainder may be its own, so the verdict waits for the last
    // answer.
    if (accepted && heardMeanwhile_ > 0) {
        --heardMeanwhile_;
    }
    if (ownWrites_ > 0 || heardMeanwhile_ == 0) {
        return false;
    }
    heardMeanwhile_ = 0;
    return true;
}

std::optional<domain::CartLine> CartController::visibleLine(qint64 lineId) const {
    for (const auto& line : state_.lines()) {
        if (line.itemId == lineId) {
            return line;
        }
    }
    return std::nullopt;
}

QCoro::Task<> CartController::refresh() {
    auto loadTask = load();
    co_await std::move(loadTask);
}

QCoro::Task<> CartController::load() {
    QPointer<CartController> self(this);
    auto next = state_;
    next.isLoading = true;
    next.failure.reset();
    publish(std::move(next));
    auto repo = repository();
    auto cartTask = repo->cart();
    auto result = co_await std::move(cartTask);
    if (!alive(self)) {
        co_return;
    }
    // Copied afresh, because other changes may have been published during the wait and the earlier
    // copy would undo them. A failed load keeps the cart held before.
    next = state_;
    next.isLoading = false;
    if (result.isErr()) {
        next.failure = result.failure();
        publish(std::move(next));
        co_return;
    }
    next.cart = result.value();
    next.failure.reset();
    if (!co_await publishAndQuote(std::move(next))) {
        co_return;
    }
    Telemetry::track(QStringLiteral("cart.viewed"),
                     ordered_json{{"line_count", state_.lines().size()},
                                  {"subtotal", state_.quote ? state_.quote->itemsSubtotal : 0}});
}

QCoro::Task<bool> CartController::publishAndQuote(CartState next) {
    QPointer<CartController> self(this);
    publish(std::move(next));
    auto quoteTask = quote();
    co_await std::move(quoteTask);
    co_return alive(self);
}

QCoro::Task<> CartController::quote() {
    QPointer<CartController> self(this);
    // Numbered before the empty-cart exit, so that emptying the cart also outdates a quote still
    // out. With requests 4 and 5 out, the answer to 4 finds quoteRequest_ at 5 and is dropped,
    // leaving isQuoting for 5 to clear.
    const quint64 request = ++quoteRequest_;
    auto next = state_;
    next.isLoading = false;
    if (next.lines().isEmpty()) {
        next.quote.reset();
        next.isQuoting = false;
        publish(std::move(next));
        co_return;
    }
    next.isQuoting = true;
    publish(std::move(next));
    const auto coupon = ref_.read(appliedCouponProvider);
    auto repo = repository();
    auto quoteTask = repo->quote(coupon->code(), state_.useWallet);
    auto result = co_await std::move(quoteTask);
    if (!alive(self) || request != quoteRequest_) {
        co_return;
    }
    next = state_;
    next.isLoading = false;
    next.isQuoting = false;
    if (result.isErr()) {
        next.quote.reset();
    } else if (const auto& rejection = result.value().couponRejection) {
        // The refused code leaves the shared holder, so later quotes go without it; the quote that
        // came with the refusal is still kept.
        coupon->set(std::nullopt);
        next.quote = result.value();
        next.couponFailure = core::CouponRefused::make(rejection->type, rejection->title);
    } else {
        next.quote = result.value();
    }
    publish(std::move(next));
}

QCoro::Task<> CartController::setQuantity(domain::CartLine line, int quantity) {
    if (quantity < 1 || quantity > 99 || quantity == line.quantity ||
        state_.busyLines.contains(line.itemId)) {
        co_return;
    }
    auto next = state_;
    next.isLoading = false;
    // Marked before the request goes out, so another change or removal of this line is turned away
    // until settle() frees it.
    next.busyLines.insert(line.itemId);
    publish(std::move(next));
    auto writeTask = writeLine(
        line,
        [id = line.itemId, quantity](data::CartRepository& repo) {
            return repo.setQuantity(id, quantity);
        },
        QStringLiteral("cart.qty.changed"),
        ordered_json{{"from", line.quantity}, {"to", quantity}});
    co_await std::move(writeTask);
}

QCoro::Task<> CartController::remove(domain::CartLine line) {
    if (state_.busyLines.contains(line.itemId)) {
        co_return;
    }
    auto next = state_;
    next.isLoading = false;
    next.busyLines.insert(line.itemId);
    next.removingLines.insert(line.itemId);
    next.actionFailure.reset();
    publish(std::move(next));
    auto writeTask = writeLine(
        line, [id = line.itemId](data::CartRepository& repo) { return repo.remove(id); },
        QStringLiteral("cart.item.removed"), ordered_json::object());
    co_await std::move(writeTask);
}

QCoro::Task<>
CartController::writeLine(domain::CartLine line,
                          std::function<data::Outcome<domain::Cart>(data::CartRepository&)> write,
                          QString event, ordered_json details) {
    QPointer<CartController> self(this);
    auto repo = repository();
    // Raised before the write starts: heard() runs directly from the announcement and would
    // otherwise take it for a foreign one.
    ++ownWrites_;
    auto writeTask = write(*repo);
    auto result = co_await std::move(writeTask);
    // Tests only the pointer, because the counter must go down even when the provider has moved
    // on; alive() therefore comes after ownWriteEnded().
    if (!self) {
        co_return;
    }
    const bool othersWrote = self->ownWriteEnded(result.isOk());
    if (!alive(self)) {
        co_return;
    }
    if (result.isOk()) {
        ordered_json props{{"type", line.kind.type().toStdString()}, {"id", line.purchasableId}};
        for (const auto& [key, value] : details.items()) {
            props[key] = value;
        }
        Telemetry::track(event, std::move(props));
    }
    auto settleTask = settle(std::move(result), line.itemId);
    co_await std::move(settleTask);
    // Reloads after settling, so that the write's own answer can't replace the newer cart.
    if (othersWrote && alive(self)) {
        auto reloadTask = load();
        co_await std::move(reloadTask);
    }
}

// Frees the line whatever the answer. A failure leaves cart and quote as they were, so a line
// hidden by remove() shows again; a success replaces the cart and asks for a new quote.
QCoro::Task<> CartController::settle(core::Result<domain::Cart> result, qint64 lineId) {
    auto next = state_;
    next.isLoading = false;
    next.busyLines.remove(lineId);
    next.removingLines.remove(lineId);
    if (result.isErr()) {
        next.actionFailure = result.failure();
        publish(std::move(next));
        co_return;
    }
    next.cart = result.value();
    co_await publishAndQuote(std::move(next));
}

QCoro::Task<> CartController::applyCoupon(QString code) {
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty() || state_.isApplyingCoupon) {
        co_return;
    }
    QPointer<CartController> self(this);
    auto next = state_;
    next.isLoading = false;
    next.isApplyingCoupon = true;
    next.couponFailure.reset();
    publish(std::move(next));
    auto repo = repository();
    auto validateTask = repo->validateCoupon(trimmed);
    auto result = co_await std::move(validateTask);
    if (!alive(self)) {
        co_return;
    }
    next = state_;
    next.isLoading = false;
    next.isApplyingCoupon = false;
    if (result.isErr()) {
        Telemetry::track(QStringLiteral("cart.coupon.rejected"),
                         ordered_json{{"code", trimmed.toStdString()},
                                      {"reason", result.failure()->kind().toStdString()}});
        next.couponFailure = result.failure();
        publish(std::move(next));
        co_return;
    }
    // Must come before publishAndQuote(), because quote() reads the code from this holder. Set
    // only after validation, so a code refused there does not displace one applied earlier.
    ref_.read(appliedCouponProvider)->set(trimmed);
    next.couponFailure.reset();
    if (!co_await publishAndQuote(std::move(next))) {
        co_return;
    }
    Telemetry::track(QStringLiteral("cart.coupon.applied"),
                     ordered_json{{"code", trimmed.toStdString()},
                                  {"discount", state_.quote ? state_.quote->discountTotal : 0}});
}

QCoro::Task<> CartController::removeCoupon() {
    const auto coupon = ref_.read(appliedCouponProvider);
    // Goes on without a code while a refusal is still held, so that its message is cleared.
    if (!coupon->code() && !state_.couponFailure) {
        co_return;
    }
    coupon->set(std::nullopt);
    auto next = state_;
    next.isLoading = false;
    next.couponFailure.reset();
    co_await publishAndQuote(std::move(next));
}

QCoro::Task<> CartController::setUseWallet(bool on) {
    if (on == state_.useWallet) {
        co_return;
    }
    QPointer<CartController> self(this);
    auto next = state_;
    next.isLoading = false;
    next.useWallet = on;
    if (!co_await publishAndQuote(std::move(next))) {
        co_return;
    }
    Telemetry::track(
        QStringLiteral("cart.wallet.toggled"),
        ordered_json{{"on", on},
                     {"applied_amount", state_.quote ? state_.quote->walletApplied : 0}});
}

void CartController::requestQuantity(qint64 lineId, int quantity) {
    // An unknown id, or a line already being removed, finds nothing and the request is dropped.
    if (auto line = visibleLine(lineId)) {
        core::runDetached(setQuantity(*line, quantity), "cart quantity");
    }
}

void CartController::requestRemove(qint64 lineId) {
    if (auto line = visibleLine(lineId)) {
        core::runDetached(remove(*line), "cart removal");
    }
}

} // namespace zuvo::feature::cart
