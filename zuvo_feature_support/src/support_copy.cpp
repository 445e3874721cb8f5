/*
 * Builds the short Persian texts for tickets and attachments from their arguments alone, keeping
 * no state.
 */
#include "zuvo_feature_support/src/support_copy.h"

#include "zuvo_core/src/fa.h"

namespace zuvo::feature::support {

QString SupportCopy::orderDraft(const QString& orderNumber) {
    return QStringLiteral("دربارهٔ سفارش #") + orderNumber + QStringLiteral(":\n");
}

QString SupportCopy::removeAttachment(const QString& fileName) {
    return QStringLiteral("حذف پیوست ") + fileName;
}

QString SupportCopy::fileSize(qint64 bytes) {
    constexpr qint64 mebibyte = 1048576;
    // One byte below the boundary still reads as 1024 kilobytes: (1048575 + 512) / 1024 is 1024 in
    // whole numbers.
    if (bytes < mebibyte) {
        // Halves away from zero.
        const qint64 kib = (bytes + (bytes >= 0 ? 512 : -512)) / 1024;
        return core::Fa::number(kib) + QStringLiteral(" کیلوبایت");
    }
    // 1572864 bytes give 1.5, always with one decimal.
    return core::PersianDigits::fa(QString::number(double(bytes) / mebibyte, 'f', 1)) +
           QStringLiteral(" مگابایت");
}

} // namespace zuvo::feature::support
