/*
 * Loads one post with its comments, adds related posts in a second step, and sends comments and
 * reading depth. States are published whole, so a method that changes one part starts from a copy
 * of state_. refresh and loadRelated share a generation number; comment stands outside it and uses
 * isPosting to keep a second send from starting.
 */
#include "zuvo_feature_blog/src/post_controller.h"

#include "zuvo_core/src/detached.h"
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
    return post->body ? *post->body : post->excerpt;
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
    publish({});
    auto repository = ref_.read(blogRepositoryProvider);
    auto postTask = repository->post(slug_);
    auto commentsTask = repository->comments(slug_);
    const auto post = co_await std::move(postTask);
    const auto comments = co_await std::move(commentsTask);
    // A run that was overtaken stops here, so it neither publishes nor reports a view.
    if (!self || !ref_.isCurrent() || generation != generation_) {
        co_return;
    }
    PostState next;
    next.isLoading = false;
    // The post decides the outcome: without it the comments are dropped, while failed comments
    // only leave the default page beside the post.
    if (!post.isOk()) {
        next.failure = post.failure();
        publish(std::move(next));
        co_return;
    }
    next.post = post.value();
    if (comments.isOk()) {
        next.comments = comments.value();
    }
    publish(std::move(next));
    core::runDetached(loadRelated(post.value(), generation), "related posts");
    Telemetry::track(QStringLiteral("content.post.viewed"),
                     {{"post_id", post.value().slug.toStdString()},
                      {"type", post.value().kind.wire().toStdString()}},
                     TelemetryCategory::product);
}

// post is taken by value because this task can outlive refresh, whose own result is gone once it
// returns.
QCoro::Task<> PostController::loadRelated(domain::BlogPost post, quint64 generation) {
    if (!post.categorySlug) {
        co_return;
    }
    QPointer<PostController> self(this);
    auto pageTask = ref_.read(blogRepositoryProvider)->posts(post.categorySlug, 1, 4);
    const auto result = co_await std::move(pageTask);
    // A failed request ends quietly, leaving related empty and the post on show.
    if (!self || !ref_.isCurrent() || generation != generation_ || !result.isOk()) {
        co_return;
    }
    QList<domain::BlogPost> related;
    for (const auto& other : result.value().items) {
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
    // No generation is compared: the service has answered whatever a refresh did meanwhile, and
    // that answer belongs in the current state.
    if (!self || !ref_.isCurrent()) {
        co_return false;
    }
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
    // deepest_ starts at 0, so 25, 50, 25, 75 records 25, 50 and 75, and a 0 records nothing. A
    // retry doesn't reset it.
    if (percent <= deepest_) {
        return;
    }
    deepest_ = percent;
    Telemetry::track(QStringLiteral("content.post.read_depth"),
                     {{"post_id", slug_.toStdString()}, {"pct", percent}},
                     TelemetryCategory::product);
}

} // namespace zuvo::feature::blog
