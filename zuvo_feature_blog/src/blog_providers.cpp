/*
 * Drives the post list, the single post and the newsletter form, and builds the captions they
 * share. Each controller holds one state value, replaces it and emits changed, first to show work
 * under way and then with the repository's answer. While an answer is awaited the controller may
 * be destroyed or its ref go out of date, so both are checked before the state is touched again.
 * The loading methods also compare a generation number, which lets a newer refresh overrule older
 * answers.
 */
#include "zuvo_feature_blog/src/blog_providers.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/fa_date.h"
#include "zuvo_core/src/telemetry.h"

#include <QPointer>
#include <QTimer>

namespace zuvo::feature::blog {

using core::Telemetry;
using core::TelemetryCategory;

QString PostState::articleText() const {
    if (!post) {
        return {};
    }
    // A body that is set but empty is returned as it is; only a missing one gives way to the
    // excerpt.
    return post->body ? *post->body : post->excerpt;
}

// ---- list --------------------------------------------------------------------------------

BlogController::BlogController(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {
    // The provider connects changed only after the constructor returns, so the work starts from
    // the event loop. With this as its context, the timer does nothing once the controller is
    // gone.
    QTimer::singleShot(0, this, [this] { core::runDetached(refresh(), "blog refresh"); });
}

void BlogController::publish(BlogState next) {
    state_ = std::move(next);
    emit changed();
}

BlogState BlogController::copy(bool isLoadingMore, std::optional<domain::PostPage> page) const {
    // Keeps the side lists and the failure, and the page too unless a new one is passed.
    BlogState next = state_;
    next.isLoading = false;
    next.isLoadingMore = isLoadingMore;
    if (page) {
        next.page = std::move(*page);
    }
    return next;
}

QCoro::Task<> BlogController::refresh() {
    QPointer<BlogController> self(this);
    // Calling retry while run 1 waits raises generation_ to 2; run 1 then finds 1 != 2 and drops
    // its answers, whichever run ends first.
    const auto generation = ++generation_;
    publish({});
    auto repository = ref_.read(blogRepositoryProvider);
    // All three requests are made before the first co_await, so none waits for another's answer.
    auto postsTask = repository->posts();
    auto commentsTask = repository->recentComments();
    auto popularTask = repository->popular();
    const auto posts = co_await std::move(postsTask);
    const auto comments = co_await std::move(commentsTask);
    const auto popular = co_await std::move(popularTask);
    // self is tested first: ref_ and generation_ are members and can't be read once the controller
    // is gone.
    if (!self || !ref_.isCurrent() || generation != generation_) {
        co_return;
    }
    if (!posts.isOk()) {
        BlogState failed;
        failed.isLoading = false;
        failed.failure = posts.failure();
        publish(std::move(failed));
        co_return;
    }
    BlogState next;
    next.page = posts.value();
    // Only the posts decide whether the refresh failed; a side list that can't be fetched is shown
    // empty.
    next.recentComments = comments.isOk() ? comments.value() : QList<domain::RecentComment>{};
    next.popular = popular.isOk() ? popular.value() : QList<domain::BlogPost>{};
    next.isLoading = false;
    publish(std::move(next));
}

QCoro::Task<> BlogController::loadMore() {
    if (state_.isLoadingMore || state_.page.currentPage >= state_.page.lastPage) {
        co_return;
    }
    QPointer<BlogController> self(this);
    // The number is read here, not raised: a refresh overrules a page fetch, but a page fetch
    // doesn't cancel a refresh.
    const auto generation = generation_;
    publish(copy(true));
    auto pageTask =
        ref_.read(blogRepositoryProvider)->posts(std::nullopt, state_.page.currentPage + 1);
    const auto result = co_await std::move(pageTask);
    if (!self || !ref_.isCurrent() || generation != generation_) {
        co_return;
    }
    if (!result.isOk()) {
        // The posts and currentPage stay as they were and no failure is stored, so the next call
        // asks for the same page again.
        publish(copy(false));
        co_return;
    }
    domain::PostPage joined = result.value();
    // The answer brings the new page numbers and only its own items, so the older ones go in
    // front: 10 shown and 10 fetched make 20, in reading order.
    joined.items = state_.page.items + joined.items;
    publish(copy(false, std::move(joined)));
}

void BlogController::retry() {
    core::runDetached(refresh(), "blog refresh");
}

void BlogController::more() {
    core::runDetached(loadMore(), "blog next page");
}

// ---- one post ----------------------------------------------------------------------------

PostController::PostController(state::Ref ref, QString slug, QObject* parent)
    : QObject(parent), ref_(std::move(ref)), slug_(std::move(slug)) {
    QTimer::singleShot(0, this, [this] { core::runDetached(refresh(), "post refresh"); });
}

void PostController::publish(PostState next) {
    state_ = std::move(next);
    emit changed();
}

QCoro::Task<> PostController::refresh() {
    QPointer<PostController> self(this);
    const auto generation = ++generation_;
    // Drops the old post, its comments and any pending comment, and shows loading again.
    publish({});
    auto repository = ref_.read(blogRepositoryProvider);
    auto postTask = repository->post(slug_);
    auto commentsTask = repository->comments(slug_);
    const auto post = co_await std::move(postTask);
    const auto comments = co_await std::move(commentsTask);
    if (!self || !ref_.isCurrent() || generation != generation_) {
        co_return;
    }
    PostState next;
    next.isLoading = false;
    if (!post.isOk()) {
        next.failure = post.failure();
        publish(std::move(next));
        co_return;
    }
    next.post = post.value();
    if (comments.isOk()) {
        next.comments = comments.value();
    }
    // Published before the related posts are asked for: loadRelated adds them to a copy of state_,
    // and publishing next after that would wipe them out.
    publish(std::move(next));
    core::runDetached(loadRelated(post.value(), generation), "related posts");
    Telemetry::track(QStringLiteral("content.post.viewed"),
                     {{"post_id", post.value().slug.toStdString()},
                      {"type", post.value().kind.wire().toStdString()}},
                     TelemetryCategory::product);
}

QCoro::Task<> PostController::loadRelated(domain::BlogPost post, quint64 generation) {
    if (!post.categorySlug) {
        co_return;
    }
    QPointer<PostController> self(this);
    auto pageTask = ref_.read(blogRepositoryProvider)->posts(post.categorySlug, 1, 4);
    const auto result = co_await std::move(pageTask);
    if (!self || !ref_.isCurrent() || generation != generation_ || !result.isOk()) {
        co_return;
    }
    QList<domain::BlogPost> related;
    for (const auto& other : result.value().items) {
        // If four posts come back and one is the open post, the other three are kept; if it isn't
        // among them, the fourth is left out by the size test.
        if (other.slug != slug_ && related.size() < 3) {
            related.append(other);
        }
    }
    PostState next = state_;
    next.related = std::move(related);
    publish(std::move(next));
}

QCoro::Task<bool> PostController::comment(QString body, std::optional<qint64> parentId) {
    if (state_.isPosting) {
        co_return false;
    }
    QPointer<PostController> self(this);
    PostState sending = state_;
    sending.isPosting = true;
    sending.commentFailure = nullptr;
    publish(std::move(sending));
    auto writeTask = ref_.read(blogRepositoryProvider)->writeComment(slug_, body, parentId);
    const auto result = co_await std::move(writeTask);
    if (!self || !ref_.isCurrent()) {
        co_return false;
    }
    // Copied afresh after the wait, since a refresh may have replaced state_ meanwhile; reusing
    // the state from before the send would bring back old content.
    PostState next = state_;
    next.isPosting = false;
    if (!result.isOk()) {
        next.commentFailure = result.failure();
        publish(std::move(next));
        co_return false;
    }
    next.pending = result.value();
    publish(std::move(next));
    Telemetry::track(QStringLiteral("content.comment.posted"),
                     {{"commentable_type", "post"}, {"id", slug_.toStdString()}},
                     TelemetryCategory::product);
    co_return true;
}

void PostController::retry() {
    core::runDetached(refresh(), "post refresh");
}

void PostController::reportDepth(int percent) {
    if (percent <= deepest_) {
        return;
    }
    deepest_ = percent;
    Telemetry::track(QStringLiteral("content.post.read_depth"),
                     {{"post_id", slug_.toStdString()}, {"pct", percent}},
                     TelemetryCategory::product);
}

// ---- newsletter --------------------------------------------------------------------------

NewsletterController::NewsletterController(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {}

QCoro::Task<> NewsletterController::submit(QString email) {
    const QString address = email.trimmed();
    if (address.isEmpty() || state_.isSubmitting) {
        co_return;
    }
    QPointer<NewsletterController> self(this);
    // The values follow the field order of NewsletterState: isSubmitting, accepted, failure.
    // Setting all three clears the outcome of an earlier attempt.
    state_ = {true, std::nullopt, nullptr};
    emit changed();
    auto subscribeTask = ref_.read(blogRepositoryProvider)->subscribeToNewsletter(address);
    const auto result = co_await std::move(subscribeTask);
    if (!self || !ref_.isCurrent()) {
        co_return;
    }
    if (result.isOk()) {
        state_ = {false, result.value(), nullptr};
    } else {
        state_ = {false, std::nullopt, result.failure()};
    }
    emit changed();
}

// ---- texts -------------------------------------------------------------------------------

QString BlogCopy::readingTime(int minutes) {
    return core::Fa::number(minutes) + QStringLiteral(" دقیقه مطالعه");
}

QString BlogCopy::meta(const std::optional<QDateTime>& publishedAt, int minutes) {
    if (!publishedAt) {
        return readingTime(minutes);
    }
    return core::FaDate::full(*publishedAt) + QStringLiteral(" · ") + readingTime(minutes);
}

QString BlogCopy::comments(int count) {
    return QStringLiteral("دیدگاه‌ها (") + core::Fa::number(count) + QStringLiteral(")");
}

} // namespace zuvo::feature::blog
