/*
 * Loads the blog's first page with its side lists, appends further pages on request, and sends
 * newsletter sign-ups. Each action publishes a busy state, waits for the repository and then
 * publishes the outcome. After a wait, an action first checks that its controller and container
 * are still current; the list also compares a generation number, so answers from before a refresh
 * are dropped.
 */
#include "zuvo_feature_blog/src/blog_controller.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/telemetry.h"

#include <QPointer>
#include <QTimer>

namespace zuvo::feature::blog {

using core::Telemetry;
using core::TelemetryCategory;

// ---- list --------------------------------------------------------------------------------

BlogController::BlogController(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {
    // Deferred to the event loop, so whoever creates the controller can connect to changed()
    // first; the timer does nothing if the controller is gone by then.
    QTimer::singleShot(0, this, [this] { core::runDetached(refresh(), "blog refresh"); });
}

void BlogController::publish(BlogState next) {
    state_ = std::move(next);
    emit changed();
}

// Keeps the rest of the state, including the side lists, and replaces the page only when one is
// given.
BlogState BlogController::copy(bool isLoadingMore, std::optional<domain::PostPage> page) const {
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
    // Turns null if the controller is destroyed during a wait, when `this` may no longer be
    // touched.
    const auto generation = ++generation_;
    publish({});
    auto repository = ref_.read(blogRepositoryProvider);
    // All three tasks are created before the first wait, so the requests can overlap instead of
    // running in turn.
    auto postsTask = repository->posts();
    auto commentsTask = repository->recentComments();
    auto popularTask = repository->popular();
    const auto posts = co_await std::move(postsTask);
    const auto comments = co_await std::move(commentsTask);
    const auto popular = co_await std::move(popularTask);
    // self is tested first because the other checks read members. If a retry raises the generation
    // from 1 to 2, the first run wakes with 1 and leaves the newer state alone.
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
    // Only the posts decide success; a failed side list is shown as empty.
    next.recentComments = comments.isOk() ? comments.value() : QList<domain::RecentComment>{};
    next.popular = popular.isOk() ? popular.value() : QList<domain::BlogPost>{};
    next.isLoading = false;
    publish(std::move(next));
}

QCoro::Task<> BlogController::loadMore() {
    // On page 3 of 3, or while a page is on its way, there is nothing to fetch.
    if (state_.isLoadingMore || state_.page.currentPage >= state_.page.lastPage) {
        co_return;
    }
    QPointer<BlogController> self(this);
    // Read without raising it: loading more does not cancel a refresh, but a refresh cancels this.
    const auto generation = generation_;
    publish(copy(true));
    auto pageTask =
        ref_.read(blogRepositoryProvider)->posts(std::nullopt, state_.page.currentPage + 1);
    const auto result = co_await std::move(pageTask);
    if (!self || !ref_.isCurrent() || generation != generation_) {
        co_return;
    }
    if (!result.isOk()) {
        // The posts already loaded stay, and the same page can be asked for again.
        publish(copy(false));
        co_return;
    }
    domain::PostPage joined = result.value();
    // Earlier posts go in front, while the page numbers come from the new answer: page 1 of 10
    // posts plus page 2 of 10 gives 20 posts at page 2, so the next call asks for page 3.
    joined.items = state_.page.items + joined.items;
    publish(copy(false, std::move(joined)));
}

void BlogController::retry() {
    core::runDetached(refresh(), "blog refresh");
}

void BlogController::more() {
    core::runDetached(loadMore(), "blog next page");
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
    // Clears the previous outcome and sets the flag before the wait, so a second submit meanwhile
    // is ignored.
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

} // namespace zuvo::feature::blog
