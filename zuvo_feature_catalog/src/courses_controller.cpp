/*
 * Holds the catalogue list for one query and replaces or extends it from the repository.
 * Refreshing and changing the category or sort go through load, which starts from an empty list,
 * while loadMore appends to the present one. Both take a new generation number before they ask,
 * and an answer whose number is no longer the latest is dropped.
 */
#include "zuvo_feature_catalog/src/courses_controller.h"

#include "zuvo_core/src/detached.h"

#include <QTimer>

namespace zuvo::feature::catalog {

CoursesController::CoursesController(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {
    // Waiting one turn lets coursesProvider connect stateChanged before the loading state is
    // published.
    QTimer::singleShot(
        0, this, [this] { core::runDetached(load(domain::CourseQuery{}), "catalogue load"); });
}

void CoursesController::publish(CoursesState next) {
    state_ = std::move(next);
    emit stateChanged();
}

QCoro::Task<> CoursesController::load(domain::CourseQuery query) {
    QPointer<CoursesController> self(this);
    // If request 4 is waiting when a new sort starts request 5, answer 4 finds generation_ at 5
    // and is ignored, whichever arrives first.
    const quint64 request = ++generation_;
    CoursesState loading;
    loading.query = query;
    publish(std::move(loading));
    auto repo = ref_.read(catalogRepositoryProvider);
    auto pageTask = repo->courses(query);
    auto result = co_await std::move(pageTask);
    if (!self || self->generation_ != request) {
        co_return;
    }
    // Built from defaults, so a failed load leaves no courses and lastPage at 1; loadMore then has
    // nothing to fetch and refresh is the way to try again.
    CoursesState next;
    next.query = query;
    next.isLoading = false;
    if (result.isOk()) {
        next.courses = result.value().items;
        next.total = result.value().total;
        next.lastPage = result.value().lastPage;
    } else {
        next.failure = result.failure();
    }
    publish(std::move(next));
}

QCoro::Task<> CoursesController::refresh() {
    // Back to page 1, because load replaces the list: reloading at page 4 would show that page's
    // courses alone.
    auto loadTask = load(state_.query.atPage(1));
    co_await std::move(loadTask);
}

QCoro::Task<> CoursesController::loadMore() {
    // The check on isLoading also protects the running load, whose answer would be dropped once
    // the generation rises below.
    if (state_.isLoading || state_.isLoadingMore || !state_.hasMore()) {
        co_return;
    }
    QPointer<CoursesController> self(this);
    const quint64 request = ++generation_;
    auto busy = state_;
    busy.isLoadingMore = true;
    busy.failure.reset();
    publish(std::move(busy));
    const auto nextQuery = state_.query.atPage(state_.query.page + 1);
    auto repo = ref_.read(catalogRepositoryProvider);
    auto pageTask = repo->courses(nextQuery);
    auto result = co_await std::move(pageTask);
    if (!self || self->generation_ != request) {
        co_return;
    }
    auto next = state_;
    next.isLoading = false;
    next.isLoadingMore = false;
    if (result.isOk()) {
        // The query moves on only with a successful answer. If page 3 fails, the query stays at
        // page 2 and the next call asks for page 3 again.
        next.query = nextQuery;
        next.courses.append(result.value().items);
        next.total = result.value().total;
        next.lastPage = result.value().lastPage;
        next.failure.reset();
    } else {
        next.failure = result.failure();
    }
    publish(std::move(next));
}

QCoro::Task<> CoursesController::selectCategory(std::optional<QString> category) {
    if (category == state_.query.category) {
        co_return;
    }
    auto loadTask = load(state_.query.withCategory(std::move(category)));
    co_await std::move(loadTask);
}

QCoro::Task<> CoursesController::selectSort(domain::CourseSort sort) {
    if (sort == state_.query.sort) {
        co_return;
    }
    auto loadTask = load(state_.query.withSort(sort));
    co_await std::move(loadTask);
}

} // namespace zuvo::feature::catalog
