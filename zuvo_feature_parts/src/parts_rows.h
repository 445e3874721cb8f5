#pragma once

#include <QObject>
#include <QString>

namespace zuvo::feature::parts {

// A row of the filter column: a category, a sub-category or a brand.
class PartFacetOption {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(bool selected MEMBER selected)
    // The row's accessible label.
    Q_PROPERTY(QString semantic MEMBER semantic)
    // A category with sub-categories (they show while it is selected).
    Q_PROPERTY(bool hasChildren MEMBER hasChildren)
public:
    QString key;
    QString title;
    int count = 0;
    bool selected = false;
    QString semantic;
    bool hasChildren = false;
};

// An active filter's removable chip.
class PartFilterChip {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString semantic MEMBER semantic)
public:
    QString label;
    QString semantic;
};

// A sort pill, or a line of the technical details: a key and its text.
class PartKeyedText {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString value MEMBER value)
public:
    QString key;
    QString value;
};

// A course the part page links to.
class PartCourseLink {
    Q_GADGET
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(QString title MEMBER title)
    // "required", "kit" or "".
    Q_PROPERTY(QString badge MEMBER badge)
public:
    QString slug;
    QString title;
    QString badge;
};

} // namespace zuvo::feature::parts
