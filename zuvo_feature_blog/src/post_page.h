#pragma once

#include "zuvo_feature_blog/src/post_rows.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/page_host.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace zuvo::feature::blog {

// "/blog/:slug": the page object of PostDesktopScreen over one post; the slug is the page's
// `slug` parameter and the post's controller lives while the page does.
class PostPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::blog::PostFace face READ face NOTIFY changed)
    Q_PROPERTY(zuvo::feature::blog::PostComments comments READ comments NOTIFY changed)
    // PostCard, CommentEntry, ArticleSectionLine and ArticleHeadingLine rows.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* related READ related CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* commentEntries READ commentEntries CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* sections READ sections CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* headings READ headings CONSTANT)

public:
    explicit PostPage(ui::PageHost& host);
    ~PostPage() override;

    PostFace face() const { return face_; }
    PostComments comments() const { return comments_; }
    ui::GadgetListModelBase* related() { return &related_; }
    ui::GadgetListModelBase* commentEntries() { return &commentEntries_; }
    ui::GadgetListModelBase* sections() { return &sections_; }
    ui::GadgetListModelBase* headings() { return &headings_; }

    Q_INVOKABLE void back() { backTo(QStringLiteral("/blog")); }
    Q_INVOKABLE void openPost(const QString& slug);
    Q_INVOKABLE void retry();
    Q_INVOKABLE void depth(int percent);
    // Sends a comment; `commentDone` tells whether the service took it.
    Q_INVOKABLE void comment(const QString& body);
    Q_INVOKABLE void copyLink();
    Q_INVOKABLE void watchVideo();

signals:
    void changed();
    void commentDone(bool accepted);

private:
    // The lists first, then the faces: a view hears of a change with its rows in place.
    void show();
    void showArticle(const QString& text);

    PostFace face_;
    PostComments comments_;
    ui::GadgetListModel<PostCard> related_;
    ui::GadgetListModel<CommentEntry> commentEntries_;
    ui::GadgetListModel<ArticleSectionLine> sections_;
    ui::GadgetListModel<ArticleHeadingLine> headings_;
    // The replies of each comment by its id, the blocks of each part by its position.
    QHash<qint64, ui::GadgetListModel<CommentEntry>*> replies_;
    QHash<int, ui::GadgetListModel<ArticleBlockLine>*> blocks_;
    // The text the parts were cut from; none before the post is shown.
    std::optional<QString> article_;
    std::vector<state::Subscription> watching_;
};

} // namespace zuvo::feature::blog
