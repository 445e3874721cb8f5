#pragma once

#include <QDateTime>
#include <QString>

namespace zuvo::feature::wallet {

// Texts shared by the wallet screen and the withdrawal dialog.
struct WalletCopy {
    // "… تومان در انتظار انتقال"
    static QString held(qint64 amount);
    // "قابل انتقال: … تومان"
    static QString withdrawable(qint64 amount);
    // "بیشتر از موجودی شماست. حداکثر … تومان."
    static QString overBalance(qint64 amount);
};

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

} // namespace zuvo::feature::wallet
