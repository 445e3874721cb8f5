#pragma once

#include "zuvo_domain/src/wallet/wallet.h"
#include "zuvo_feature_wallet/src/wallet_controller.h"
#include "zuvo_feature_wallet/src/wallet_rows.h"
#include "zuvo_state/src/container.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <vector>

namespace zuvo::feature::wallet {

// One opening of the top-up dialog: its controller lives while this does.
class TopupForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the wallet page")
    Q_PROPERTY(zuvo::feature::wallet::TopupFace view READ view NOTIFY viewChanged)
public:
    static constexpr std::array<qint64, 3> presets{500000, 1000000, 2000000};
    // "۵۰۰ هزار", "۱ میلیون"
    static QString presetLabel(qint64 amount);

    TopupForm(state::Ref ref, std::function<void(const domain::TopupIntent&)> paid,
              QObject* parent = nullptr);

    TopupFace view() const;

    Q_INVOKABLE void pickPreset(int index);
    // Digits only (the field folds Persian digits); anything else counts as 0.
    Q_INVOKABLE void setCustom(const QString& text);
    // Starts the payment; `paid` then `done` once the payment page can take over.
    Q_INVOKABLE void submit();
    // The dialog closed: the controller goes at once, this object soon after.
    Q_INVOKABLE void discard();

signals:
    void viewChanged();
    void done();

private:
    QCoro::Task<> pay();

    state::Ref ref_;
    std::function<void(const domain::TopupIntent&)> paid_;
    std::shared_ptr<TopupController> controller_;
    state::Subscription watching_;
    QString custom_;
};

// One opening of the withdrawal dialog: form, review, then the queued request.
class WithdrawForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the wallet page")
    Q_PROPERTY(zuvo::feature::wallet::WithdrawFace view READ view NOTIFY viewChanged)
public:
    WithdrawForm(state::Ref ref, QObject* parent = nullptr);

    WithdrawFace view() const;

    Q_INVOKABLE void setAmount(const QString& text);
    Q_INVOKABLE void setIban(const QString& text);
    Q_INVOKABLE void setHolder(const QString& text);
    // The account field lost focus.
    Q_INVOKABLE void leaveIban();
    Q_INVOKABLE void review();
    Q_INVOKABLE void edit();
    Q_INVOKABLE void submit();
    Q_INVOKABLE void discard();

signals:
    void viewChanged();

private:
    qint64 withdrawable() const;
    bool canReview() const;

    state::Ref ref_;
    std::shared_ptr<WithdrawController> controller_;
    std::vector<state::Subscription> watching_;
    QString amountText_;
    QString ibanText_;
    QString holderText_;
    bool reviewing_ = false;
    mutable bool readingView_ = false;
};

} // namespace zuvo::feature::wallet
