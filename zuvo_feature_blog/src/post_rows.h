#pragma once

#include "zuvo_domain/src/blog/blog.h"
#include "zuvo_domain/src/meta/enum_labels.h"
#include "zuvo_feature_blog/src/article_toc.h"
#include "zuvo_feature_blog/src/blog_rows.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::blog {

struct PostState;

// What the post page shows of its post; the default is the first load.
class PostFace {
    Q_GADGET
    QML_VALUE_TYPE(postFace)
    ZUVO_ROW_FIELD(bool, loading) = true;
    ZUVO_ROW_FIELD(bool, failed) = false;
    ZUVO_ROW_FIELD(zuvo::ui::ZuvoFailure, failure);
    ZUVO_ROW_FIELD(bool, hasPost) = false;
    ZUVO_ROW_FIELD(bool, canComment) = false;
    ZUVO_ROW_FIELD(zuvo::feature::blog::PostCard, post);
    ZUVO_ROW_FIELD(QString, categoryTitle);

public:
    friend bool operator==(const PostFace&, const PostFace&) = default;
};

// The comments' heading and form, and the comment just sent while it waits for review
// (`pending`, then its author, body and note).
class PostComments {
    Q_GADGET
    QML_VALUE_TYPE(postComments)
    ZUVO_ROW_FIELD(QString, title);
    ZUVO_ROW_FIELD(bool, posting) = false;
    ZUVO_ROW_FIELD(QString, failureText);
    ZUVO_ROW_FIELD(bool, pending) = false;
    ZUVO_ROW_FIELD(QString, pendingAuthor);
    ZUVO_ROW_FIELD(QString, pendingBody);
    ZUVO_ROW_FIELD(QString, pendingNote);

public:
    friend bool operator==(const PostComments&, const PostComments&) = default;
};

// A comment, or a reply under one (then without replies); its replies are CommentEntry rows
// of a list the page keeps for the comment.
class CommentEntry {
    Q_GADGET
    ZUVO_ROW_FIELD(double, commentId) = 0;
    ZUVO_ROW_FIELD(QString, author);
    ZUVO_ROW_FIELD(QString, body);
    ZUVO_ROW_FIELD(QString, time);
    ZUVO_ROW_FIELD(zuvo::ui::GadgetListModelBase*, replies) = nullptr;

public:
    QString rowKey() const { return QString::number(qint64(commentId)); }
};

// One part of the article: from a heading (or the start) to the next; its blocks are
// ArticleBlockLine rows of a list the page keeps for the part.
class ArticleSectionLine {
    Q_GADGET
    ZUVO_ROW_FIELD(int, position) = 0;
    ZUVO_ROW_FIELD(bool, headed) = false;
    ZUVO_ROW_FIELD(QString, heading);
    ZUVO_ROW_FIELD(int, level) = 0;
    ZUVO_ROW_FIELD(zuvo::ui::GadgetListModelBase*, blocks) = nullptr;

public:
    QString rowKey() const { return QString::number(position); }
};

// A block of a part: kind "heading" (with its level), "paragraph", "image" (its text the
// alternative) or "code".
class ArticleBlockLine {
    Q_GADGET
    ZUVO_ROW_FIELD(int, position) = 0;
    ZUVO_ROW_FIELD(QString, kind);
    ZUVO_ROW_FIELD(QString, text);
    ZUVO_ROW_FIELD(int, level) = 0;

public:
    QString rowKey() const { return QString::number(position); }
};

// An entry of the table of contents: a headed part, by its place among them.
class ArticleHeadingLine {
    Q_GADGET
    ZUVO_ROW_FIELD(int, position) = 0;
    ZUVO_ROW_FIELD(QString, heading);
    ZUVO_ROW_FIELD(int, level) = 0;

public:
    QString rowKey() const { return QString::number(position); }
};

PostFace postFace(const PostState& state, const domain::EnumLabels& labels, bool signedIn);
PostComments postComments(const PostState& state);
// Up to three posts of the same category.
QList<PostCard> relatedCards(const PostState& state, const domain::EnumLabels& labels);
// A comment without its reply list, and its replies.
CommentEntry commentEntry(const domain::PostComment& comment);
QList<CommentEntry> replyEntries(const domain::PostComment& comment);
// The article's parts without their block lists, a part's blocks, and the headed parts.
QList<ArticleSectionLine> sectionLines(const QList<ArticleSection>& sections);
QList<ArticleBlockLine> blockLines(const ArticleSection& section);
QList<ArticleHeadingLine> headingLines(const QList<ArticleSection>& sections);

} // namespace zuvo::feature::blog
