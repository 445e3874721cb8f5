#pragma once

#include "zuvo_feature_blog/src/article_body.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zuvo::feature::blog {

// One part of a post: from a heading (or the text's start) to the next heading outside
// fenced code. Its text is its lines as written; a headed one begins with its heading line.
struct ArticleSection {
    QString text;
    std::optional<ArticleHeading> heading;
};

QList<ArticleSection> splitArticle(const QString& text);

// The index among the headed sections of the one being read: the last whose top (in scene
// coordinates; none for a section not laid out) is at or above `line`, the last of all at the
// end of the page, and -1 while the first is further down.
int activeSection(const QList<std::optional<double>>& headedTops, double line, bool atEnd);

// The reading-depth milestones (25, 50, 75, 100) reached at `offset` of `maxOffset`; none
// when the page fits.
QList<int> depthMilestones(double offset, double maxOffset);

// The same for the post page: `ArticleReader.activeSection(tops, line, atEnd)`.
class ArticleReaderQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ArticleReader)
    QML_SINGLETON

public:
    using QObject::QObject;

    // `tops` holds a top for each headed section, NaN for one not laid out.
    Q_INVOKABLE int activeSection(const QList<double>& tops, double line, bool atEnd) const;
    Q_INVOKABLE QList<int> milestones(double offset, double maxOffset) const {
        return depthMilestones(offset, maxOffset);
    }
};

} // namespace zuvo::feature::blog
