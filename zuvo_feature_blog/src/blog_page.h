#pragma once

#include "zuvo_core/src/routes.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/page_host.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace zuvo::feature::blog {

// Where a copied post link points: the public site.
inline const auto siteLinksProvider =
    state::Provider<core::ZuvoDeepLink>::withDefault("blogSiteLinksProvider");

// /blog: the post list, its aside and the newsletter, as one map for the view.
class BlogActions : public zuvo::ui::PageActions {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    // loading, loadingMore, failed, failure, empty, featured (a card or null), grid (cards),
    // hasMore, popular, recent, newsletter {submitting, accepted, error}.
    Q_PROPERTY(QVariantMap view READ view NOTIFY viewChanged)
public:
    BlogActions(ui::PageHost& host);

    QVariantMap view() const;

    Q_INVOKABLE void openPost(const QString& slug);
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void subscribe(const QString& email);

signals:
    void viewChanged();

private:
    std::vector<state::Subscription> watching_;
};

// /blog/:slug: one post; the page keeps the post's controller while it is open.
class PostActions : public zuvo::ui::PageActions {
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
