#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_core/src/result.h"
#include "zuvo_domain/src/wallet/wallet.h"
#include "zuvo_feature_wallet/src/wallet_providers.h"
#include "zuvo_state/src/container.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::wallet {

struct WalletState {
    Q_GADGET

public:
    domain::WalletBalance balance{};
    domain::StatementPage page{};
    domain::StatementQuery query{};
    // The query `page` answered; none for the empty page.
    std::optional<domain::StatementQuery> pageQuery{};
    bool isLoading = true;
    bool isLoadingMore = false;
    core::FailurePtr failure{}; // of the last full load
};

// The balance and one statement page under the filters' query.
class WalletController : public QObject {
    Q_OBJECT

public:
    // Queues the first load.
    explicit WalletController(state::Ref ref, QObject* parent = nullptr);

    const WalletState& state() const { return state_; }

    // Balance and statement again, from page 1 of the same filters.
    QCoro::Task<> refresh();
    // Another page or other filters; a change of filters starts at page 1. A failed load keeps
    // the page on screen; an answer for a query no longer current is dropped.
    QCoro::Task<> setQuery(domain::StatementQuery query);

signals:
    void stateChanged();

private:
    void publish(WalletState next);

    state::Ref ref_;
    WalletState state_;
};

// Kept until the account changes or a top-up payment ends.
inline const state::Provider<std::shared_ptr<WalletController>> walletProvider{
    "walletProvider", [](state::Ref& ref) {
        auto controller = std::make_shared<WalletController>(ref);
        ref.notifyOn(controller.get(), &WalletController::stateChanged);
        return controller;
    }};

struct TopupState {
    Q_GADGET

public:
    qint64 amount = 0;
    bool isSubmitting = false;
    core::FailurePtr failure{};
};

// Starts a top-up payment through the preferred gateway.
class TopupController : public QObject {
    Q_OBJECT

public:
    explicit TopupController(state::Ref ref, QObject* parent = nullptr);

    const TopupState& state() const { return state_; }

    const TopupState& setAmount(qint64 amount);
    // The payment to hand to the payment page; none when refused, failed or not allowed now.
    QCoro::Task<std::optional<domain::TopupIntent>> submit();

signals:
    void stateChanged();

private:
    void publish(TopupState next);
    // Whether the payment goes on after `answer`: not once the controller is gone or the
    // account changed, nor after a failure, which shows.
    template <class T>
    static bool goesOn(const QPointer<TopupController>& self, const state::Ref& ref,
                       const core::Result<T>& answer);

    state::Ref ref_;
    TopupState state_;
};

// A dialog's controller: one per opening, let go once nothing watches it.
template <class Controller>
state::Provider<std::shared_ptr<Controller>> perOpeningProvider(std::string name) {
    return state::Provider<std::shared_ptr<Controller>>(
        std::move(name),
        [](state::Ref& ref) {
            auto controller = std::make_shared<Controller>(ref);
            ref.notifyOn(controller.get(), &Controller::stateChanged);
            return controller;
        },
        state::Disposal::automatic);
}

inline const auto topupProvider = perOpeningProvider<TopupController>("topupProvider");

struct WithdrawState {
    Q_GADGET

public:
    qint64 amount = 0;
    QString iban{}; // normalised: the digits after "IR"
    QString holderName{};
    bool isSubmitting = false;
    bool showIbanError = false; // the field has been left once
    std::optional<domain::Withdrawal> withdrawal{};
    core::FailurePtr failure{};

    bool isIbanValid() const;
    bool hasIbanError() const { return showIbanError && !isIbanValid(); }
    bool canSubmit() const;

    struct Changes {
        std::optional<qint64> amount{};
        std::optional<QString> iban{};
        std::optional<QString> holderName{};
        std::optional<bool> showIbanError{};
        std::optional<domain::Withdrawal> withdrawal{};
        core::FailurePtr failure{};
        bool clearFailure = false;
        bool isSubmitting = false;
    };
    // Fields not given stay; isSubmitting is false unless set.
    WithdrawState copy(Changes changes) const;
};

// Checks an amount, an account number and a holder, then queues the withdrawal.
class WithdrawController : public QObject {
    Q_OBJECT

public:
    explicit WithdrawController(state::Ref ref, QObject* parent = nullptr);

    const WithdrawState& state() const { return state_; }

    const WithdrawState& setAmount(qint64 amount);
    const WithdrawState& setIban(const QString& typed);
    const WithdrawState& setHolderName(const QString& typed);
    // The field was left: its error may show from now on.
    const WithdrawState& validateIban();
    // Only when canSubmit; a queued withdrawal reloads the wallet.
    QCoro::Task<> submit();

signals:
    void stateChanged();

private:
    const WithdrawState& publish(WithdrawState next);

    state::Ref ref_;
    WithdrawState state_;
};

inline const auto withdrawProvider = perOpeningProvider<WithdrawController>("withdrawProvider");

} // namespace zuvo::feature::wallet
