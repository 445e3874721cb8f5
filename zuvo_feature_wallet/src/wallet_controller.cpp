/*
 * Drives three wallet flows: loading balance and statement, starting a top-up, and queueing a
 * withdrawal. Each controller holds one state value, which publish() replaces whole before it
 * signals the change. After waiting for the repository, the asynchronous methods first check that
 * the controller still exists and its Ref is still current, and only then touch the state. A
 * queued withdrawal ends by asking the wallet controller to refresh, so that the balance follows.
 */
#include "zuvo_feature_wallet/src/wallet_controller.h"

#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/iran_iban.h"
#include "zuvo_core/src/telemetry.h"

#include <QPointer>
#include <QTimer>

namespace zuvo::feature::wallet {

using domain::StatementQuery;

WalletController::WalletController(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {
    // Deferred to the event loop so that the provider has connected stateChanged before the first
    // loading state is published; a controller destroyed before then is not called.
    QTimer::singleShot(0, this, [this] { refresh(); });
}

void WalletController::publish(WalletState next) {
    state_ = std::move(next);
    emit stateChanged();
}

// Empties balance and page at once, then waits for both answers before publishing either. A failed
// balance fails the whole load; a failed statement alone leaves the balance with an empty page, no
// pageQuery and no failure.
QCoro::Task<> WalletController::refresh() {
    QPointer<WalletController> self(this);
    const auto ref = ref_;
    const StatementQuery query = state_.query.atPage(1);
    publish({{}, {}, query, std::nullopt, true, false, nullptr});
    const auto repository = ref.read(walletRepositoryProvider);
    // Both requests run at once.
    auto balanceTask = repository->balance();
    auto statementTask = repository->statement(query);
    const auto balance = co_await std::move(balanceTask);
    const auto statement = co_await std::move(statementTask);
    if (!self || !ref.isCurrent()) {
        co_return;
    }
    if (!balance.isOk()) {
        publish({{}, {}, query, std::nullopt, false, false, balance.failure()});
        co_return;
    }
    if (statement.isOk()) {
        publish({balance.value(), statement.value(), query, query, false, false, nullptr});
    } else {
        publish({balance.value(), {}, query, std::nullopt, false, false, nullptr});
    }
    core::Telemetry::track(QStringLiteral("wallet.viewed"));
}

// Publishes the new query before asking, because the answer is later matched against state_.query.
// Page 5 under changed filters becomes page 1; under the same filters it stays 5.
QCoro::Task<> WalletController::setQuery(StatementQuery query) {
    if (!query.sameFilters(state_.query)) {
        query = query.atPage(1);
    }
    QPointer<WalletController> self(this);
    const auto ref = ref_;
    WalletState loading = state_;
    loading.query = query;
    loading.isLoading = false;
    loading.isLoadingMore = true;
    publish(std::move(loading));
    auto statementTask = ref.read(walletRepositoryProvider)->statement(query);
    const auto statement = co_await std::move(statementTask);
    if (!self || !ref.isCurrent()) {
        co_return;
    }
    // A later refresh or query owns the state now.
    const StatementQuery& current = state_.query;
    // Asking for page 2 and then page 3 leaves current.page at 3, so the answer for 2 stops here
    // and isLoadingMore stays set for the request still running.
    if (state_.isLoading || !current.sameFilters(query) || current.page != query.page) {
        co_return;
    }
    // Built on the state as it is after the wait, not on the `loading` copy. When the request
    // failed, page and pageQuery still describe the old rows while query holds the new request.
    WalletState next = state_;
    if (statement.isOk()) {
        next.page = statement.value();
        next.pageQuery = query;
    }
    next.isLoading = false;
    next.isLoadingMore = false;
    publish(std::move(next));
}

TopupController::TopupController(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {}

void TopupController::publish(TopupState next) {
    state_ = std::move(next);
    emit stateChanged();
}

// An earlier failure stays on show until the next submit. isSubmitting is written as false, so the
// amount must not change during a submission; the dialog models return early then.
const TopupState& TopupController::setAmount(qint64 amount) {
    publish({amount, false, state_.failure});
    return state_;
}

template <class T>
bool TopupController::goesOn(const QPointer<TopupController>& self, const state::Ref& ref,
                             const core::Result<T>& answer) {
    // Must come before the failure branch, which dereferences `self` and would otherwise show one
    // account's failure to another.
    if (!self || !ref.isCurrent()) {
        return false;
    }
    if (!answer.isOk()) {
        self->publish({self->state_.amount, false, answer.failure()});
        return false;
    }
    return true;
}

// Two requests in a row: the gateways, then the top-up through the chosen one. Once isSubmitting
// is set, each exit clears it unless the controller is gone or its Ref out of date.
QCoro::Task<std::optional<domain::TopupIntent>> TopupController::submit() {
    if (state_.amount <= 0 || state_.isSubmitting) {
        co_return std::nullopt;
    }
    QPointer<TopupController> self(this);
    const auto ref = ref_;
    publish({state_.amount, true, nullptr});
    auto gatewaysTask =
        ref.read(paymentRepositoryProvider)->gateways(domain::GatewayPurpose::walletTopup);
    const auto gateways = co_await std::move(gatewaysTask);
    if (!goesOn(self, ref, gateways)) {
        co_return std::nullopt;
    }
    const auto memory = ref.read(gatewayMemoryProvider);
    const auto driver = gateways.value().preferred(memory->lastGateway());
    if (!driver) {
        publish({state_.amount, false,
                 core::CheckoutRefused::make(
                     QStringLiteral("payment_not_initiable.no_gateway"),
                     QStringLiteral("در حال حاضر درگاهی برای شارژ کیف پول در دسترس نیست. ") +
                         QStringLiteral("لطفاً بعداً تلاش کنید."))});
        co_return std::nullopt;
    }
    const qint64 amount = state_.amount;
    auto topupTask = ref.read(walletRepositoryProvider)->topup(amount, *driver);
    const auto topup = co_await std::move(topupTask);
    if (!goesOn(self, ref, topup)) {
        co_return std::nullopt;
    }
    core::Telemetry::track(QStringLiteral("wallet.topup.started"), {{"amount", amount}});
    // Remembered only after the top-up succeeded, so a gateway whose request failed does not
    // become the next preference.
    memory->rememberGateway(*driver);
    publish({state_.amount, false, nullptr});
    co_return topup.value();
}

bool WithdrawState::isIbanValid() const {
    return core::IranIban::isValid(iban);
}

// Spaces around the name do not count: " ab " has two characters and is refused. The balance is
// not compared here; canReview() in the dialog models does that.
bool WithdrawState::canSubmit() const {
    return amount > 0 && isIbanValid() && holderName.trimmed().size() >= 3 && !isSubmitting;
}

WithdrawState WithdrawState::copy(Changes c) const {
    WithdrawState next = *this;
    if (c.amount) {
        next.amount = *c.amount;
    }
    if (c.iban) {
        next.iban = *c.iban;
    }
    if (c.holderName) {
        next.holderName = *c.holderName;
    }
    if (c.showIbanError) {
        next.showIbanError = *c.showIbanError;
    }
    if (c.withdrawal) {
        next.withdrawal = c.withdrawal;
    }
    // clearFailure wins over a given failure. A null failure alone means no change, which is why
    // removal needs its own flag.
    if (c.clearFailure) {
        next.failure = nullptr;
    } else if (c.failure) {
        next.failure = c.failure;
    }
    // Not optional like the fields above: both outcomes of submit() end the submission simply by
    // leaving it out.
    next.isSubmitting = c.isSubmitting;
    return next;
}

WithdrawController::WithdrawController(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {}

const WithdrawState& WithdrawController::publish(WithdrawState next) {
    state_ = std::move(next);
    emit stateChanged();
    return state_;
}

const WithdrawState& WithdrawController::setAmount(qint64 amount) {
    return publish(state_.copy({.amount = amount}));
}

const WithdrawState& WithdrawController::setIban(const QString& typed) {
    return publish(state_.copy({.iban = core::IranIban::normalise(typed)}));
}

const WithdrawState& WithdrawController::setHolderName(const QString& typed) {
    return publish(state_.copy({.holderName = typed}));
}

// Nothing sets the flag back, so from here on hasIbanError() follows each edit of the number.
const WithdrawState& WithdrawController::validateIban() {
    return publish(state_.copy({.showIbanError = true}));
}

QCoro::Task<> WithdrawController::submit() {
    if (!state_.canSubmit()) {
        co_return;
    }
    QPointer<WithdrawController> self(this);
    const auto ref = ref_;
    publish(state_.copy({.clearFailure = true, .isSubmitting = true}));
    auto withdrawTask = ref.read(walletRepositoryProvider)
                            ->withdraw(state_.amount, state_.holderName.trimmed(), state_.iban);
    const auto withdrawal = co_await std::move(withdrawTask);
    if (!self || !ref.isCurrent()) {
        co_return;
    }
    if (!withdrawal.isOk()) {
        publish(state_.copy({.failure = withdrawal.failure()}));
        co_return;
    }
    core::Telemetry::operational(QStringLiteral("wallet.withdrawal.requested"),
                                 {{"amount", withdrawal.value().amount}});
    publish(state_.copy({.withdrawal = withdrawal.value()}));
    // Comes after the withdrawal is published, since the reload first empties the balance. Its
    // task is not awaited, so submit() ends without waiting for the wallet.
    ref.read(walletProvider)->refresh();
}

} // namespace zuvo::feature::wallet
