/*
 * Backs the top-up and withdrawal dialogs: typed text goes to a controller, and view() turns the
 * controller's state into a QVariantMap of ready texts and flags. The models keep the field text
 * themselves, because the controller may hold a parsed value instead. State changes come back
 * through provider subscriptions as viewChanged, the cue to read view() again. discard() ends a
 * model by dropping its subscriptions and controller, after which view() is empty and the setters
 * do nothing.
 */
#include "zuvo_feature_wallet/src/wallet_dialogs.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/iran_iban.h"
#include "zuvo_feature_wallet/src/wallet_copy.h"

#include <QPointer>
#include <QScopedValueRollback>

namespace zuvo::feature::wallet {

using core::Fa;

namespace {

// Zero stands for no usable amount: " 2500 " gives 2500, while "", "-3", "12.5" and a number too
// large for 64 bits give 0.
qint64 wholeNumber(const QString& text) {
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok && n > 0 ? n : 0;
}

QString failureText(const core::FailurePtr& failure) {
    return failure ? failure->message() : QString();
}

} // namespace

// ---- top-up ------------------------------------------------------------------------------

QString TopupDialogModel::presetLabel(qint64 amount) {
    // Integer division drops the remainder: 500000 reads as 500 thousand, but 2500000 would read
    // as 2 million. Presets therefore need to be whole thousands below a million and whole
    // millions from there on.
    if (amount < 1000000) {
        return Fa::number(amount / 1000) + QStringLiteral(" هزار");
    }
    return Fa::number(amount / 1000000) + QStringLiteral(" میلیون");
}

TopupDialogModel::TopupDialogModel(state::Ref ref,
                                   std::function<void(const domain::TopupIntent&)> paid,
                                   QObject* parent)
    : QObject(parent), ref_(std::move(ref)), paid_(std::move(paid)) {
    // Subscribed before the read, because the provider is let go once nothing watches it; the
    // subscription holds the instance that is read next.
    watching_ = ref_.subscribe(topupProvider, [this](const auto&) { emit viewChanged(); });
    controller_ = ref_.read(topupProvider);
}

// pay() may still be waiting at this point. The emptied controller_ tells it that the dialog has
// closed, even before deleteLater() takes effect.
void TopupDialogModel::discard() {
    watching_ = {};
    controller_.reset();
    deleteLater();
}

QVariantMap TopupDialogModel::view() const {
    if (!controller_) {
        return {};
    }
    const TopupState& s = controller_->state();
    QStringList labels;
    int selected = -1;
    for (std::size_t i = 0; i < presets.size(); ++i) {
        labels << presetLabel(presets[i]);
        // Matched by amount, not by what was clicked: typing a preset's exact amount selects it
        // too, and -1 means none.
        if (presets[i] == s.amount) {
            selected = int(i);
        }
    }
    return {{QStringLiteral("presets"), labels},
            {QStringLiteral("selected"), selected},
            {QStringLiteral("customText"), custom_},
            {QStringLiteral("submitting"), s.isSubmitting},
            {QStringLiteral("failureText"), failureText(s.failure)},
            {QStringLiteral("payLabel"),
             s.amount < 1 ? QStringLiteral("پرداخت")
                          : QStringLiteral("پرداخت ") + Fa::toman(s.amount, {.shortUnit = true})},
            {QStringLiteral("canPay"), s.amount > 0 && !s.isSubmitting}};
}

void TopupDialogModel::pickPreset(int index) {
    if (!controller_ || index < 0 || index >= int(presets.size()) ||
        controller_->state().isSubmitting) {
        return;
    }
    // Cleared before setAmount(), whose change causes the view to be read again; otherwise the old
    // typed text could show beside the chosen preset.
    custom_.clear();
    controller_->setAmount(presets[std::size_t(index)]);
}

// Text that is no positive whole number stays in the field but sets the amount to 0, which turns
// canPay off. Ignored while submitting, as setAmount() would clear isSubmitting.
void TopupDialogModel::setCustom(const QString& text) {
    if (!controller_ || controller_->state().isSubmitting) {
        return;
    }
    custom_ = text;
    controller_->setAmount(wholeNumber(text));
}

void TopupDialogModel::submit() {
    if (!controller_) {
        return;
    }
    core::runDetached(pay(), "wallet top-up");
}

QCoro::Task<> TopupDialogModel::pay() {
    QPointer<TopupDialogModel> self(this);
    // Shared ownership keeps the controller alive across the wait, and comparing it with
    // controller_ afterwards reveals a discard.
    auto controller = controller_;
    auto submitTask = controller->submit();
    const auto intent = co_await std::move(submitTask);
    // A dialog closed while the payment was starting goes nowhere.
    if (!self || self->controller_ != controller || !intent) {
        co_return;
    }
    paid_(*intent);
    emit done();
}

// ---- withdrawal --------------------------------------------------------------------------

WithdrawDialogModel::WithdrawDialogModel(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {
    const auto changed = [this](const auto&) {
        // A provider that view() reads may be rebuilt by that read: its news comes after the
        // view is made, not into the binding that is reading it.
        if (readingView_) {
            // When the queued signal runs, view() has returned and readingView_ is restored. A
            // model deleted before then receives nothing.
            QMetaObject::invokeMethod(this, &WithdrawDialogModel::viewChanged,
                                      Qt::QueuedConnection);
        } else {
            emit viewChanged();
        }
    };
    // The wallet is watched too because its balance limits the amount, and the labels because they
    // name the status of a queued withdrawal.
    watching_.push_back(ref_.subscribe(withdrawProvider, changed));
    watching_.push_back(ref_.subscribe(walletProvider, changed));
    watching_.push_back(ref_.subscribe(walletLabelsProvider, changed));
    controller_ = ref_.read(withdrawProvider);
}

void WithdrawDialogModel::discard() {
    watching_.clear();
    controller_.reset();
    deleteLater();
}

qint64 WithdrawDialogModel::withdrawable() const {
    return ref_.read(walletProvider)->state().balance.balance;
}

// Adds the balance limit that canSubmit() leaves out: with 50000 in the wallet, 50000 passes and
// 50001 does not. Needs a controller, which its callers check first.
bool WithdrawDialogModel::canReview() const {
    const WithdrawState& s = controller_->state();
    return s.canSubmit() && s.amount <= withdrawable();
}

QVariantMap WithdrawDialogModel::view() const {
    if (!controller_) {
        return {};
    }
    // Covers the whole read and is undone on return, including the reads of the wallet and the
    // labels below.
    const QScopedValueRollback reading(readingView_, true);
    const WithdrawState& s = controller_->state();
    const qint64 most = withdrawable();
    QString stage = QStringLiteral("form");
    // A withdrawal outranks reviewing_, which stays true after a submit made from the review
    // stage.
    if (s.withdrawal) {
        stage = QStringLiteral("queued");
    } else if (reviewing_) {
        stage = QStringLiteral("review");
    }
    QVariantMap out{
        {QStringLiteral("stage"), stage},
        {QStringLiteral("amountText"), amountText_},
        {QStringLiteral("amountError"),
         s.amount > most ? WalletCopy::overBalance(most) : QString()},
        {QStringLiteral("withdrawableText"), WalletCopy::withdrawable(most)},
        {QStringLiteral("ibanText"), ibanText_},
        {QStringLiteral("ibanError"),
         s.hasIbanError() ? QStringLiteral("شمارهٔ شبا درست نیست. لطفاً ۲۴ رقم را دوباره بررسی کنید.")
                          : QString()},
        {QStringLiteral("holderText"), holderText_},
        {QStringLiteral("canReview"), canReview()},
        {QStringLiteral("canSubmit"), s.canSubmit()},
        {QStringLiteral("submitting"), s.isSubmitting},
        {QStringLiteral("failureText"), failureText(s.failure)},
        {QStringLiteral("review"),
         QVariantMap{{QStringLiteral("amount"), Fa::toman(s.amount)},
                     {QStringLiteral("iban"), QStringLiteral("IR") + s.iban},
                     {QStringLiteral("holder"), s.holderName.trimmed()}}},
    };
    // The label is looked up by the status's wire value; a status without one gets the fixed
    // awaiting-approval text.
    if (s.withdrawal) {
        const domain::EnumLabels labels = ref_.read(walletLabelsProvider);
        const auto status =
            labels.label(QStringLiteral("withdrawal_status"), s.withdrawal->status.wire());
        out.insert(
            QStringLiteral("queued"),
            QVariantMap{
                {QStringLiteral("status"), status.value_or(QStringLiteral("در انتظار تأیید"))},
                {QStringLiteral("amount"), Fa::toman(s.withdrawal->amount)},
                {QStringLiteral("account"), QStringLiteral("••••") + s.withdrawal->ibanLast4}});
    }
    return out;
}

void WithdrawDialogModel::setAmount(const QString& text) {
    if (!controller_) {
        return;
    }
    amountText_ = text;
    controller_->setAmount(wholeNumber(text));
}

void WithdrawDialogModel::setIban(const QString& text) {
    if (!controller_) {
        return;
    }
    // What is pasted carries spaces and the IR that the box beside the field shows: the
    // field keeps the digits as typed (Persian or Latin), at most 24 of them.
    QString digits;
    // "IR12 3456" keeps 123456, and digits after the 24th are dropped.
    for (const QChar c : text) {
        if (c.isDigit() && digits.size() < 24) {
            digits.append(c);
        }
    }
    ibanText_ = digits;
    controller_->setIban(ibanText_);
    emit viewChanged();
}

void WithdrawDialogModel::setHolder(const QString& text) {
    if (!controller_) {
        return;
    }
    holderText_ = text;
    controller_->setHolderName(text);
}

void WithdrawDialogModel::leaveIban() {
    if (controller_) {
        controller_->validateIban();
    }
}

// reviewing_ belongs to this model, so no controller signal announces its change and viewChanged
// is emitted here.
void WithdrawDialogModel::review() {
    if (controller_ && canReview()) {
        reviewing_ = true;
        emit viewChanged();
    }
}

// The typed values are left alone, so the form comes back filled.
void WithdrawDialogModel::edit() {
    reviewing_ = false;
    emit viewChanged();
}

// A second press stops here, since canSubmit() is false while submitting. The outcome arrives
// through the subscription, so nothing in the model waits for it.
void WithdrawDialogModel::submit() {
    if (!controller_ || !controller_->state().canSubmit()) {
        return;
    }
    core::runDetached(controller_->submit(), "wallet withdrawal");
}

} // namespace zuvo::feature::wallet
