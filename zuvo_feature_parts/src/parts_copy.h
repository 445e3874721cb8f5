#pragma once

#include "zuvo_domain/src/parts/parts.h"

#include <QString>

namespace zuvo::feature::parts {

// The Persian texts the grid tile and the part page share.
class PartsCopy {
public:
    // «۳ تصویر از ۱۲».
    static QString galleryPage(int position, int count);
    // Accessible label of a facet row.
    static QString filterOption(int count, bool selected, const QString& title);
    // Accessible label of a grid tile.
    static QString tileLabel(const domain::PartSummary& part);
    static QString filtersLabel(int count);
    // Grams below 1000, else kilograms.
    static QString weightLabel(int grams);
    // The notices of an accepted add and restock request.
    static QString addedToCart() { return QStringLiteral("به سبد اضافه شد"); }
    static QString restockRequested() { return QStringLiteral("درخواست شما ثبت شد"); }
};

} // namespace zuvo::feature::parts
