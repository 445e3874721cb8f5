/*
 * Backs the top-up and withdrawal forms with typed values: view() fills a TopupFace or
 * WithdrawFace from the controller's state and the field text kept here. Input runs the other way,
 * through setters that store the text and pass a value to the controller, whose change returns
 * through a subscription as viewChanged. After discard() the controller is gone, so view() returns
 * an untouched face and the setters do nothing.
 */
#include "zuvo_feature_wallet/src/wallet_forms.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/iran_iban.h"
#include "zuvo_feature_wallet/src/wallet_copy.h"

#include <QPointer>
#include <QScopedValueRollback>

namespace zuvo::feature::wallet {

using core::Fa;

namespace {

// Anything but a positive whole number within 64 bits counts as 0: " 700 " gives 700, "7x" and
// "-7" give 0.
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

QString TopupForm::presetLabel(qint64 amount) {
    // 999000 still reads as 999 thousand, and 1000000 is the first amount named in millions.
    // Remainders are cut, so 1500000 would read as 1 million.
    if (amount < 1000000) {
        return Fa::number(amount / 1000) + QStringLiteral(" هزار");
    }
    return Fa::number(amount / 1000000) + QStringLiteral(" میلیون");
}

TopupForm::TopupForm(state::Ref ref, std::function<void(const domain::TopupIntent&)> paid,
                     QObject* parent)
    : QObject(parent), ref_(std::move(ref)), paid_(std::move(paid)) {
    // Watching comes first so that the automatically disposed provider keeps the controller read
    // on the next line.
    watching_ = ref_.subscribe(topupProvider, [this](const auto&) { emit viewChanged(); });
    controller_ = ref_.read(topupProvider);
}

// Giving up the subscription lets the provider drop its controller; resetting controller_ also
// stops a waiting pay() from handing on its payment.
void TopupForm::discard() {
    watching_ = {};
    controller_.reset();
    deleteLater();
}

TopupFace TopupForm::view() const {
    TopupFace face;
    if (!controller_) {
        return face;
    }
    const TopupState& s = controller_->state();
    for (std::size_t i = 0; i < presets.size(); ++i) {
        face.presets << presetLabel(presets[i]);
        // Compares amounts, so a typed amount equal to a preset selects it as well. Without a
        // match face.selected keeps the default of TopupFace.
        if (presets[i] == s.amount) {
            face.selected = int(i);
        }
    }
    face.customText = custom_;
    face.submitting = s.isSubmitting;
    face.failureText = failureText(s.failure);
    if (s.amount > 0) {
        // Appended to the label the face starts with, so that label stands alone while the amount
        // is 0.
        face.payLabel += QStringLiteral(" ") + Fa::toman(s.amount, {.shortUnit = true});
    }
    face.canPay = s.amount > 0 && !s.isSubmitting;
    return face;
}

void TopupForm::pickPreset(int index) {
    // Besides the index range, this holds the amount still during a submission, because
    // setAmount() would mark it as ended.
    if (!controller_ || index < 0 || index >= int(presets.size()) ||
        controller_->state().isSubmitting) {
        return;
    }
    custom_.clear();
    controller_->setAmount(presets[std::size_t(index)]);
}

void TopupForm::setCustom(const QString& text) {
    if (!controller_ || controller_->state().isSubmitting) {
        return;
    }
    // Stored before setAmount() so that the view change it causes already finds the new text.
    custom_ = text;
    controller_->setAmount(wholeNumber(text));
}

void TopupForm::submit() {
    if (!controller_) {
        return;
    }
    core::runDetached(pay(), "wallet top-up");
}

// Holds its own reference to the controller while waiting. A refused or failed submit yields no
// intent: the form stays open and the failure shows through view().
QCoro::Task<> TopupForm::pay() {
    QPointer<TopupForm> self(this);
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

WithdrawForm::WithdrawForm(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {
    const auto changed = [this](const auto&) {
        // A provider that view() reads may be rebuilt by that read: its news comes after the
        // view is made, not into the binding that is reading it.
        if (readingView_) {
            // Delivered from the event loop, once the view being built has been returned, and
            // dropped if the form is deleted first.
            QMetaObject::invokeMethod(this, &WithdrawForm::viewChanged, Qt::QueuedConnection);
        } else {
            emit viewChanged();
        }
    };
    // All three feed view(): the entered values, the balance that limits them, and the names of
    // withdrawal states.
    watching_.push_back(ref_.subscribe(withdrawProvider, changed));
    watching_.push_back(ref_.subscribe(walletProvider, changed));
    watching_.push_back(ref_.subscribe(walletLabelsProvider, changed));
    controller_ = ref_.read(withdrawProvider);
}

void WithdrawForm::discard() {
    watching_.clear();
    controller_.reset();
    deleteLater();
}

// Read from the wallet on each call, not stored, so a reload changes the limit at once.
qint64 WithdrawForm::withdrawable() const {
    return ref_.read(walletProvider)->state().balance.balance;
}

// The whole balance may be withdrawn: at 80000, an amount of 80000 passes and 80001 fails. Callers
// make sure that controller_ is set.
bool WithdrawForm::canReview() const {
    const WithdrawState& s = controller_->state();
    return s.canSubmit() && s.amount <= withdrawable();
}

WithdrawFace WithdrawForm::view() const {
    WithdrawFace face;
    if (!controller_) {
        return face;
    }
    // Set before the first provider read and restored on return; without it, a provider rebuilt by
    // that read would signal into the view in progress.
    const QScopedValueRollback reading(readingView_, true);
    const WithdrawState& s = controller_->state();
    const qint64 most = withdrawable();
    // Tested first because reviewing_ is still true once a reviewed withdrawal is queued. With
    // neither, face.stage keeps the default of WithdrawFace.
    if (s.withdrawal) {
        face.stage = QStringLiteral("queued");
    } else if (reviewing_) {
        face.stage = QStringLiteral("review");
    }
    face.amountText = amountText_;
    // Compared with the current balance, so a wallet reload can raise or clear this error without
    // new typing.
    face.amountError = s.amount > most ? WalletCopy::overBalance(most) : QString();
    face.withdrawableText = WalletCopy::withdrawable(most);
    face.ibanText = ibanText_;
    if (s.hasIbanError()) {
        face.ibanError = QStringLiteral("شمارهٔ شبا درست نیست. لطفاً ۲۴ رقم را دوباره بررسی کنید.");
    }
    face.holderText = holderText_;
    face.canReview = canReview();
    face.canSubmit = s.canSubmit();
    face.submitting = s.isSubmitting;
    face.failureText = failureText(s.failure);
    face.review.amount = Fa::toman(s.amount);
    face.review.iban = QStringLiteral("IR") + s.iban;
    face.review.holder = s.holderName.trimmed();
    if (s.withdrawal) {
        // Labels are read only when there is a status to name; a status they do not know gets the
        // fixed fallback text.
        const domain::EnumLabels labels = ref_.read(walletLabelsProvider);
        face.queued.status =
            labels.label(QStringLiteral("withdrawal_status"), s.withdrawal->status.wire())
                .value_or(QStringLiteral("در انتظار تأیید"));
        face.queued.amount = Fa::toman(s.withdrawal->amount);
        face.queued.account = QStringLiteral("••••") + s.withdrawal->ibanLast4;
    }
    return face;
}

void WithdrawForm::setAmount(const QString& text) {
    if (!controller_) {
        return;
    }
    amountText_ = text;
    controller_->setAmount(wholeNumber(text));
}

void WithdrawForm::setIban(const QString& text) {
    if (!controller_) {
        return;
    }
    // What is pasted carries spaces and the IR that the box beside the field shows: the
    // field keeps the digits as typed (Persian or Latin), at most 24 of them.
    QString digits;
    // Letters, spaces and dashes fall away: "IR06-0120" becomes 060120. Input stops counting at 24
    // digits.
    for (const QChar c : text) {
        if (c.isDigit() && digits.size() < 24) {
            digits.append(c);
        }
    }
    ibanText_ = digits;
    controller_->setIban(ibanText_);
    emit viewChanged();
}

void WithdrawForm::setHolder(const QString& text) {
    if (!controller_) {
        return;
    }
    holderText_ = text;
    controller_->setHolderName(text);
}

// Errors wait until the field is left, so a half-typed number is not marked wrong the first time.
void WithdrawForm::leaveIban() {
    if (controller_) {
        controller_->validateIban();
    }
}

void WithdrawForm::review() {
    if (controller_ && canReview()) {
        // Not part of the controller's state, so the change of stage has to be announced here.
        reviewing_ = true;
        emit viewChanged();
    }
}

// Changes the stage alone; amount, number and holder stay as entered.
void WithdrawForm::edit() {
    reviewing_ = false;
    emit viewChanged();
}

// canSubmit() is false during a submission, so a repeated press starts no second withdrawal. The
// result reaches the form as a state change.
void WithdrawForm::submit() {
    if (!controller_ || !controller_->state().canSubmit()) {
        return;
    }
    core::runDetached(controller_->submit(), "wallet withdrawal");
}

} // namespace zuvo::feature::wallet
