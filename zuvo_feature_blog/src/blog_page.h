#pragma once

#include "zuvo_core/src/routes.h"
#include "zuvo_domain/src/blog/blog.h"
#include "zuvo_domain/src/meta/enum_labels.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/page_host.h"

#include <QAbstractItemModel>
#include <QVariantMap>
#include <QtQml/qqml.h>
#include <vector>

namespace zuvo::feature::blog {

// Where a copied post link points: the public site.
inline const auto siteLinksProvider =
    state::Provider<core::ZuvoDeepLink>::withDefault("blogSiteLinksProvider");

// A post of the list's grid.
struct PostCardRow {
    Q_GADGET
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString cover MEMBER cover)
    Q_PROPERTY(bool hasVideo MEMBER hasVideo)
    Q_PROPERTY(QString kindLabel MEMBER kindLabel)
    Q_PROPERTY(QString tint MEMBER tint)
    Q_PROPERTY(QString meta MEMBER meta)
public:
    QString slug;
    QString title;
    QString cover;
    bool hasVideo = false;
    QString kindLabel;
    QString tint;
    QString meta;
};

// The grid's posts, by slug: a further page adds its cards below the ones shown.
class PostCardRows : public ui::GadgetListModel<PostCardRow> {
public:
    explicit PostCardRows(QObject* parent = nullptr);
};

// /blog: the post list, its aside and the newsletter, as one map for the view.
class BlogActions : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    // loading, loadingMore, failed, failure, empty, featured (a card or null), hasMore,
    // popular, recent, newsletter {submitting, accepted, error}.
    Q_PROPERTY(QVariantMap view READ view NOTIFY viewChanged)
    // The cards after the featured one.
    Q_PROPERTY(QAbstractItemModel* grid READ grid CONSTANT)
public:
    BlogActions(ui::PageHost& host);

    QVariantMap view() const;
    QAbstractItemModel* grid() { return &grid_; }

    Q_INVOKABLE void openPost(const QString& slug);
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void subscribe(const QString& email);

signals:
    void viewChanged();

private:
    void syncGrid();

    PostCardRows grid_;
    std::vector<state::Subscription> watching_;
};

// The grid's cards of the list's `posts`: all but a featured first one.
QList<PostCardRow> gridCards(const QList<domain::BlogPost>& posts,
                             const domain::EnumLabels& labels);

// /blog/:slug: one post; the page keeps the post's controller while it is open.
class PostActions : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    // loading, failed, failure, hasPost, title, cover, hasVideo, author, meta, article,
    // categoryTitle, related (cards), comments {title, items, pending, posting, failureText},
    // canComment.
    Q_PROPERTY(QVariantMap view READ view NOTIFY viewChanged)
public:
    PostActions(ui::PageHost& host);

    QVariantMap view() const;

    Q_INVOKABLE void back() { backTo(QStringLiteral("/blog")); }
    Q_INVOKABLE void openPost(const QString& slug);
    Q_INVOKABLE void retry();
    Q_INVOKABLE void depth(int percent);
    // Sends a comment; `commentDone` tells whether the service took it.
    Q_INVOKABLE void comment(const QString& body);
    Q_INVOKABLE void copyLink();
    Q_INVOKABLE void watchVideo();

signals:
    void viewChanged();
    void commentDone(bool accepted);

private:
    std::vector<state::Subscription> watching_;
};

} // namespace zuvo::feature::blog
