#include "zuvo_feature_wallet/src/wallet_page.h"

#include "zuvo_core/src/checked_file.h"
#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/fa_date.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_feature_wallet/src/jalali_range_picker.h"
#include "zuvo_feature_wallet/src/pages.h"
#include "zuvo_feature_wallet/src/statement_csv.h"
#include "zuvo_feature_wallet/src/wallet_dialogs.h"
#include "zuvo_feature_wallet/src/wallet_providers.h"
#include "zuvo_ui/src/snack_queue.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QPointer>
#include <stdexcept>

namespace zuvo::feature::wallet {

using core::Fa;
using core::FaDate;
using domain::StatementQuery;
using domain::TransactionDirection;
using domain::WalletKind;
using domain::WalletMovement;

const state::Provider<std::function<QDateTime()>> statementClockProvider{
    "statementClockProvider",
    [](state::Ref&) -> std::function<QDateTime()> { return &QDateTime::currentDateTime; }};

QString WalletDesktopCopy::pageOf(int current, int last) {
    return QStringLiteral("صفحهٔ ") + Fa::digits(current) + QStringLiteral(" از ") +
           Fa::digits(last);
}

QString StatementFilterCopy::range(const QDateTime& from, const QDateTime& to) {
    return FaDate::full(from) + QStringLiteral(" — ") + FaDate::full(to);
}

QString StatementFilterCopy::kindCount(int n) {
    return QStringLiteral("نوع تراکنش (") + Fa::digits(n) + QStringLiteral(")");
}

QString StatementFilterCopy::clear(int n) {
    return QStringLiteral("حذف فیلترها (") + Fa::digits(n) + QStringLiteral(")");
}

QString StatementFilterCopy::matched(int n, bool filtered) {
    return Fa::counted(n, QStringLiteral("تراکنش")) +
           (filtered ? QStringLiteral(" مطابق فیلترها") : QString());
}

namespace {

const QString kindGroup = QStringLiteral("wallet_transaction_kind");
const QString directionGroup = QStringLiteral("transaction_direction");

QString savedReportText() {
    return QStringLiteral("گزارش در پوشهٔ دانلودها ذخیره شد");
}

QString unsavedReportText() {
    return QStringLiteral("ذخیرهٔ گزارش ممکن نشد. فضای دیسک یا دسترسی پوشهٔ دانلودها را "
                          "بررسی کنید.");
}

TransactionRow rowOf(const WalletMovement& m, const domain::EnumLabels& labels) {
    TransactionRow row;
    row.credit = m.direction == TransactionDirection::credit;
    row.icon = row.credit ? QStringLiteral("arrow_upward") : QStringLiteral("arrow_downward");
    if (m.kind == WalletKind::refund) {
        row.icon = QStringLiteral("replay");
    }
    row.date = FaDate::full(m.at);
    row.description = m.description;
    row.kind = labels.label(kindGroup, m.kind.wire()).value_or(QString());
    row.amount = row.credit ? QStringLiteral("+") + Fa::number(m.amount) : Fa::number(-m.amount);
    row.balance = Fa::number(m.balanceAfter);
    row.key = QStringLiteral("%1/%2/%3/%4")
                  .arg(m.at.toMSecsSinceEpoch())
                  .arg(row.credit ? 1 : 0)
                  .arg(m.amount)
                  .arg(m.balanceAfter);
    return row;
}

QVariantMap filtersOf(const WalletState& s, const domain::EnumLabels& labels, bool exporting) {
    const StatementQuery& q = s.query;
    const bool rangeSet = q.from && q.to;
    QVariantList kinds;
    for (const auto& entry : labels.entries(kindGroup)) {
        const WalletKind kind = WalletKind::fromWire(entry.key);
        if (kind == WalletKind::unknown) {
            continue;
        }
        kinds.append(QVariantMap{{QStringLiteral("kind"), entry.key},
                                 {QStringLiteral("label"), entry.label},
                                 {QStringLiteral("selected"), q.kinds.contains(kind)}});
    }
    const auto in = labels.label(directionGroup, QStringLiteral("in"));
    const auto out = labels.label(directionGroup, QStringLiteral("out"));
    QVariant directions;
    if (in && out) {
        directions = QStringList{QStringLiteral("همه"), *in, *out};
    }
    QString direction;
    if (q.direction) {
        direction = q.direction->wire();
    }
    const int active = q.activeFilterCount();
    return {
        {QStringLiteral("rangeSet"), rangeSet},
        {QStringLiteral("from"), rangeSet ? QVariant(*q.from) : QVariant()},
        {QStringLiteral("to"), rangeSet ? QVariant(*q.to) : QVariant()},
        {QStringLiteral("rangeText"),
         rangeSet ? StatementFilterCopy::range(*q.from, *q.to) : QStringLiteral("بازهٔ زمانی")},
        {QStringLiteral("kinds"), kinds},
        {QStringLiteral("kindsActive"), q.kinds.size() > 0},
        {QStringLiteral("kindText"), q.kinds.size() > 0
                                         ? StatementFilterCopy::kindCount(int(q.kinds.size()))
                                         : QStringLiteral("نوع تراکنش")},
        {QStringLiteral("directions"), directions},
        {QStringLiteral("direction"), direction},
        {QStringLiteral("active"), active},
        {QStringLiteral("clearText"), StatementFilterCopy::clear(active)},
        {QStringLiteral("status"), s.isLoadingMore
                                       ? QStringLiteral("در حال به‌روزرسانی…")
                                       : StatementFilterCopy::matched(s.page.total, active > 0)},
        {QStringLiteral("busy"), s.isLoadingMore},
        {QStringLiteral("exporting"), exporting},
        {QStringLiteral("exportAllowed"), !s.page.items.isEmpty()},
    };
}

} // namespace

TransactionRows::TransactionRows(QObject* parent)
    : GadgetListModel([](const TransactionRow& r) { return r.key; }, parent) {}

WalletActions::WalletActions(ui::PageHost& host) : ui::PageObject(host) {
    if (const auto& ref = this->ref()) {
        const auto changed = [this](const auto&) {
            showRows();
            emit viewChanged();
        };
        watching_.push_back(ref->subscribe(walletProvider, changed));
        watching_.push_back(ref->subscribe(walletLabelsProvider, changed));
        showRows();
    }
}

void WalletActions::showRows() {
    QList<TransactionRow> rows;
    if (const auto& ref = this->ref()) {
        const WalletState& s = ref->read(walletProvider)->state();
        if (!s.isLoading && !s.failure) {
            const domain::EnumLabels labels = ref->read(walletLabelsProvider);
            for (const auto& m : s.page.items) {
                rows.append(rowOf(m, labels));
            }
        }
    }
    rows_.set(std::move(rows));
}

QVariantMap WalletActions::view() const {
    const auto& ref = this->ref();
    if (!ref) {
        return {{QStringLiteral("loading"), true}};
    }
    const WalletState& s = ref->read(walletProvider)->state();
    const domain::EnumLabels labels = ref->read(walletLabelsProvider);
    const bool signedOut = s.failure && s.failure->is<core::SessionExpired>();
    QVariantMap out{
        {QStringLiteral("loading"), s.isLoading},
        {QStringLiteral("signedOut"), signedOut},
        {QStringLiteral("failed"), s.failure != nullptr && !signedOut},
        {QStringLiteral("failure"), QVariant::fromValue(ui::ZuvoFailure(s.failure))},
    };
    if (s.isLoading || s.failure) {
        return out;
    }
    out.insert(QStringLiteral("balance"),
               QVariantMap{{QStringLiteral("available"), s.balance.balance},
                           {QStringLiteral("heldText"),
                            s.balance.held > 0 ? WalletCopy::held(s.balance.held) : QString()},
                           {QStringLiteral("canWithdraw"), s.balance.balance >= 1}});
    out.insert(QStringLiteral("filters"), filtersOf(s, labels, exporting_));
    const bool filtered = s.query.isFiltered();
    out.insert(QStringLiteral("empty"), s.page.items.isEmpty());
    out.insert(QStringLiteral("emptyText"),
               filtered ? QStringLiteral("هیچ تراکنشی با این فیلترها پیدا نشد. بازهٔ زمانی یا "
                                         "نوع تراکنش را تغییر دهید.")
                        : QStringLiteral("هنوز تراکنشی ندارید. با هر خرید، بخشی از مبلغ به "
                                         "کیف پول برمی‌گردد."));
    out.insert(QStringLiteral("emptyAction"), filtered ? QStringLiteral("حذف فیلترها") : QString());
    const auto& p = s.page;
    out.insert(
        QStringLiteral("pager"),
        QVariantMap{{QStringLiteral("shown"), p.lastPage > 1},
                    {QStringLiteral("text"), WalletDesktopCopy::pageOf(p.currentPage, p.lastPage)},
                    {QStringLiteral("page"), p.currentPage},
                    {QStringLiteral("canPrevious"), p.currentPage >= 2 && !s.isLoadingMore},
                    {QStringLiteral("canNext"), p.currentPage < p.lastPage && !s.isLoadingMore}});
    return out;
}

void WalletActions::retry() {
    if (const auto& ref = this->ref()) {
        core::runDetached(ref->read(walletProvider)->refresh(), "wallet refresh");
    }
}

void WalletActions::query(StatementQuery next) {
    if (const auto& ref = this->ref()) {
        core::runDetached(ref->read(walletProvider)->setQuery(std::move(next)), "wallet query");
    }
}

domain::StatementQuery WalletActions::currentQuery() const {
    const auto& r = ref();
    return r ? r->read(walletProvider)->state().query : StatementQuery{};
}

void WalletActions::setRange(const QDateTime& from, const QDateTime& to) {
    if (!from.isValid() || !to.isValid()) {
        return;
    }
    StatementQuery next = currentQuery().atPage(1);
    next.from = from;
    next.to = to;
    query(std::move(next));
}

void WalletActions::clearRange() {
    StatementQuery next = currentQuery().atPage(1);
    next.from.reset();
    next.to.reset();
    query(std::move(next));
}

JalaliRangePicker* WalletActions::rangePicker() {
    const StatementQuery q = currentQuery();
    std::optional<JalaliRange> initial;
    if (q.from && q.to) {
        initial = JalaliRange{*q.from, *q.to};
    }
    const auto& ref = this->ref();
    const QDateTime now = ref ? ref->read(statementClockProvider)() : QDateTime::currentDateTime();
    return new JalaliRangePicker(initial, now, this);
}

void WalletActions::toggleKind(const QString& wire) {
    const WalletKind kind = WalletKind::fromWire(wire);
    if (kind == WalletKind::unknown) {
        return;
    }
    StatementQuery next = currentQuery().atPage(1);
    if (!next.kinds.remove(kind)) {
        next.kinds.insert(kind);
    }
    query(std::move(next));
}

void WalletActions::setDirection(const QString& wire) {
    StatementQuery next = currentQuery().atPage(1);
    if (wire.isEmpty()) {
        next.direction.reset();
    } else {
        next.direction = TransactionDirection::fromWire(wire);
    }
    query(std::move(next));
}

void WalletActions::clearFilters() {
    query(StatementQuery{});
}

void WalletActions::showPage(int page) {
    query(currentQuery().atPage(page));
}

void WalletActions::exportStatement() {
    if (exporting_ || !ref()) {
        return;
    }
    core::runDetached(runExport(), "wallet export");
}

QCoro::Task<> WalletActions::runExport() {
    QPointer<WalletActions> self(this);
    const state::Ref ref = *this->ref();
    ui::SnackQueue* snack = ref.read(ui::snackQueueProvider);
    exporting_ = true;
    emit viewChanged();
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
            problem = movements.failure()->message();
        } else {
            const auto sink = ref.read(statementSinkProvider);
            auto saveTask = StatementCsv::save(*sink, movements.value(), labels,
                                               ref.read(statementClockProvider)());
            const QString path = co_await std::move(saveTask);
            if (!self) {
                co_return;
            }
            snack->announceSaved(savedReportText(), [sink, path] {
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
    if (!self) {
        co_return;
    }
    if (!problem.isEmpty()) {
        snack->announce(problem, QString());
    }
    exporting_ = false;
    emit viewChanged();
}

TopupDialogModel* WalletActions::topupDialog() {
    const auto& ref = this->ref();
    if (!ref) {
        return nullptr;
    }
    QPointer<WalletActions> self(this);
    return new TopupDialogModel(
        *ref,
        [self](const domain::TopupIntent& paid) {
            if (self) {
                self->topUp(paid.intent, paid.orderNumber);
            }
        },
        this);
}

WithdrawDialogModel* WalletActions::withdrawDialog() {
    const auto& ref = this->ref();
    return ref ? new WithdrawDialogModel(*ref, this) : nullptr;
}

void WalletActions::topUp(const domain::PaymentIntent& intent, const QString& reference) {
    go(core::ZuvoRoutes::payment(intent.paymentUuid),
       domain::PaymentHandoff{intent, reference, true});
}

const ui::PageType walletPage{"qrc:/qt/qml/Zuvo/Feature/Wallet/WalletDesktopScreen.qml",
                              &ui::makePage<WalletActions>};

} // namespace zuvo::feature::wallet
