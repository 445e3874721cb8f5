/*
 * Builds the shop's Persian labels from plain values: Fa formats the numbers and prices, and
 * optional state words go last, after a Persian comma.
 */
#include "zuvo_feature_parts/src/parts_copy.h"

#include "zuvo_core/src/fa.h"

#include <QStringList>

namespace zuvo::feature::parts {

using core::Fa;
using domain::PartSummary;

// The position is shown as given, so a zero-based index would read one too low.
QString PartsCopy::galleryPage(int position, int count) {
    return Fa::counted(position, QStringLiteral("تصویر")) + QStringLiteral(" از ") +
           Fa::number(count);
}

QString PartsCopy::filterOption(int count, bool selected, const QString& title) {
    QStringList parts{title, Fa::counted(count, QStringLiteral("مورد"))};
    if (selected) {
        parts.append(QStringLiteral("انتخاب‌شده"));
    }
    return parts.join(QStringLiteral("، "));
}

QString PartsCopy::tileLabel(const PartSummary& part) {
    QStringList parts{part.name, Fa::toman(part.price)};
    // The price stays in the label even when the part can't be bought.
    if (!part.isPurchasable) {
        parts.append(QStringLiteral("ناموجود"));
    }
    return parts.join(QStringLiteral("، "));
}

QString PartsCopy::filtersLabel(int count) {
    // Zero active filters leave the bare title, without a count.
    if (count == 0) {
        return QStringLiteral("فیلترها");
    }
    return QStringLiteral("فیلترها، ") + Fa::counted(count, QStringLiteral("فیلتر")) +
           QStringLiteral(" فعال");
}

QString PartsCopy::weightLabel(int grams) {
    if (grams < 1000) {
        return Fa::counted(grams, QStringLiteral("گرم"));
    }
    // Dividing by 1000.0 keeps the fraction: 1500 gives 1.5, where integer division would give 1.
    return Fa::decimal(grams / 1000.0) + QStringLiteral(" کیلوگرم");
}

} // namespace zuvo::feature::parts
