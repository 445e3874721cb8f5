#pragma once

#include "zuvo_domain/src/catalog/catalog.h"
#include "zuvo_domain/src/meta/enum_labels.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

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
    Q_PROPERTY(double id MEMBER id)
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString coverUrl MEMBER coverUrl)
    Q_PROPERTY(QString ratingLabel MEMBER ratingLabel)
    Q_PROPERTY(QString metaLine MEMBER metaLine)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(double fullPrice MEMBER fullPrice)
    Q_PROPERTY(QString levelLabel MEMBER levelLabel)
    Q_PROPERTY(bool canAddToCart MEMBER canAddToCart)
    Q_PROPERTY(QString tagLabel MEMBER tagLabel)
    Q_PROPERTY(QColor tagForeground MEMBER tagForeground)
    Q_PROPERTY(QColor tagBackground MEMBER tagBackground)
public:
    double id = 0;
    QString slug;
    QString title;
    QString coverUrl;
    QString ratingLabel;
    QString metaLine;
    double price = 0;
    double fullPrice = -1;
    QString levelLabel;
    bool canAddToCart = false;
    QString tagLabel;
    QColor tagForeground;
    QColor tagBackground;

    static CourseCard of(const domain::CourseSummary& course, const domain::EnumLabels& labels);
    friend bool operator==(const CourseCard&, const CourseCard&) = default;
};

// A row of the catalogue's list: one card.
class CourseCardRow {
    Q_GADGET
    Q_PROPERTY(zuvo::feature::catalog::CourseCard face MEMBER face)
public:
    CourseCard face;
};

// A category pill of the catalogue.
class CourseCategoryPill {
    Q_GADGET
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(QString title MEMBER title)
public:
    QString slug;
    QString title;
};

} // namespace zuvo::feature::catalog
