#include "zuvo_feature_blog/src/blog_page.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/fa_date.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_feature_blog/src/blog_providers.h"
#include "zuvo_feature_blog/src/pages.h"
#include "zuvo_ui/src/snack_queue.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

namespace zuvo::feature::blog {

using core::ZuvoRoutes;

namespace {

QString initialOf(const QString& name) {
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? QString() : trimmed.left(1);
}

// A post as its cards show it; `labels` names its kind.
QVariantMap card(const domain::BlogPost& post, const domain::EnumLabels& labels) {
    const auto kind = labels.label(QStringLiteral("post_type"), post.kind.wire());
    const QString author = post.authorName.value_or(QString());
    return {{QStringLiteral("slug"), post.slug},
            {QStringLiteral("title"), post.title},
            {QStringLiteral("excerpt"), post.excerpt},
            {QStringLiteral("cover"), post.coverUrl.value_or(QString())},
            {QStringLiteral("hasVideo"), post.hasVideo()},
            {QStringLiteral("kindLabel"), kind.value_or(QString())},
            {QStringLiteral("tint"), post.tint},
            {QStringLiteral("author"), author},
            {QStringLiteral("initial"), initialOf(author)},
            {QStringLiteral("meta"), BlogCopy::meta(post.publishedAt, post.readingMinutes)}};
}

PostCardRow cardRow(const domain::BlogPost& post, const domain::EnumLabels& labels) {
    return {post.slug,
            post.title,
            post.coverUrl.value_or(QString()),
            post.hasVideo(),
            labels.label(QStringLiteral("post_type"), post.kind.wire()).value_or(QString()),
            post.tint,
            BlogCopy::meta(post.publishedAt, post.readingMinutes)};
}

QVariantMap entryOf(const domain::PostComment& comment) {
    return {{QStringLiteral("id"), comment.id},
            {QStringLiteral("author"), comment.authorName.value_or(QString())},
            {QStringLiteral("body"), comment.body},
            {QStringLiteral("time"), core::FaDate::relative(comment.createdAt)}};
}

QVariant failureOf(const core::FailurePtr& failure) {
    return QVariant::fromValue(ui::ZuvoFailure(failure));
}

// The newsletter's error line: a refused address says what is wrong with it.
QString newsletterError(const core::FailurePtr& failure) {
    if (!failure) {
        return {};
    }
    if (const auto* invalid = failure->as<core::ValidationFailure>()) {
        if (auto field = invalid->forField(QStringLiteral("email"))) {
            return *field;
        }
        const QString own = failure->message();
        return own.isEmpty() ? QStringLiteral("اطلاعات وارد شده را بررسی کنید") : own;
    }
    return failure->message();
}

} // namespace

// ---- list --------------------------------------------------------------------------------

PostCardRows::PostCardRows(QObject* parent)
    : ui::GadgetListModel<PostCardRow>([](const PostCardRow& r) { return r.slug; }, parent) {}

QList<PostCardRow> gridCards(const QList<domain::BlogPost>& posts,
                             const domain::EnumLabels& labels) {
    const bool hasFeatured = !posts.isEmpty() && posts.first().isFeatured;
    QList<PostCardRow> cards;
    for (qsizetype i = hasFeatured ? 1 : 0; i < posts.size(); ++i) {
        cards.append(cardRow(posts[i], labels));
    }
    return cards;
}

BlogActions::BlogActions(ui::PageHost& host) : ui::PageObject(host), grid_(this) {
    // The cards follow before anything else hears of a change.
    connect(this, &BlogActions::viewChanged, this, &BlogActions::syncGrid);
    syncGrid();
    if (const auto& ref = this->ref()) {
        const auto changed = [this](const auto&) { emit viewChanged(); };
        watching_.push_back(ref->subscribe(blogProvider, changed));
        watching_.push_back(ref->subscribe(newsletterProvider, changed));
        watching_.push_back(ref->subscribe(blogLabelsProvider, changed));
    }
}

QVariantMap BlogActions::view() const {
    const auto& ref = this->ref();
    if (!ref) {
        return {{QStringLiteral("loading"), true}};
    }
    const BlogState& s = ref->read(blogProvider)->state();
    const NewsletterState& n = ref->read(newsletterProvider)->state();
    const domain::EnumLabels labels = ref->read(blogLabelsProvider);

    const auto& posts = s.page.items;
    const bool hasFeatured = !posts.isEmpty() && posts.first().isFeatured;
    QVariantList popular;
    for (qsizetype i = 0; i < s.popular.size(); ++i) {
        popular.append(QVariantMap{{QStringLiteral("slug"), s.popular[i].slug},
                                   {QStringLiteral("title"), s.popular[i].title},
                                   {QStringLiteral("rank"), int(i + 1)}});
    }
    QVariantList recent;
    for (const auto& r : s.recentComments) {
        QVariantMap row = entryOf(r.comment);
        row.insert(QStringLiteral("slug"), r.postSlug.value_or(QString()));
        recent.append(row);
    }
    return {
        {QStringLiteral("loading"), s.isLoading},
        {QStringLiteral("loadingMore"), s.isLoadingMore},
        {QStringLiteral("failed"), s.failure != nullptr && posts.isEmpty()},
        {QStringLiteral("failure"), failureOf(s.failure)},
        {QStringLiteral("empty"), !s.isLoading && posts.isEmpty()},
        {QStringLiteral("featured"),
         hasFeatured ? QVariant(card(posts.first(), labels)) : QVariant()},
        {QStringLiteral("hasMore"), s.page.currentPage < s.page.lastPage},
        {QStringLiteral("popular"), popular},
        {QStringLiteral("recent"), recent},
        {QStringLiteral("newsletter"),
         QVariantMap{{QStringLiteral("submitting"), n.isSubmitting},
                     {QStringLiteral("accepted"), n.accepted.value_or(QString())},
                     {QStringLiteral("error"), newsletterError(n.failure)}}},
    };
}

void BlogActions::syncGrid() {
    const auto& ref = this->ref();
    grid_.set(
        ref ? gridCards(ref->read(blogProvider)->state().page.items, ref->read(blogLabelsProvider))
            : QList<PostCardRow>());
}

void BlogActions::openPost(const QString& slug) {
    if (!slug.isEmpty()) {
        push(ZuvoRoutes::post(slug));
    }
}

void BlogActions::loadMore() {
    if (const auto& ref = this->ref()) {
        ref->read(blogProvider)->more();
    }
}

void BlogActions::retry() {
    if (const auto& ref = this->ref()) {
        ref->read(blogProvider)->retry();
    }
}

void BlogActions::subscribe(const QString& email) {
    if (const auto& ref = this->ref()) {
        core::runDetached(ref->read(newsletterProvider)->submit(email), "newsletter");
    }
}

// ---- one post ----------------------------------------------------------------------------

PostActions::PostActions(ui::PageHost& host) : ui::PageObject(host) {
    if (const auto& ref = this->ref()) {
        watching_.push_back(ref->subscribe(postProvider(param("slug")),
                                           [this](const auto&) { emit viewChanged(); }));
    }
}

QVariantMap PostActions::view() const {
    const auto& ref = this->ref();
    if (!ref) {
        return {{QStringLiteral("loading"), true}};
    }
    const PostState& s = ref->read(postProvider(param("slug")))->state();
    const domain::EnumLabels labels = ref->read(blogLabelsProvider);
    QVariantMap out{{QStringLiteral("loading"), s.isLoading},
                    {QStringLiteral("failed"), s.failure != nullptr},
                    {QStringLiteral("failure"), failureOf(s.failure)},
                    {QStringLiteral("hasPost"), s.post.has_value()},
                    {QStringLiteral("canComment"), signedIn()}};
    if (!s.post) {
        return out;
    }
    const domain::BlogPost& post = *s.post;
    out.insert(card(post, labels));
    out.insert(QStringLiteral("article"), s.articleText());
    out.insert(QStringLiteral("categoryTitle"), post.categoryTitle.value_or(QString()));
    QVariantList related;
    for (const auto& other : s.related) {
        related.append(card(other, labels));
    }
    out.insert(QStringLiteral("related"), related);

    QVariantList items;
    for (const auto& top : s.comments.items) {
        QVariantMap block = entryOf(top);
        QVariantList replies;
        for (const auto& reply : top.replies) {
            replies.append(entryOf(reply));
        }
        block.insert(QStringLiteral("replies"), replies);
        items.append(block);
    }
    QVariant pending;
    if (s.pending) {
        pending = QVariantMap{
            {QStringLiteral("author"), s.pending->comment.authorName.value_or(QString())},
            {QStringLiteral("body"), s.pending->comment.body},
            {QStringLiteral("note"), s.pending->moderationNote}};
    }
    out.insert(QStringLiteral("comments"),
               QVariantMap{{QStringLiteral("title"), BlogCopy::comments(s.comments.commentsTotal)},
                           {QStringLiteral("items"), items},
                           {QStringLiteral("pending"), pending},
                           {QStringLiteral("posting"), s.isPosting},
                           {QStringLiteral("failureText"),
                            s.commentFailure ? s.commentFailure->message() : QString()}});
    return out;
}

void PostActions::openPost(const QString& slug) {
    if (!slug.isEmpty()) {
        push(ZuvoRoutes::post(slug));
    }
}

void PostActions::retry() {
    if (const auto& ref = this->ref()) {
        ref->read(postProvider(param("slug")))->retry();
    }
}

void PostActions::depth(int percent) {
    if (const auto& ref = this->ref()) {
        ref->read(postProvider(param("slug")))->reportDepth(percent);
    }
}

void PostActions::comment(const QString& body) {
    const auto& ref = this->ref();
    if (!ref) {
        return;
    }
    auto controller = ref->read(postProvider(param("slug")));
    core::runDetached(
        [](QPointer<PostActions> self, std::shared_ptr<PostController> controller,
           QString body) -> QCoro::Task<> {
            auto sending = controller->comment(std::move(body));
            const bool accepted = co_await std::move(sending);
            if (self) {
                emit self->commentDone(accepted);
            }
        }(QPointer<PostActions>(this), std::move(controller), body),
        "comment");
}

void PostActions::copyLink() {
    const auto& ref = this->ref();
    if (!ref) {
        return;
    }
    QGuiApplication::clipboard()->setText(
        ref->read(siteLinksProvider).url(ZuvoRoutes::post(param("slug"))));
    ref->read(ui::snackQueueProvider)->announce(QString(), QStringLiteral("لینک مطلب کپی شد"));
}

void PostActions::watchVideo() {
    const auto& ref = this->ref();
    if (!ref) {
        return;
    }
    const auto& post = ref->read(postProvider(param("slug")))->state().post;
    if (post && post->hasVideo()) {
        openExternal(*post->videoUrl);
    }
}

const ui::PageType blogPage{"qrc:/qt/qml/Zuvo/Feature/Blog/BlogDesktopScreen.qml",
                            &ui::makePage<BlogActions>};
const ui::PageType postPage{"qrc:/qt/qml/Zuvo/Feature/Blog/PostDesktopScreen.qml",
                            &ui::makePage<PostActions>};

} // namespace zuvo::feature::blog
