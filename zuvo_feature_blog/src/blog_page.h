#pragma once

#include "zuvo_feature_blog/src/blog_rows.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace zuvo::feature::blog {

// "/blog": the page object of BlogDesktopScreen over the post list, its aside and the
// newsletter.
class BlogPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::blog::BlogStatus status READ status NOTIFY changed)
    Q_PROPERTY(zuvo::feature::blog::NewsletterForm newsletter READ newsletter NOTIFY changed)
    // The cards after the featured one (PostCard rows); a further page adds its cards below.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* grid READ grid CONSTANT)
    // PopularLine and RecentCommentLine rows.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* popular READ popular CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* recent READ recent CONSTANT)

public:
    explicit BlogPage(ui::PageHost& host);

    BlogStatus status() const { return status_; }
    NewsletterForm newsletter() const { return newsletter_; }
    ui::GadgetListModelBase* grid() { return &grid_; }
    ui::GadgetListModelBase* popular() { return &popular_; }
    ui::GadgetListModelBase* recent() { return &recent_; }

    Q_INVOKABLE void openPost(const QString& slug);
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void subscribe(const QString& email);

signals:
    void changed();

private:
    // The lists first, then the status: a view hears of a change with its rows in place.
    void show();

    BlogStatus status_;
    NewsletterForm newsletter_;
    ui::GadgetListModel<PostCard> grid_;
    ui::GadgetListModel<PopularLine> popular_;
    ui::GadgetListModel<RecentCommentLine> recent_;
    std::vector<state::Subscription> watching_;
};

} // namespace zuvo::feature::blog
