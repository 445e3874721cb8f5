#pragma once

#include "zuvo_core/src/delay.h"
#include "zuvo_core/src/failure.h"
#include "zuvo_data/src/payments/payment_repository.h"
#include "zuvo_data/src/prefs/preference_ports.h"
#include "zuvo_data/src/wallet/wallet_repository.h"
#include "zuvo_domain/src/payments/payments.h"
#include "zuvo_feature_orders/src/payment_browser.h"
#include "zuvo_state/src/container.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

namespace zuvo::feature::orders {

// What the checkout or the wallet hands to the payment page.
using PaymentHandoff = domain::PaymentHandoff;

inline const auto paymentRepositoryProvider =
    state::Provider<std::shared_ptr<data::PaymentRepository>>::port("paymentRepositoryProvider");
// The largest number of status polls of the payment page.
inline const auto maxPollsProvider = state::Provider<int>::withDefault("maxPollsProvider", 20);
// The wait between an answer and the next status poll.
inline const auto pollIntervalProvider = state::Provider<std::chrono::milliseconds>::withDefault(
    "pollIntervalProvider", std::chrono::seconds(3));
inline const auto paymentBrowserProvider =
    state::Provider<std::shared_ptr<PaymentBrowser>>::port("paymentBrowserProvider");
inline const auto gatewayMemoryProvider =
    state::Provider<std::shared_ptr<data::GatewayMemory>>::port("gatewayMemoryProvider");
// A failed wallet top-up is tried again as a new top-up of the same amount.
inline const auto walletRepositoryProvider =
    state::Provider<std::shared_ptr<data::WalletRepository>>::port("walletRepositoryProvider");

// The wait between polls; tests put a clock of their own here.
inline const auto paymentDelayProvider = state::Provider<core::Delay>::withDefault(
    "paymentDelayProvider", core::Delay(&core::timerDelay));

// The desktop payment screen's own overrides: the composition root appends them whole.
inline std::vector<state::Override> desktopPollOverrides() {
    return {maxPollsProvider.overrideWithValue(200)};
}

enum class PaymentPhase { loading, atGateway, verifying, paid, failed, unfinished };

// paid, failed and unfinished.
bool isSettled(PaymentPhase phase);

class PaymentScreenState {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString phaseName READ phaseName CONSTANT)
    Q_PROPERTY(bool settled READ settled CONSTANT)
    Q_PROPERTY(bool canRetry READ canRetry CONSTANT)
    Q_PROPERTY(QString reasonText READ reasonText CONSTANT)
    Q_PROPERTY(QString orderReference READ orderReferenceText CONSTANT)
    Q_PROPERTY(bool hasPayment READ hasPayment CONSTANT)
    Q_PROPERTY(qint64 amount READ amount CONSTANT)
    Q_PROPERTY(QString referenceId READ referenceIdText CONSTANT)
    Q_PROPERTY(bool isTopup MEMBER isTopup CONSTANT)
    Q_PROPERTY(int attempts MEMBER attempts CONSTANT)

public:
    PaymentPhase phase = PaymentPhase::loading;
    std::optional<domain::PaymentState> payment{};
    std::optional<QString> order{};
    core::FailurePtr failure{};
    int attempts = 0;
    bool isTopup = false;

    // The kept payment's order number, else `order`.
    std::optional<QString> orderReference() const;
    bool canRetry() const;
    // The kept payment's failure message, else the failure's.
    std::optional<QString> reason() const;

    QString phaseName() const;
    bool settled() const { return isSettled(phase); }
    QString reasonText() const { return reason().value_or(QString()); }
    QString orderReferenceText() const { return orderReference().value_or(QString()); }
    bool hasPayment() const { return payment.has_value(); }
    qint64 amount() const { return payment ? payment->amount : 0; }
    QString referenceIdText() const {
        return payment ? payment->referenceId.value_or(QString()) : QString();
    }
};

// One payment's page: opens its gateway in the browser and follows its status until final.
class PaymentController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its provider")
    Q_PROPERTY(zuvo::feature::orders::PaymentScreenState state READ state NOTIFY stateChanged)

public:
    PaymentController(state::Ref ref, QString paymentId, QObject* parent = nullptr);

    const PaymentScreenState& state() const { return state_; }
    // The payment that `recheck` verifies: the page's, or the one `retry` started last.
    const QString& currentPayment() const { return current_; }

    QCoro::Task<> start(std::optional<PaymentHandoff> handoff);
    // Ends the wait: polling stops and a later answer is dropped.
    Q_INVOKABLE void stopWaiting();
    // Verifies the current payment at once; polling stops.
    QCoro::Task<> recheck();
    // A new payment for the same order at the last gateway used; for a top-up, a new top-up
    // of the same amount there.
    QCoro::Task<> retry();

    Q_INVOKABLE void requestRecheck() { recheck(); }
    Q_INVOKABLE void requestRetry() { retry(); }

    // The provider let the controller go: pending answers are dropped.
    void release() { released_ = true; }

signals:
    void stateChanged();

private:
    QCoro::Task<> resume();
    QCoro::Task<> sendToGateway(domain::PaymentIntent intent, QString gateway, QString reference);
    QCoro::Task<> pollUntilFinal(QString paymentId, quint64 generation);
    // After a resume that could not read the status: asks again on the poll's schedule,
    // showing nothing until the service answers.
    QCoro::Task<> pollWhileUnread(QString paymentId, quint64 generation);
    void settle(const domain::PaymentState& answer, const QString& paymentId);
    QString rememberedGateway() const;
    void publish(PaymentScreenState next);
    bool alive() const { return !released_; }

    state::Ref ref_;
    QString key_;
    QString current_;
    // Each loop, recheck and retry takes a new generation; an older one stops at its next look.
    quint64 generation_ = 0;
    QSet<QString> settledPayments_;
    // The amount of the top-up handed over, for its retry.
    qint64 topupAmount_ = 0;
    PaymentScreenState state_;
    bool released_ = false;
};

// One controller per payment id, released when no page watches it.
inline const state::Family<std::shared_ptr<PaymentController>, QString> paymentProvider{
    "paymentProvider", [](state::Ref& ref, const QString& paymentId) {
        auto c = std::make_shared<PaymentController>(ref, paymentId);
        ref.onDispose([c] { c->release(); });
        ref.notifyOn(c.get(), &PaymentController::stateChanged);
        return c;
    }};

} // namespace zuvo::feature::orders
