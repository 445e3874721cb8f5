#pragma once

#include "zuvo_data/src/files/attachment_sink.h"
#include "zuvo_domain/src/wallet/wallet.h"
#include "zuvo_feature_wallet/src/jalali_range_picker.h"
#include "zuvo_feature_wallet/src/wallet_forms.h"
#include "zuvo_feature_wallet/src/wallet_rows.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/page_host.h"

#include <QDateTime>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <vector>

namespace zuvo::feature::wallet {

// Where the statement file is saved (the program binds its downloads folder), and the time its
// name carries; tests bind their own.
inline const auto statementSinkProvider =
    state::Provider<std::shared_ptr<data::AttachmentSink>>::port("statementSinkProvider");
extern const state::Provider<std::function<QDateTime()>> statementClockProvider;

// "/wallet": the page object of WalletDesktopScreen: the balance, the statement under its
// filters, the export and the two dialogs.
class WalletPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::wallet::WalletStatus status READ status NOTIFY changed)
    Q_PROPERTY(zuvo::feature::wallet::WalletBalanceFace balance READ balance NOTIFY changed)
    Q_PROPERTY(zuvo::feature::wallet::StatementFilterBar filters READ filters NOTIFY changed)
    Q_PROPERTY(zuvo::feature::wallet::StatementPagerFace pager READ pager NOTIFY changed)
    // KindChoice rows of the kind menu; the statement page's movements (TransactionRow),
    // changed row by row.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* kinds READ kinds CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* rows READ rows CONSTANT)
public:
    explicit WalletPage(ui::PageHost& host);

    WalletStatus status() const { return status_; }
    WalletBalanceFace balance() const { return balance_; }
    StatementFilterBar filters() const { return filters_; }
    StatementPagerFace pager() const { return pager_; }
    ui::GadgetListModelBase* kinds() { return &kinds_; }
    ui::GadgetListModelBase* rows() { return &rows_; }

    Q_INVOKABLE void signIn() { signInPage(); }
    Q_INVOKABLE void retry();
    Q_INVOKABLE void setRange(const QDateTime& from, const QDateTime& to);
    Q_INVOKABLE void clearRange();
    // A month grid opened on the range on screen (or this month), owned by the page.
    Q_INVOKABLE zuvo::feature::wallet::JalaliRangePicker* rangePicker();
    Q_INVOKABLE void toggleKind(const QString& wire);
    // "in", "out", or "" for both.
    Q_INVOKABLE void setDirection(const QString& wire);
    Q_INVOKABLE void clearFilters();
    Q_INVOKABLE void showPage(int page);
    // Every matching movement into a file in Downloads; a second press meanwhile does nothing.
    Q_INVOKABLE void exportStatement();

    // A fresh top-up form; a payment it starts goes on to the payment page.
    Q_INVOKABLE zuvo::feature::wallet::TopupForm* topupDialog();
    Q_INVOKABLE zuvo::feature::wallet::WithdrawForm* withdrawDialog();

    void topUp(const domain::PaymentIntent& intent, const QString& reference);

signals:
    void changed();

private:
    domain::StatementQuery currentQuery() const;
    QCoro::Task<> runExport();
    void query(domain::StatementQuery next);
    // The lists first, then the faces: a view hears of a change with its rows in place.
    void show();

    std::vector<state::Subscription> watching_;
    WalletStatus status_;
    WalletBalanceFace balance_;
    StatementFilterBar filters_;
    StatementPagerFace pager_;
    ui::GadgetListModel<KindChoice> kinds_;
    ui::GadgetListModel<TransactionRow> rows_;
    bool exporting_ = false;
};

} // namespace zuvo::feature::wallet
