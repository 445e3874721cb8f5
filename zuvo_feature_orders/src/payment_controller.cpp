/*
 * Takes one payment from the gateway hand-off to a settled phase and publishes each step as a new
 * PaymentScreenState. start() either opens the gateway's page and then polls the repository, or
 * resumes a payment by reading its status; recheck() verifies on demand and retry() starts a new
 * payment. Final answers pass through settle(), which records the outcome and publishes paid or
 * failed. The flows share state_, current_ and generation_: starting a new flow raises the
 * generation, and an older one that wakes from a wait with a stale number ends without publishing.
 */
#include "zuvo_feature_orders/src/payment_controller.h"

#include "zuvo_core/src/telemetry.h"
#include "zuvo_feature_orders/src/order_providers.h"
#include "zuvo_feature_orders/src/orders_controller.h"

#include <QPointer>

#include <array>
#include <stdexcept>

namespace zuvo::feature::orders {

// Unfinished counts as settled although the payment may still be open: the screen is no longer
// waiting, so stopWaiting() leaves it alone.
bool isSettled(PaymentPhase phase) {
    return phase == PaymentPhase::paid || phase == PaymentPhase::failed ||
           phase == PaymentPhase::unfinished;
}

std::optional<QString> PaymentScreenState::orderReference() const {
    // The payment's own order number goes before the reference given at hand-off; an empty number
    // counts as none.
    if (payment && !payment->orderNumber.isEmpty()) {
        return payment->orderNumber;
    }
    return order;
}

bool PaymentScreenState::canRetry() const {
    // An unfinished payment does not qualify, since it may still go through; recheck() is the way
    // on from there.
    return phase == PaymentPhase::failed && orderReference().has_value();
}

std::optional<QString> PaymentScreenState::reason() const {
    // The message that came with the payment goes before that of a failed request.
    if (payment && payment->failureMessage) {
        return payment->failureMessage;
    }
    if (failure) {
        return failure->message();
    }
    return std::nullopt;
}

QString PaymentScreenState::phaseName() const {
    // In the order of PaymentPhase.
    static constexpr std::array names{"loading", "atGateway", "verifying",
                                      "paid",    "failed",    "unfinished"};
    const auto at = std::size_t(phase);
    // A phase beyond the table gives an empty name instead of reading past its end.
    return at < names.size() ? QString::fromLatin1(names[at]) : QString();
}

namespace {

core::FailurePtr unsupportedForm() {
    return core::CheckoutRefused::make(QStringLiteral("payment_not_initiable.unsupported_form"),
                                       QStringLiteral("این درگاه در نسخهٔ فعلی برنامه پشتیبانی "
                                                      "نمی‌شود. ") +
                                           QStringLiteral("لطفاً درگاه دیگری انتخاب کنید."));
}

core::FailurePtr noBrowser() {
    return core::CheckoutRefused::make(
        QStringLiteral("payment_not_initiable.no_browser"),
        QStringLiteral("مرورگری برای باز کردن درگاه پیدا نشد. لطفاً دوباره تلاش کنید."));
}

// A failure that says nothing of the payment: the status could not be read.
bool unreadable(const core::Failure& failure) {
    switch (failure.type()) {
    case core::FailureType::NoConnectivity:
    case core::FailureType::ServerUnreachable:
    case core::FailureType::RateLimited:
    case core::FailureType::UnknownFailure:
        return true;
    // Other failures are taken as an answer, and resume() and pollWhileUnread() then show the
    // payment as failed.
    default:
        return false;
    }
}

nlohmann::ordered_json text(const QString& s) {
    // toStdString() gives UTF-8, the encoding the JSON library expects of its strings.
    return s.toStdString();
}

} // namespace

PaymentController::PaymentController(state::Ref ref, QString paymentId, QObject* parent)
    : QObject(parent), ref_(std::move(ref)), key_(paymentId), current_(std::move(paymentId)) {}

void PaymentController::publish(PaymentScreenState next) {
    state_ = std::move(next);
    emit stateChanged();
}

QString PaymentController::rememberedGateway() const {
    // Empty text when no gateway is remembered. retry() reads the memory itself because it must
    // tell that case apart.
    return ref_.read(gatewayMemoryProvider)->lastGateway().value_or(QString());
}

QCoro::Task<> PaymentController::start(std::optional<PaymentHandoff> handoff) {
    // Without a hand-off there is nothing to open, so the payment's status is read instead.
    if (!handoff) {
        auto resumeTask = resume();
        co_await std::move(resumeTask);
        co_return;
    }
    PaymentScreenState next = state_;
    next.isTopup = handoff->isTopUp;
    publish(std::move(next));
    if (handoff->isTopUp) {
        // Kept aside for retry(), which has to ask the wallet for the same amount again.
        topupAmount_ = handoff->intent.amount;
    }
    // An intent without an id leaves current_ at the id the controller was made with.
    if (!handoff->intent.paymentUuid.isEmpty()) {
        current_ = handoff->intent.paymentUuid;
    }
    auto sendTask = sendToGateway(handoff->intent, rememberedGateway(), handoff->orderReference);
    co_await std::move(sendTask);
}

QCoro::Task<> PaymentController::resume() {
    QPointer<PaymentController> self(this);
    // Marks this flow as the newest. If it holds 1 and stopWaiting() raises generation_ to 2
    // during the wait, the check after the wait fails and the late answer is dropped.
    const quint64 generation = ++generation_;
    const QString id = key_;
    auto stateTask = ref_.read(paymentRepositoryProvider)->paymentState(id);
    const auto result = co_await std::move(stateTask);
    if (!self || !alive() || generation != generation_) {
        co_return;
    }
    PaymentScreenState next = state_;
    // Tested before other errors: a lost connection must not show the payment as failed.
    if (result.isErr() && unreadable(*result.failure())) {
        // Not an answer about the payment: it stays open and is asked again.
        next.phase = PaymentPhase::unfinished;
        next.failure = result.failure();
        publish(std::move(next));
        auto pollTask = pollWhileUnread(id, generation);
        co_await std::move(pollTask);
    } else if (result.isErr()) {
        next.phase = PaymentPhase::failed;
        next.failure = result.failure();
        publish(std::move(next));
    } else if (!result.value().isFinal) {
        // The payment is open but this flow does not poll it; the screen shows it as unfinished
        // until a recheck.
        next.phase = PaymentPhase::unfinished;
        next.payment = result.value();
        next.order = result.value().orderNumber;
        publish(std::move(next));
    } else {
        settle(result.value(), id);
    }
}

QCoro::Task<> PaymentController::sendToGateway(domain::PaymentIntent intent, QString gateway,
                                               QString reference) {
    // The parameters are taken by value because the coroutine still uses them after its waits,
    // when a caller's own strings could be gone.
    QPointer<PaymentController> self(this);
    const quint64 generation = ++generation_;
    PaymentScreenState next = state_;
    next.order = reference;
    const std::optional<QUrl> address = intent.url();
    // Without an address there is no page to open, so the attempt fails before the browser is
    // asked.
    if (!address) {
        next.phase = PaymentPhase::failed;
        next.failure = unsupportedForm();
        publish(std::move(next));
        core::Telemetry::operational(QStringLiteral("order.failed"),
                                     {{"reason", "unsupported_form"}, {"gateway", text(gateway)}});
        co_return;
    }
    next.phase = PaymentPhase::atGateway;
    publish(std::move(next));
    core::Telemetry::operational(QStringLiteral("checkout.payment.started"),
                                 {{"gateway", text(gateway)}, {"amount", intent.amount}});
    auto openTask = ref_.read(paymentBrowserProvider)->open(address->toString(QUrl::FullyEncoded));
    const domain::BrowserOutcome outcome = co_await std::move(openTask);
    if (!self || !alive()) {
        co_return;
    }
    // Recorded before the generation is compared, so the return is logged even when stopWaiting()
    // or a newer flow has taken over meanwhile.
    core::Telemetry::operational(QStringLiteral("checkout.payment.returned"),
                                 {{"gateway", text(gateway)}, {"status", text(outcome.name())}});
    if (generation != generation_) {
        co_return;
    }
    // Any other outcome leads to polling: the browser knows only that the page was handed over,
    // not whether the learner paid.
    if (outcome == domain::BrowserOutcome::unavailable) {
        PaymentScreenState failed = state_;
        failed.phase = PaymentPhase::failed;
        failed.failure = noBrowser();
        publish(std::move(failed));
        co_return;
    }
    auto pollTask = pollUntilFinal(intent.paymentUuid, generation);
    co_await std::move(pollTask);
}

QCoro::Task<> PaymentController::pollUntilFinal(QString paymentId, quint64 generation) {
    QPointer<PaymentController> self(this);
    PaymentScreenState verifying = state_;
    verifying.phase = PaymentPhase::verifying;
    verifying.attempts = 0;
    publish(std::move(verifying));
    const int limit = ref_.read(maxPollsProvider);
    int count = 0;
    // `self` is tested first, so the members behind alive() and generation_ are not reached once
    // the controller is gone. Each wait below is followed by this test.
    const auto current = [&] { return self && alive() && generation == generation_; };
    while (true) {
        // With a limit of 3 there are three reads, each followed by a delay, and the fourth pass
        // publishes unfinished. A limit of 0 gives up without a read.
        if (count >= limit) {
            PaymentScreenState next = state_;
            next.phase = PaymentPhase::unfinished;
            publish(std::move(next));
            co_return;
        }
        auto stateTask = ref_.read(paymentRepositoryProvider)->paymentState(paymentId);
        const auto result = co_await std::move(stateTask);
        if (!current()) {
            co_return;
        }
        // Failed reads count too, or a lost connection would keep the loop going. They publish
        // nothing: if the second of three reads fails, `attempts` goes from 1 to 3.
        ++count;
        if (result.isOk() && result.value().isFinal) {
            settle(result.value(), paymentId);
            co_return;
        }
        if (result.isOk()) {
            PaymentScreenState next = state_;
            next.payment = result.value();
            next.attempts = count;
            publish(std::move(next));
        }
        const auto interval = ref_.read(pollIntervalProvider);
        auto delayTask = ref_.read(paymentDelayProvider)(interval);
        co_await std::move(delayTask);
        if (!current()) {
            co_return;
        }
    }
}

QCoro::Task<> PaymentController::pollWhileUnread(QString paymentId, quint64 generation) {
    QPointer<PaymentController> self(this);
    const int limit = ref_.read(maxPollsProvider);
    const auto current = [&] { return self && alive() && generation == generation_; };
    // The read that failed was the first poll.
    for (int count = 1; count < limit; ++count) {
        const auto interval = ref_.read(pollIntervalProvider);
        auto delayTask = ref_.read(paymentDelayProvider)(interval);
        co_await std::move(delayTask);
        if (!current()) {
            co_return;
        }
        auto stateTask = ref_.read(paymentRepositoryProvider)->paymentState(paymentId);
        const auto result = co_await std::move(stateTask);
        if (!current()) {
            co_return;
        }
        // Still no answer about the payment, so the screen keeps what it shows and the next delay
        // begins.
        if (result.isErr() && unreadable(*result.failure())) {
            continue;
        }
        PaymentScreenState next = state_;
        if (result.isErr()) {
            next.phase = PaymentPhase::failed;
            next.failure = result.failure();
            publish(std::move(next));
        } else if (!result.value().isFinal) {
            // The payment can be read again but is still open. The phase stays unfinished, the old
            // failure is cleared, and polling ends here.
            next.payment = result.value();
            next.order = result.value().orderNumber;
            next.failure = nullptr;
            publish(std::move(next));
        } else {
            settle(result.value(), paymentId);
        }
        co_return;
    }
}

void PaymentController::settle(const domain::PaymentState& answer, const QString& paymentId) {
    // A payment's outcome is recorded once, however many answers report it.
    if (!settledPayments_.contains(paymentId)) {
        // Marked by the id that was asked for, so a retry under a new payment id is recorded as an
        // outcome of its own.
        settledPayments_.insert(paymentId);
        const QString gateway = rememberedGateway();
        if (answer.isVerified) {
            core::Telemetry::operational(QStringLiteral("order.completed"),
                                         {{"order_number", text(answer.orderNumber)},
                                          {"grand_total", answer.amount},
                                          {"gateway", text(gateway)}});
        } else {
            core::Telemetry::operational(
                QStringLiteral("order.failed"),
                {{"reason", text(answer.status)}, {"gateway", text(gateway)}});
        }
        // The orders list shows the order's old status until it loads again.
        try {
            ref_.invalidate(ordersProvider);
        } catch (const std::logic_error&) { // this page's value went meanwhile
        }
    }
    // Published for a repeated answer too: a recheck has put the screen into verifying, and this
    // ends that phase.
    PaymentScreenState next = state_;
    // Callers pass only final answers, so one that is not verified means the payment failed, not
    // that it is pending.
    next.phase = answer.isVerified ? PaymentPhase::paid : PaymentPhase::failed;
    next.payment = answer;
    next.failure = nullptr;
    publish(std::move(next));
}

void PaymentController::stopWaiting() {
    if (isSettled(state_.phase)) {
        return;
    }
    // Raising the generation makes the flow still waiting drop its answer; otherwise a late poll
    // could overwrite the unfinished phase published here.
    ++generation_;
    PaymentScreenState next = state_;
    next.phase = PaymentPhase::unfinished;
    publish(std::move(next));
}

QCoro::Task<> PaymentController::recheck() {
    QPointer<PaymentController> self(this);
    const quint64 generation = ++generation_;
    // Copied because current_ may move to another payment during the wait; the answer must be
    // settled under the id it was asked for.
    const QString id = current_;
    PaymentScreenState verifying = state_;
    verifying.phase = PaymentPhase::verifying;
    publish(std::move(verifying));
    auto verifyTask = ref_.read(paymentRepositoryProvider)->verifyPayment(id);
    const auto result = co_await std::move(verifyTask);
    if (!self || !alive() || generation != generation_) {
        co_return;
    }
    if (result.isOk() && result.value().isFinal) {
        settle(result.value(), id);
        co_return;
    }
    PaymentScreenState next = state_;
    // Unlike in resume(), no error here fails the payment: a verification that could not be
    // completed leaves it open to another recheck.
    next.phase = PaymentPhase::unfinished;
    if (result.isOk()) {
        next.payment = result.value();
    } else {
        next.failure = result.failure();
    }
    publish(std::move(next));
}

QCoro::Task<> PaymentController::retry() {
    const std::optional<QString> reference = state_.orderReference();
    const std::optional<QString> gateway = ref_.read(gatewayMemoryProvider)->lastGateway();
    // Without an order reference or a remembered gateway there is nothing to start again, and the
    // state stays untouched.
    if (!reference || !gateway) {
        co_return;
    }
    QPointer<PaymentController> self(this);
    const quint64 generation = ++generation_;
    const bool topup = state_.isTopup;
    // The amount from the hand-off is used when there was one; at 0 the state's amount stands in.
    // It is read before the wait, as the controller may be gone afterwards.
    const qint64 amount = topupAmount_ > 0 ? topupAmount_ : state_.amount();
    PaymentScreenState loading = state_;
    loading.phase = PaymentPhase::loading;
    loading.failure = nullptr;
    publish(std::move(loading));
    // A top-up's reference names no order: it is started again as a top-up.
    std::optional<core::Result<domain::PaymentIntent>> result;
    // The wallet may answer with a reference of its own, which then replaces the old one; an empty
    // one keeps it.
    QString nextReference = *reference;
    if (topup) {
        auto topupTask = ref_.read(walletRepositoryProvider)->topup(amount, *gateway);
        auto answer = co_await std::move(topupTask);
        if (answer.isErr()) {
            result.emplace(core::Err{answer.failure()});
        } else {
            if (!answer.value().orderNumber.isEmpty()) {
                nextReference = answer.value().orderNumber;
            }
            result.emplace(core::Ok{answer.value().intent});
        }
    } else {
        auto initTask = ref_.read(paymentRepositoryProvider)->initPayment(*gateway, *reference);
        result.emplace(co_await std::move(initTask));
    }
    // One check serves both branches, since after their waits they touch only locals of this
    // coroutine.
    if (!self || !alive() || generation != generation_) {
        co_return;
    }
    if (result->isErr()) {
        PaymentScreenState failed = state_;
        failed.phase = PaymentPhase::failed;
        failed.failure = result->failure();
        publish(std::move(failed));
        co_return;
    }
    // A later recheck() now asks about the new payment and not the failed one.
    current_ = result->value().paymentUuid;
    // This raises the generation once more, which is harmless to this flow as it compares its own
    // number no further.
    auto sendTask = sendToGateway(result->value(), *gateway, nextReference);
    co_await std::move(sendTask);
}

} // namespace zuvo::feature::orders
