#pragma once

#include "zuvo_domain/src/catalog/catalog.h"
#include "zuvo_domain/src/meta/enum_labels.h"

#include <QColor>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace zuvo::feature::catalog {

// A tag's pill: the service's label (else the fallback), coloured by the code.
struct CourseTagLook {
    QString label;
    QColor foreground;
    QColor background;

    static CourseTagLook of(const QString& code, const domain::EnumLabels& labels);
};

// What a catalogue card shows of a course, ready for the view: id, slug, title, coverUrl,
// ratingLabel (empty without a rating), metaLine, price, fullPrice (-1 unless a higher
// compare-at price is set), tagLabel/tagForeground/tagBackground (empty label without a
// tag), levelLabel (empty without a label) and canAddToCart.
QVariantMap courseCardFace(const domain::CourseSummary& course, const domain::EnumLabels& labels);

} // namespace zuvo::feature::catalog
