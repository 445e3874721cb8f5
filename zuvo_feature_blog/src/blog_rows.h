#pragma once

#include "zuvo_domain/src/blog/blog.h"
#include "zuvo_domain/src/meta/enum_labels.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::blog {

struct BlogState;
struct NewsletterState;

// A post as its cards show it: the grid's, the featured one and the related ones.
class PostCard {
    Q_GADGET
    QML_VALUE_TYPE(postCard)
    ZUVO_ROW_FIELD(QString, slug);
    ZUVO_ROW_FIELD(QString, title);
    ZUVO_ROW_FIELD(QString, excerpt);
    ZUVO_ROW_FIELD(QString, cover);
    ZUVO_ROW_FIELD(bool, hasVideo) = false;
    ZUVO_ROW_FIELD(QString, kindLabel);
    ZUVO_ROW_FIELD(QString, tint);
    ZUVO_ROW_FIELD(QString, author);
    ZUVO_ROW_FIELD(QString, meta);

public:
    QString rowKey() const { return slug; }
    friend bool operator==(const PostCard&, const PostCard&) = default;
};

// One of the most-read posts, ranked from one.
class PopularLine {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, slug);
    ZUVO_ROW_FIELD(QString, title);
    ZUVO_ROW_FIELD(int, rank) = 0;

public:
    QString rowKey() const { return slug; }
};

// A comment of the blog's latest ones; `slug` is empty for one without its post.
class RecentCommentLine {
    Q_GADGET
    ZUVO_ROW_FIELD(double, commentId) = 0;
    ZUVO_ROW_FIELD(QString, author);
    ZUVO_ROW_FIELD(QString, body);
    ZUVO_ROW_FIELD(QString, slug);

public:
    QString rowKey() const { return QString::number(qint64(commentId)); }
};

// The post list's state as the page shows it; the default is the first load.
class BlogStatus {
    Q_GADGET
    QML_VALUE_TYPE(blogStatus)
    ZUVO_ROW_FIELD(bool, loading) = true;
    ZUVO_ROW_FIELD(bool, loadingMore) = false;
    // Nothing to show and a failure to say so.
    ZUVO_ROW_FIELD(bool, failed) = false;
    ZUVO_ROW_FIELD(zuvo::ui::ZuvoFailure, failure);
    ZUVO_ROW_FIELD(bool, empty) = false;
    ZUVO_ROW_FIELD(bool, hasMore) = false;
    // The first post is featured: `featured` shows it above the grid.
    ZUVO_ROW_FIELD(bool, hasFeatured) = false;
    ZUVO_ROW_FIELD(zuvo::feature::blog::PostCard, featured);

public:
    friend bool operator==(const BlogStatus&, const BlogStatus&) = default;
};

// The newsletter form: the service's sentence once accepted, else the error line.
class NewsletterForm {
    Q_GADGET
    QML_VALUE_TYPE(newsletterForm)
    ZUVO_ROW_FIELD(bool, submitting) = false;
    ZUVO_ROW_FIELD(QString, accepted);
    ZUVO_ROW_FIELD(QString, error);

public:
    friend bool operator==(const NewsletterForm&, const NewsletterForm&) = default;
};

PostCard postCard(const domain::BlogPost& post, const domain::EnumLabels& labels);
// The grid's cards of the list's `posts`: all but a featured first one.
QList<PostCard> gridCards(const QList<domain::BlogPost>& posts, const domain::EnumLabels& labels);
BlogStatus blogStatus(const BlogState& state, const domain::EnumLabels& labels);
QList<PopularLine> popularLines(const BlogState& state);
QList<RecentCommentLine> recentCommentLines(const BlogState& state);
// A refused address says what is wrong with it.
NewsletterForm newsletterForm(const NewsletterState& state);

} // namespace zuvo::feature::blog
