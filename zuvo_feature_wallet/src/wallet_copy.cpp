/*
 * Builds the wallet's Persian texts by joining fixed phrases with amounts, numbers and dates that
 * core's Fa and FaDate format. The functions keep no state, and each result depends on its
 * arguments alone.
 */
#include "zuvo_feature_wallet/src/wallet_copy.h"

#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/fa_date.h"

namespace zuvo::feature::wallet {

using core::Fa;
using core::FaDate;

QString WalletCopy::held(qint64 amount) {
    return Fa::toman(amount) + QStringLiteral(" در انتظار انتقال");
}

QString WalletCopy::withdrawable(qint64 amount) {
    return QStringLiteral("قابل انتقال: ") + Fa::toman(amount);
}

QString WalletCopy::overBalance(qint64 amount) {
    return QStringLiteral("بیشتر از موجودی شماست. حداکثر ") + Fa::toman(amount) +
           QStringLiteral(".");
}

QString WalletDesktopCopy::pageOf(int current, int last) {
    return QStringLiteral("صفحهٔ ") + Fa::digits(current) + QStringLiteral(" از ") +
           Fa::digits(last);
}

// The dates appear in the order given; nothing here compares or swaps them, so the caller passes
// the earlier one first.
QString StatementFilterCopy::range(const QDateTime& from, const QDateTime& to) {
    return FaDate::full(from) + QStringLiteral(" — ") + FaDate::full(to);
}

QString StatementFilterCopy::kindCount(int n) {
    return QStringLiteral("نوع تراکنش (") + Fa::digits(n) + QStringLiteral(")");
}

QString StatementFilterCopy::clear(int n) {
    return QStringLiteral("حذف فیلترها (") + Fa::digits(n) + QStringLiteral(")");
}

// The suffix brings its own leading space, so the unfiltered text does not end in one.
QString StatementFilterCopy::matched(int n, bool filtered) {
    return Fa::counted(n, QStringLiteral("تراکنش")) +
           (filtered ? QStringLiteral(" مطابق فیلترها") : QString());
}

} // namespace zuvo::feature::wallet
