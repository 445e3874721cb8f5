#pragma once

#include "zuvo_domain/src/catalog/catalog.h"
#include "zuvo_domain/src/meta/enum_labels.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::catalog {

// A tag's pill: the service's label (else the fallback), coloured by the code.
struct CourseTagLook {
    QString label;
    QColor foreground;
    QColor background;

    static CourseTagLook of(const QString& code, const domain::EnumLabels& labels);
};

// What a catalogue card shows of a course, ready for the view: ratingLabel is empty without a
// rating, fullPrice -1 unless a higher compare-at price is set, tagLabel empty without a tag,
// levelLabel empty without a label. Ids and prices are numbers as QML has them.
class CourseCard {
    Q_GADGET
    QML_VALUE_TYPE(courseCard)
    ZUVO_ROW_FIELD(double, id) = 0;
    ZUVO_ROW_FIELD(QString, slug);
    ZUVO_ROW_FIELD(QString, title);
    ZUVO_ROW_FIELD(QString, coverUrl);
    ZUVO_ROW_FIELD(QString, ratingLabel);
    ZUVO_ROW_FIELD(QString, metaLine);
    ZUVO_ROW_FIELD(double, price) = 0;
    ZUVO_ROW_FIELD(double, fullPrice) = -1;
    ZUVO_ROW_FIELD(QString, levelLabel);
    ZUVO_ROW_FIELD(bool, canAddToCart) = false;
    ZUVO_ROW_FIELD(QString, tagLabel);
    ZUVO_ROW_FIELD(QColor, tagForeground);
    ZUVO_ROW_FIELD(QColor, tagBackground);

public:
    static CourseCard of(const domain::CourseSummary& course, const domain::EnumLabels& labels);
    friend bool operator==(const CourseCard&, const CourseCard&) = default;
};

// A row of the catalogue's list: one card.
class CourseCardRow {
    Q_GADGET
    ZUVO_ROW_FIELD(zuvo::feature::catalog::CourseCard, face);

public:
    QString rowKey() const { return QString::number(qint64(face.id)); }
};

// A category pill of the catalogue.
class CourseCategoryPill {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, slug);
    ZUVO_ROW_FIELD(QString, title);

public:
    QString rowKey() const { return slug; }
};

// The cards of the loaded courses, in list order.
QList<CourseCardRow> courseCardRows(const QList<domain::CourseSummary>& courses,
                                    const domain::EnumLabels& labels);
// The pills of the categories, in the service's order.
QList<CourseCategoryPill> categoryPills(const QList<domain::CourseCategory>& categories);

} // namespace zuvo::feature::catalog
