#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_domain/src/payments/payments.h"
#include "zuvo_feature_orders/src/payment_providers.h"
#include "zuvo_state/src/container.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::orders {

enum class PaymentPhase { loading, atGateway, verifying, paid, failed, unfinished };

// paid, failed and unfinished.
bool isSettled(PaymentPhase phase);

class PaymentScreenState {
    Q_GADGET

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

public:
    PaymentController(state::Ref ref, QString paymentId, QObject* parent = nullptr);

    const PaymentScreenState& state() const { return state_; }
    // The payment that `recheck` verifies: the page's, or the one `retry` started last.
    const QString& currentPayment() const { return current_; }

    QCoro::Task<> start(std::optional<PaymentHandoff> handoff);
    // Ends the wait: polling stops and a later answer is dropped.
    void stopWaiting();
    // Verifies the current payment at once; polling stops.
    QCoro::Task<> recheck();
    // A new payment for the same order at the last gateway used; for a top-up, a new top-up
    // of the same amount there.
    QCoro::Task<> retry();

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
