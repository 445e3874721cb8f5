#pragma once

#include "zuvo_data/src/files/attachment_sink.h"
#include "zuvo_domain/src/wallet/wallet.h"
#include "zuvo_feature_wallet/src/jalali_range_picker.h"
#include "zuvo_feature_wallet/src/wallet_dialogs.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/page_host.h"

#include <QDateTime>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <vector>

namespace zuvo::feature::wallet {

// Where the statement file is saved (the program binds its downloads folder), and the time its
// name carries; tests bind their own.
inline const auto statementSinkProvider =
    state::Provider<std::shared_ptr<data::AttachmentSink>>::port("statementSinkProvider");
extern const state::Provider<std::function<QDateTime()>> statementClockProvider;

struct WalletDesktopCopy {
    // "صفحهٔ ۱ از ۳"
    static QString pageOf(int current, int last);
};

struct StatementFilterCopy {
    // "<from> — <to>"
    static QString range(const QDateTime& from, const QDateTime& to);
    // "نوع تراکنش (۲)"
    static QString kindCount(int n);
    // "حذف فیلترها (۳)"
    static QString clear(int n);
    // "۱۲ تراکنش", with " مطابق فیلترها" when filtered.
    static QString matched(int n, bool filtered);
};

// One movement of the statement page as the table shows it: the texts are formatted, the
// amount signed ("-" before the digits for money out).
class TransactionRow {
    Q_GADGET
    Q_PROPERTY(bool credit MEMBER credit)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString balance MEMBER balance)

public:
    bool credit = false;
    QString icon;
    QString date;
    QString description;
    QString kind;
    QString amount;
    QString balance;
    // Movements carry no id: the time, the direction, the amount and the balance after it
    // tell one from another.
    QString key;
};

class TransactionRows : public ui::GadgetListModel<TransactionRow> {
public:
    explicit TransactionRows(QObject* parent = nullptr);
};

// /wallet: the balance, the statement under its filters, the export and the two dialogs.
class WalletActions : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    // loading, signedOut, failed, failure, balance {available, heldText, canWithdraw},
    // filters {rangeSet, from, to, rangeText, kinds [{kind, label, selected}], kindText,
    // kindsActive, directions [all, in, out] or none, direction, active, clearText, status,
    // busy, exporting, exportAllowed}, empty, emptyText, emptyAction, pager
    // {shown, text, canPrevious, canNext}.
    Q_PROPERTY(QVariantMap view READ view NOTIFY viewChanged)
    // The statement page's movements (TransactionRow), changed row by row.
    // Models go to QML as QObject: qmllint 6.4 has no QAbstractItemModel type.
    Q_PROPERTY(QObject* rows READ rows CONSTANT)
public:
    WalletActions(ui::PageHost& host);

    QVariantMap view() const;
    TransactionRows* rows() { return &rows_; }

    Q_INVOKABLE void signIn() { signInPage(); }
    Q_INVOKABLE void retry();
    Q_INVOKABLE void setRange(const QDateTime& from, const QDateTime& to);
    Q_INVOKABLE void clearRange();
    // A month grid opened on the range on screen (or this month), owned by the page.
    Q_INVOKABLE JalaliRangePicker* rangePicker();
    Q_INVOKABLE void toggleKind(const QString& wire);
    // "in", "out", or "" for both.
    Q_INVOKABLE void setDirection(const QString& wire);
    Q_INVOKABLE void clearFilters();
    Q_INVOKABLE void showPage(int page);
    // Every matching movement into a file in Downloads; a second press meanwhile does nothing.
    Q_INVOKABLE void exportStatement();

    // A fresh top-up dialog model; a payment it starts goes on to the payment page.
    Q_INVOKABLE TopupDialogModel* topupDialog();
    Q_INVOKABLE WithdrawDialogModel* withdrawDialog();

    void topUp(const domain::PaymentIntent& intent, const QString& reference);

signals:
    void viewChanged();

private:
    domain::StatementQuery currentQuery() const;
    QCoro::Task<> runExport();
    void query(domain::StatementQuery next);
    void showRows();

    std::vector<state::Subscription> watching_;
    TransactionRows rows_;
    bool exporting_ = false;
};

} // namespace zuvo::feature::wallet
