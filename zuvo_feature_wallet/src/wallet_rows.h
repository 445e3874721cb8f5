#pragma once

#include "zuvo_domain/src/meta/enum_labels.h"
#include "zuvo_domain/src/wallet/wallet.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::wallet {

struct WalletState;

// The wallet page's state as the screen shows it; the default is the first load.
class WalletStatus {
    Q_GADGET
    QML_VALUE_TYPE(walletStatus)
    ZUVO_ROW_FIELD(bool, loading) = true;
    ZUVO_ROW_FIELD(bool, signedOut) = false;
    ZUVO_ROW_FIELD(bool, failed) = false;
    ZUVO_ROW_FIELD(zuvo::ui::ZuvoFailure, failure);
    // The statement page has no movement: `emptyText` says why, `emptyAction` offers to clear
    // the filters (empty without filters).
    ZUVO_ROW_FIELD(bool, empty) = false;
    ZUVO_ROW_FIELD(QString, emptyText);
    ZUVO_ROW_FIELD(QString, emptyAction);

public:
    friend bool operator==(const WalletStatus&, const WalletStatus&) = default;
};

// The balance card: the spendable toman (as QML numbers have them) and what is held back.
class WalletBalanceFace {
    Q_GADGET
    QML_VALUE_TYPE(walletBalanceFace)
    ZUVO_ROW_FIELD(double, available) = 0;
    ZUVO_ROW_FIELD(QString, heldText);
    ZUVO_ROW_FIELD(bool, canWithdraw) = false;

public:
    friend bool operator==(const WalletBalanceFace&, const WalletBalanceFace&) = default;
};

// The statement's filter bar; the kinds are KindChoice rows beside it. `hasDirections` once
// both directions have labels (then all, in and out); `direction` is "in", "out" or "".
class StatementFilterBar {
    Q_GADGET
    QML_VALUE_TYPE(statementFilterBar)
    ZUVO_ROW_FIELD(bool, rangeSet) = false;
    ZUVO_ROW_FIELD(QDateTime, from);
    ZUVO_ROW_FIELD(QDateTime, to);
    ZUVO_ROW_FIELD(QString, rangeText);
    ZUVO_ROW_FIELD(bool, kindsActive) = false;
    ZUVO_ROW_FIELD(QString, kindText);
    ZUVO_ROW_FIELD(bool, hasDirections) = false;
    ZUVO_ROW_FIELD(QString, allLabel);
    ZUVO_ROW_FIELD(QString, inLabel);
    ZUVO_ROW_FIELD(QString, outLabel);
    ZUVO_ROW_FIELD(QString, direction);
    ZUVO_ROW_FIELD(int, active) = 0;
    ZUVO_ROW_FIELD(QString, clearText);
    ZUVO_ROW_FIELD(QString, status);
    ZUVO_ROW_FIELD(bool, busy) = false;
    ZUVO_ROW_FIELD(bool, exporting) = false;
    ZUVO_ROW_FIELD(bool, exportAllowed) = false;

public:
    friend bool operator==(const StatementFilterBar&, const StatementFilterBar&) = default;
};

// A kind of the kind menu, by its wire name.
class KindChoice {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, kind);
    ZUVO_ROW_FIELD(QString, label);
    ZUVO_ROW_FIELD(bool, selected) = false;

public:
    QString rowKey() const { return kind; }
};

// "صفحهٔ ۱ از ۳" between the previous and next buttons; `shown` with more than one page.
class StatementPagerFace {
    Q_GADGET
    QML_VALUE_TYPE(statementPagerFace)
    ZUVO_ROW_FIELD(bool, shown) = false;
    ZUVO_ROW_FIELD(QString, text);
    ZUVO_ROW_FIELD(int, page) = 0;
    ZUVO_ROW_FIELD(bool, canPrevious) = false;
    ZUVO_ROW_FIELD(bool, canNext) = false;

public:
    friend bool operator==(const StatementPagerFace&, const StatementPagerFace&) = default;
};

