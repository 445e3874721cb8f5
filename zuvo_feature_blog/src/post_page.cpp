/*
 * Turns the state of one post's controller into the values and row lists that QML reads, and hands
 * the reader's actions back to that controller. A change of the post or of the labels runs show(),
 * which reads the whole state again, fills the lists, then replaces face_ and comments_ and emits
 * changed. The controller is looked up by the page's slug on each use and not kept as a member.
 * Where there is no ref, the steps that need it are skipped.
 */
#include "zuvo_feature_blog/src/post_page.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_feature_blog/src/blog_providers.h"
#include "zuvo_feature_blog/src/pages.h"
#include "zuvo_feature_blog/src/post_controller.h"
#include "zuvo_ui/src/snack_queue.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

namespace zuvo::feature::blog {

using core::ZuvoRoutes;

PostPage::PostPage(ui::PageHost& host)
    : ui::PageObject(host), related_(this), commentEntries_(this), sections_(this),
      headings_(this) {
    // Both subscriptions are made before the first show(), so show() reads a controller the page
    // is already watching.
    if (const auto& ref = this->ref()) {
        const auto changed = [this](const auto&) { show(); };
        watching_.push_back(ref->subscribe(postProvider(param("slug")), changed));
        watching_.push_back(ref->subscribe(blogLabelsProvider, changed));
    }
    show();
}

PostPage::~PostPage() = default;

void PostPage::show() {
    const auto& ref = this->ref();
    if (!ref) {
        return;
    }
    const PostState& s = ref->read(postProvider(param("slug")))->state();
    const domain::EnumLabels labels = ref->read(blogLabelsProvider);
    // Without a post the parts and headings stay as last shown; hasPost in the face tells the view
    // that there is none.
    if (s.post) {
        showArticle(s.articleText());
    }
    related_.set(relatedCards(s, labels));
    QList<CommentEntry> entries;
    for (const auto& top : s.comments.items) {
        // The reference points into the hash: operator[] adds a null entry for a new id, and the
        // assignment below stores the list there. A comment seen before gets the same list again
        // with new rows, so the pointer in its entry stays the same from one show() to the next.
        auto*& replies = replies_[top.id];
        if (!replies) {
            replies = new ui::GadgetListModel<CommentEntry>(this);
        }
        replies->set(replyEntries(top));
        CommentEntry entry = commentEntry(top);
        entry.replies = replies;
        entries.append(entry);
    }
    commentEntries_.set(std::move(entries));
    face_ = postFace(s, labels, signedIn());
    comments_ = postComments(s);
    emit changed();
}

void PostPage::showArticle(const QString& text) {
    // show() runs on each change, also while a comment is being sent, so an unchanged text is not
    // split again. An empty text still differs from the initial nullopt and is taken the first
    // time.
    if (article_ == text) {
        return;
    }
    article_ = text;
    const QList<ArticleSection> parts = splitArticle(text);
    QList<ArticleSectionLine> lines = sectionLines(parts);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        auto*& blocks = blocks_[int(i)];
        if (!blocks) {
            blocks = new ui::GadgetListModel<ArticleBlockLine>(this);
        }
        // sectionLines() makes one line per part in the same order, so i fits both lists.
        blocks->set(blockLines(parts[i]));
        lines[i].blocks = blocks;
    }
    sections_.set(std::move(lines));
    headings_.set(headingLines(parts));
}

void PostPage::openPost(const QString& slug) {
    if (!slug.isEmpty()) {
        push(ZuvoRoutes::post(slug));
    }
}

void PostPage::retry() {
    if (const auto& ref = this->ref()) {
        ref->read(postProvider(param("slug")))->retry();
    }
}

void PostPage::depth(int percent) {
    if (const auto& ref = this->ref()) {
        ref->read(postProvider(param("slug")))->reportDepth(percent);
    }
}

void PostPage::comment(const QString& body) {
    const auto& ref = this->ref();
    if (!ref) {
        return;
    }
    auto controller = ref->read(postProvider(param("slug")));
    // The coroutine takes everything as parameters, because captures would die with the lambda
    // object at the first suspension. The shared pointer keeps the controller alive until the
    // answer is in; the QPointer lets the page go earlier, and then no signal is emitted.
    core::runDetached(
        [](QPointer<PostPage> self, std::shared_ptr<PostController> controller,
           QString body) -> QCoro::Task<> {
            auto sending = controller->comment(std::move(body));
            const bool accepted = co_await std::move(sending);
            if (self) {
                emit self->commentDone(accepted);
            }
        }(QPointer<PostPage>(this), std::move(controller), body),
        "comment");
}

void PostPage::copyLink() {
    const auto& ref = this->ref();
    if (!ref) {
        return;
    }
    QGuiApplication::clipboard()->setText(
        ref->read(siteLinksProvider).url(ZuvoRoutes::post(param("slug"))));
    ref->read(ui::snackQueueProvider)->announce(QString(), QStringLiteral("لینک مطلب کپی شد"));
}

void PostPage::watchVideo() {
    const auto& ref = this->ref();
    if (!ref) {
        return;
    }
    const auto& post = ref->read(postProvider(param("slug")))->state().post;
    if (post && post->hasVideo()) {
        openExternal(*post->videoUrl);
    }
}

const ui::PageType postPage{"qrc:/qt/qml/Zuvo/Feature/Blog/PostDesktopScreen.qml",
                            &ui::makePage<PostPage>};

} // namespace zuvo::feature::blog
