/*
 * Turns the wallet state into the values and list models the screen binds to, and the screen's
 * calls into statement queries. A filter method copies the current query, changes one part and
 * hands it to query(), which starts a detached request; the result comes back through the
 * constructor's subscriptions, and show() rebuilds the lists and faces. The export is a coroutine
 * that shares exporting_ with show(), so the flag has to change before show() runs.
 */
#include "zuvo_feature_wallet/src/wallet_page.h"

#include "zuvo_core/src/checked_file.h"
#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_feature_wallet/src/jalali_range_picker.h"
#include "zuvo_feature_wallet/src/pages.h"
#include "zuvo_feature_wallet/src/statement_csv.h"
#include "zuvo_feature_wallet/src/wallet_controller.h"
#include "zuvo_feature_wallet/src/wallet_forms.h"
#include "zuvo_feature_wallet/src/wallet_providers.h"
#include "zuvo_ui/src/snack_queue.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QPointer>
#include <stdexcept>

namespace zuvo::feature::wallet {

using domain::StatementQuery;
using domain::TransactionDirection;
using domain::WalletKind;

const state::Provider<std::function<QDateTime()>> statementClockProvider{
    "statementClockProvider",
    [](state::Ref&) -> std::function<QDateTime()> { return &QDateTime::currentDateTime; }};

namespace {

QString savedReportText() {
    return QStringLiteral("گزارش در پوشهٔ دانلودها ذخیره شد");
}

QString unsavedReportText() {
    return QStringLiteral("ذخیرهٔ گزارش ممکن نشد. فضای دیسک یا دسترسی پوشهٔ دانلودها را "
                          "بررسی کنید.");
}

} // namespace

// One callback serves both subscriptions because the rows depend on the labels as well as on the
// wallet state. The direct show() at the end fills the page without waiting for a change.
WalletPage::WalletPage(ui::PageHost& host) : ui::PageObject(host), kinds_(this), rows_(this) {
    if (const auto& ref = this->ref()) {
        const auto changed = [this](const auto&) { show(); };
        watching_.push_back(ref->subscribe(walletProvider, changed));
        watching_.push_back(ref->subscribe(walletLabelsProvider, changed));
    }
    show();
}

// Rebuilds everything from one reading of the state, so lists, faces and pager agree. changed()
// comes last: a binding that ran earlier would still read the old face.
void WalletPage::show() {
    const auto& ref = this->ref();
    if (!ref) {
        return;
    }
    const WalletState& s = ref->read(walletProvider)->state();
    const domain::EnumLabels labels = ref->read(walletLabelsProvider);
    kinds_.set(kindChoices(s, labels));
    rows_.set(transactionRows(s, labels));
    status_ = walletStatus(s);
    balance_ = balanceFace(s);
    filters_ = filterBar(s, labels, exporting_);
    pager_ = pagerFace(s);
    emit changed();
}

void WalletPage::retry() {
    if (const auto& ref = this->ref()) {
        core::runDetached(ref->read(walletProvider)->refresh(), "wallet refresh");
    }
}

void WalletPage::query(StatementQuery next) {
    if (const auto& ref = this->ref()) {
        core::runDetached(ref->read(walletProvider)->setQuery(std::move(next)), "wallet query");
    }
}

domain::StatementQuery WalletPage::currentQuery() const {
    const auto& r = ref();
    return r ? r->read(walletProvider)->state().query : StatementQuery{};
}

void WalletPage::setRange(const QDateTime& from, const QDateTime& to) {
    if (!from.isValid() || !to.isValid()) {
        return;
    }
    // Back to page 1, since the new filter may leave fewer pages than the one on screen.
    StatementQuery next = currentQuery().atPage(1);
    next.from = from;
    next.to = to;
    query(std::move(next));
}

void WalletPage::clearRange() {
    StatementQuery next = currentQuery().atPage(1);
    next.from.reset();
    next.to.reset();
    query(std::move(next));
}

JalaliRangePicker* WalletPage::rangePicker() {
    const StatementQuery q = currentQuery();
    std::optional<JalaliRange> initial;
    // Half a range counts as none, the same rule filterBar() applies to rangeSet.
    if (q.from && q.to) {
        initial = JalaliRange{*q.from, *q.to};
    }
    const auto& ref = this->ref();
    const QDateTime now = ref ? ref->read(statementClockProvider)() : QDateTime::currentDateTime();
    return new JalaliRangePicker(initial, now, this);
}

void WalletPage::toggleKind(const QString& wire) {
    const WalletKind kind = WalletKind::fromWire(wire);
    if (kind == WalletKind::unknown) {
        return;
    }
    StatementQuery next = currentQuery().atPage(1);
    // remove() tells whether the kind was there, so one call both tests and removes. With topup
    // and refund chosen, toggling refund leaves topup, and toggling gift gives all three.
    if (!next.kinds.remove(kind)) {
        next.kinds.insert(kind);
    }
    query(std::move(next));
}

void WalletPage::setDirection(const QString& wire) {
    StatementQuery next = currentQuery().atPage(1);
    if (wire.isEmpty()) {
        next.direction.reset();
    } else {
        next.direction = TransactionDirection::fromWire(wire);
    }
    query(std::move(next));
}

void WalletPage::clearFilters() {
    query(StatementQuery{});
}

void WalletPage::showPage(int page) {
    query(currentQuery().atPage(page));
}

void WalletPage::exportStatement() {
    if (exporting_ || !ref()) {
        return;
    }
    // QCoro tasks start eagerly, so runExport() has set exporting_ before this returns, and a
    // second press is stopped by the check above.
    core::runDetached(runExport(), "wallet export");
}

QCoro::Task<> WalletPage::runExport() {
    // The page can be destroyed during an await. The ref is therefore copied and the snack queue
    // and labels are fetched first, and after each await self is checked before a member is
    // touched.
    QPointer<WalletPage> self(this);
    const state::Ref ref = *this->ref();
    ui::SnackQueue* snack = ref.read(ui::snackQueueProvider);
    exporting_ = true;
    show();
    const domain::EnumLabels labels = ref.read(walletLabelsProvider);
    QString problem;
    try {
        const auto repository = ref.read(walletRepositoryProvider);
        auto gatherTask = StatementCsv::gather(*repository, ref.read(walletProvider)->state());
        const auto movements = co_await std::move(gatherTask);
        if (!self) {
            co_return;
        }
        if (!movements.isOk()) {
            // A refused gather arrives as a value, not an exception; it joins the caught errors in
            // `problem` for the shared ending.
            problem = movements.failure()->message();
        } else {
            const auto sink = ref.read(statementSinkProvider);
            auto saveTask = StatementCsv::save(*sink, movements.value(), labels,
                                               ref.read(statementClockProvider)());
            const QString path = co_await std::move(saveTask);
            if (!self) {
                co_return;
            }
            // The action holds the sink and the path but not the page, so it still works after the
            // user has left.
            snack->announceSaved(savedReportText(), [sink, path] {
                // The inner lambda takes both values as parameters because those are copied into
                // the coroutine frame. Captures would live in the temporary closure, gone before
                // the task resumes.
                core::runDetached(
                    [](std::shared_ptr<data::AttachmentSink> s, QString p) -> QCoro::Task<> {
                        auto revealTask = s->reveal(std::move(p));
                        co_await std::move(revealTask);
                    }(sink, path),
                    "reveal the statement file");
            });
        }
    } catch (const core::StorageError& e) { // a full disk or a folder that cannot be used
        problem = e.message();
    } catch (const std::runtime_error&) { // the folder or the file
        problem = unsavedReportText();
    } catch (...) {
        problem = QStringLiteral("خطای غیرمنتظره رخ داد");
    }
    // Also reached when an await threw, so the page may be gone here too.
    if (!self) {
        co_return;
    }
    if (!problem.isEmpty()) {
        snack->announce(problem, QString());
    }
    // Cleared before show(), which passes the flag to filterBar(); the other order would leave the
    // bar exporting.
    exporting_ = false;
    show();
}

TopupForm* WalletPage::topupDialog() {
    const auto& ref = this->ref();
    if (!ref) {
        return nullptr;
    }
    // The callback holds a guarded pointer, so a payment that finishes after the page is gone goes
    // nowhere.
    QPointer<WalletPage> self(this);
    return new TopupForm(
        *ref,
        [self](const domain::TopupIntent& paid) {
            if (self) {
                self->topUp(paid.intent, paid.orderNumber);
            }
        },
        this);
}

WithdrawForm* WalletPage::withdrawDialog() {
    const auto& ref = this->ref();
    return ref ? new WithdrawForm(*ref, this) : nullptr;
}

void WalletPage::topUp(const domain::PaymentIntent& intent, const QString& reference) {
    go(core::ZuvoRoutes::payment(intent.paymentUuid),
       domain::PaymentHandoff{intent, reference, true});
}

const ui::PageType walletPage{"qrc:/qt/qml/Zuvo/Feature/Wallet/WalletDesktopScreen.qml",
                              &ui::makePage<WalletPage>};

} // namespace zuvo::feature::wallet