// One movement of the statement page as the table shows it: the texts are formatted, the
// amount signed ("-" before the digits for money out).
class TransactionRow {
    Q_GADGET
    ZUVO_ROW_FIELD(bool, credit) = false;
    ZUVO_ROW_FIELD(QString, icon);
    ZUVO_ROW_FIELD(QString, date);
    ZUVO_ROW_FIELD(QString, description);
    ZUVO_ROW_FIELD(QString, kind);
    ZUVO_ROW_FIELD(QString, amount);
    ZUVO_ROW_FIELD(QString, balance);

public:
    // Movements carry no id: the time, the direction, the amount and the balance after it
    // tell one from another.
    QString key;
    QString rowKey() const { return key; }
};

// The top-up dialog: the presets' labels, the one the amount matches (-1: none), the typed
// amount and the pay button.
class TopupFace {
    Q_GADGET
    QML_VALUE_TYPE(topupFace)
    // QList<QString>, not QStringList: qmllint 6.4 takes only the former for a list<string>.
    ZUVO_ROW_FIELD(QList<QString>, presets);
    ZUVO_ROW_FIELD(int, selected) = -1;
    ZUVO_ROW_FIELD(QString, customText);
    ZUVO_ROW_FIELD(bool, submitting) = false;
    ZUVO_ROW_FIELD(QString, failureText);
    ZUVO_ROW_FIELD(QString, payLabel) = QStringLiteral("پرداخت");
    ZUVO_ROW_FIELD(bool, canPay) = false;

public:
    friend bool operator==(const TopupFace&, const TopupFace&) = default;
};

// The withdrawal as the review step reads it back.
class WithdrawReview {
    Q_GADGET
    QML_VALUE_TYPE(withdrawReview)
    ZUVO_ROW_FIELD(QString, amount);
    ZUVO_ROW_FIELD(QString, iban);
    ZUVO_ROW_FIELD(QString, holder);

public:
    friend bool operator==(const WithdrawReview&, const WithdrawReview&) = default;
};

// The queued request: its status, amount and the account's last digits.
class WithdrawQueued {
    Q_GADGET
    QML_VALUE_TYPE(withdrawQueued)
    ZUVO_ROW_FIELD(QString, status);
    ZUVO_ROW_FIELD(QString, amount);
    ZUVO_ROW_FIELD(QString, account);

public:
    friend bool operator==(const WithdrawQueued&, const WithdrawQueued&) = default;
};

// The withdrawal dialog at its `stage` ("form", "review", "queued"): the fields as typed with
// their errors, and the step's buttons.
class WithdrawFace {
    Q_GADGET
    QML_VALUE_TYPE(withdrawFace)
    ZUVO_ROW_FIELD(QString, stage) = QStringLiteral("form");
    ZUVO_ROW_FIELD(QString, amountText);
    ZUVO_ROW_FIELD(QString, amountError);
    ZUVO_ROW_FIELD(QString, withdrawableText);
    ZUVO_ROW_FIELD(QString, ibanText);
    ZUVO_ROW_FIELD(QString, ibanError);
    ZUVO_ROW_FIELD(QString, holderText);
    ZUVO_ROW_FIELD(bool, canReview) = false;
    ZUVO_ROW_FIELD(bool, canSubmit) = false;
    ZUVO_ROW_FIELD(bool, submitting) = false;
    ZUVO_ROW_FIELD(QString, failureText);
    ZUVO_ROW_FIELD(zuvo::feature::wallet::WithdrawReview, review);
    ZUVO_ROW_FIELD(zuvo::feature::wallet::WithdrawQueued, queued);

public:
    friend bool operator==(const WithdrawFace&, const WithdrawFace&) = default;
};

WalletStatus walletStatus(const WalletState& state);
WalletBalanceFace balanceFace(const WalletState& state);
StatementFilterBar filterBar(const WalletState& state, const domain::EnumLabels& labels,
                             bool exporting);
// The kinds the labels name, in their order.
QList<KindChoice> kindChoices(const WalletState& state, const domain::EnumLabels& labels);
StatementPagerFace pagerFace(const WalletState& state);
TransactionRow transactionRow(const domain::WalletMovement& movement,
                              const domain::EnumLabels& labels);
// None while loading or failed.
QList<TransactionRow> transactionRows(const WalletState& state, const domain::EnumLabels& labels);

} // namespace zuvo::feature::wallet
