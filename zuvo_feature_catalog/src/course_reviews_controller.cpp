/*
 * Loads one course's reviews page by page and publishes a whole new state at each step. The first
 * load, loadMore and setSort all go through load, which asks the repository and merges the answer
 * into the state. A generation number, raised when the order changes, lets load recognise an
 * answer to an earlier order after its await.
 */
#include "zuvo_feature_catalog/src/course_reviews_controller.h"

#include "zuvo_core/src/detached.h"

#include <QTimer>

namespace zuvo::feature::catalog {

CourseReviewsController::CourseReviewsController(state::Ref ref, QString slug, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {
    state_.slug = std::move(slug);
    // The delay lets courseReviewsProvider connect stateChanged before load publishes for the
    // first time. With this as context, the timer does nothing if the controller is destroyed
    // first.
    QTimer::singleShot(0, this, [this] { core::runDetached(load(1), "review page"); });
}

void CourseReviewsController::publish(CourseReviewsState next) {
    state_ = std::move(next);
    emit stateChanged();
}

QCoro::Task<> CourseReviewsController::load(int page) {
    QPointer<CourseReviewsController> self(this);
    const quint64 order = generation_;
    auto next = state_;
    next.isLoadingMore = page != 1;
    next.failure.reset();
    publish(std::move(next));
    auto repo = ref_.read(reviewRepositoryProvider);
    auto pageTask = repo->reviews(state_.slug, page, state_.sort);
    auto result = co_await std::move(pageTask);
    // The controller may be destroyed during the await, so self is tested before any member is
    // touched.
    if (!self || !self->ref_.isCurrent() || self->generation_ != order) {
        co_return;
    }
    next = state_;
    next.isLoadingMore = false;
    if (result.isErr()) {
        // The reviews and meta stay as they were, so after a failed page 3 loadMore asks for page
        // 3 again.
        next.failure = result.failure();
        publish(std::move(next));
        co_return;
    }
    if (page == 1) {
        next.reviews = result.value().items;
    } else {
        next.reviews.append(result.value().items);
    }
    next.meta = result.value();
    publish(std::move(next));
}

QCoro::Task<> CourseReviewsController::loadMore() {
    // Without meta no page of this order has arrived: after a failure this retries page 1,
    // otherwise the first load is still pending and a second would duplicate it.
    if (!state_.meta) {
        if (state_.failure) {
            auto firstTask = load(1);
            co_await std::move(firstTask);
        }
        co_return;
    }
    if (!state_.hasMore() || state_.isLoadingMore) {
        co_return;
    }
    auto nextTask = load(state_.meta->currentPage + 1);
    co_await std::move(nextTask);
}

QCoro::Task<> CourseReviewsController::setSort(domain::ReviewSort sort) {
    if (sort == state_.sort) {
        co_return;
    }
    // Raised before the new load, so a request still running under the old number drops its answer
    // instead of mixing two orders in one list.
    ++generation_;
    CourseReviewsState fresh;
    fresh.slug = state_.slug;
    fresh.sort = sort;
    publish(std::move(fresh));
    auto firstTask = load(1);
    co_await std::move(firstTask);
}

} // namespace zuvo::feature::catalog
