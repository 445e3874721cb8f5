/*
 * Maps the wallet state and the label table to the plain values the wallet page shows. The
 * functions work from their arguments alone, and those that take a state ask shown() first or
 * midway: while the page loads or has failed they return a default face or an empty list, and
 * walletStatus() carries the reason. Amounts, dates and captions are turned into text here, so the
 * screen receives finished strings.
 */
#include "zuvo_feature_wallet/src/wallet_rows.h"

#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/fa_date.h"
#include "zuvo_feature_wallet/src/wallet_controller.h"
#include "zuvo_feature_wallet/src/wallet_copy.h"

namespace zuvo::feature::wallet {

using core::Fa;
using core::FaDate;
using domain::StatementQuery;
using domain::TransactionDirection;
using domain::WalletKind;

namespace {

// The group names have to match the label table. A group that is missing there gives an empty menu
// or empty cells, not an error.
const QString kindGroup = QStringLiteral("wallet_transaction_kind");
const QString directionGroup = QStringLiteral("transaction_direction");

// The page is on screen: loaded, without a failure.
bool shown(const WalletState& s) {
    // isLoadingMore is left out on purpose of this test: the current page stays on screen while
    // another one is fetched.
    return !s.isLoading && !s.failure;
}

} // namespace

WalletStatus walletStatus(const WalletState& s) {
    WalletStatus status;
    // An expired session is kept apart from other failures, so signedOut and failed are never both
    // true.
    const bool signedOut = s.failure && s.failure->is<core::SessionExpired>();
    status.loading = s.isLoading;
    status.signedOut = signedOut;
    status.failed = s.failure != nullptr && !signedOut;
    status.failure = ui::ZuvoFailure(s.failure);
    if (!shown(s)) {
        return status;
    }
    const bool filtered = s.query.isFiltered();
    status.empty = s.page.items.isEmpty();
    // The text is set even when there are movements; only `empty` says whether it applies.
    status.emptyText = filtered
                           ? QStringLiteral("هیچ تراکنشی با این فیلترها پیدا نشد. بازهٔ زمانی یا "
                                            "نوع تراکنش را تغییر دهید.")
                           : QStringLiteral("هنوز تراکنشی ندارید. با هر خرید، بخشی از مبلغ به "
                                            "کیف پول برمی‌گردد.");
    status.emptyAction = filtered ? QStringLiteral("حذف فیلترها") : QString();
    return status;
}

WalletBalanceFace balanceFace(const WalletState& s) {
    WalletBalanceFace face;
    if (!shown(s)) {
        return face;
    }
    // A double holds whole amounts exactly up to 2 to the power of 53.
    face.available = double(s.balance.balance);
    face.heldText = s.balance.held > 0 ? WalletCopy::held(s.balance.held) : QString();
    // Held money does not count: a balance of 0 with 250,000 held cannot be withdrawn.
    face.canWithdraw = s.balance.balance >= 1;
    return face;
}

StatementFilterBar filterBar(const WalletState& s, const domain::EnumLabels& labels,
                             bool exporting) {
    StatementFilterBar bar;
    if (!shown(s)) {
        return bar;
    }
    const StatementQuery& q = s.query;
    bar.rangeSet = q.from && q.to;
    if (bar.rangeSet) {
        bar.from = *q.from;
        bar.to = *q.to;
    }
    bar.rangeText =
        bar.rangeSet ? StatementFilterCopy::range(*q.from, *q.to) : QStringLiteral("بازهٔ زمانی");
    bar.kindsActive = q.kinds.size() > 0;
    bar.kindText = bar.kindsActive ? StatementFilterCopy::kindCount(int(q.kinds.size()))
                                   : QStringLiteral("نوع تراکنش");
    // Both labels are needed. With only one of them the direction choice stays hidden, as a lone
    // option would have no caption for its opposite.
    const auto in = labels.label(directionGroup, QStringLiteral("in"));
    const auto out = labels.label(directionGroup, QStringLiteral("out"));
    if (in && out) {
        bar.hasDirections = true;
        bar.allLabel = QStringLiteral("همه");
        bar.inLabel = *in;
        bar.outLabel = *out;
    }
    if (q.direction) {
        bar.direction = q.direction->wire();
    }
    // The chosen kinds count as one filter together: a range, two kinds and a direction make 3.
    bar.active = q.activeFilterCount();
    bar.clearText = StatementFilterCopy::clear(bar.active);
    // The total covers the whole statement, not this page: six rows on the first of three pages
    // can read 60.
    bar.status = s.isLoadingMore ? QStringLiteral("در حال به‌روزرسانی…")
                                 : StatementFilterCopy::matched(s.page.total, bar.active > 0);
    bar.busy = s.isLoadingMore;
    bar.exporting = exporting;
    bar.exportAllowed = !s.page.items.isEmpty();
    return bar;
}

QList<KindChoice> kindChoices(const WalletState& s, const domain::EnumLabels& labels) {
    QList<KindChoice> choices;
    if (!shown(s)) {
        return choices;
    }
    for (const auto& entry : labels.entries(kindGroup)) {
        const WalletKind kind = WalletKind::fromWire(entry.key);
        // A kind the program cannot parse would give a menu row that toggleKind() ignores.
        if (kind == WalletKind::unknown) {
            continue;
        }
        KindChoice choice;
        choice.kind = entry.key;
        choice.label = entry.label;
        choice.selected = s.query.kinds.contains(kind);
        choices.append(choice);
    }
    return choices;
}

StatementPagerFace pagerFace(const WalletState& s) {
    StatementPagerFace face;
    if (!shown(s)) {
        return face;
    }
    const auto& p = s.page;
    face.shown = p.lastPage > 1;
    face.text = WalletDesktopCopy::pageOf(p.currentPage, p.lastPage);
    face.page = p.currentPage;
    // Page 1 of 3 allows only next, page 3 only previous. Both rest while a page is being fetched.
    face.canPrevious = p.currentPage >= 2 && !s.isLoadingMore;
    face.canNext = p.currentPage < p.lastPage && !s.isLoadingMore;
    return face;
}

TransactionRow transactionRow(const domain::WalletMovement& m, const domain::EnumLabels& labels) {
    TransactionRow row;
    row.credit = m.direction == TransactionDirection::credit;
    row.icon = row.credit ? QStringLiteral("arrow_upward") : QStringLiteral("arrow_downward");
    // Has to follow the direction's icon, which it replaces.
    if (m.kind == WalletKind::refund) {
        row.icon = QStringLiteral("replay");
    }
    row.date = FaDate::full(m.at);
    row.description = m.description;
    row.kind = labels.label(kindGroup, m.kind.wire()).value_or(QString());
    // The movement's amount carries no sign, so a debit of 125000 is negated before formatting.
    row.amount = row.credit ? QStringLiteral("+") + Fa::number(m.amount) : Fa::number(-m.amount);
    row.balance = Fa::number(m.balanceAfter);
    // A debit of 125000 that leaves 1250000 ends in "/0/125000/1250000". The slashes keep
    // neighbouring numbers apart: 1 and 25 would otherwise read like 12 and 5.
    row.key = QStringLiteral("%1/%2/%3/%4")
                  .arg(m.at.toMSecsSinceEpoch())
                  .arg(row.credit ? 1 : 0)
                  .arg(m.amount)
                  .arg(m.balanceAfter);
    return row;
}

QList<TransactionRow> transactionRows(const WalletState& s, const domain::EnumLabels& labels) {
    QList<TransactionRow> rows;
    if (shown(s)) {
        for (const auto& m : s.page.items) {
            rows.append(transactionRow(m, labels));
        }
    }
    return rows;
}

} // namespace zuvo::feature::wallet
