/*
 * Reads the enrolled courses under a filter and publishes them as state and rows. refresh() and
 * select() both end in read(), which publishes a loading state and then the answer.
 */
#include "zuvo_feature_profile/src/my_courses_controller.h"

#include "zuvo_feature_profile/src/profile_providers.h"

namespace zuvo::feature::profile {

using domain::MyCoursesFilter;

bool MyCoursesState::sessionExpired() const {
    return failure && failure->is<core::SessionExpired>();
}

MyCoursesController::MyCoursesController(state::Ref ref, QObject* parent)
    : ListOf(
          std::move(ref), [](const MyCoursesState& s) { return enrolledCards(s.courses); },
          parent) {}

QCoro::Task<> MyCoursesController::refresh() {
    auto reading = read(state_.filter);
    co_await std::move(reading);
}

QCoro::Task<> MyCoursesController::select(MyCoursesFilter filter) {
    // The filter is published before its answer comes, so choosing it again while it loads, or
    // after it failed, asks nothing; refresh() does ask again.
    if (filter == state_.filter) {
        co_return;
    }
    auto reading = read(filter);
    co_await std::move(reading);
}

void MyCoursesController::selectIndex(int index) {
    if (index >= 0 && index < int(MyCoursesFilter::members.size())) {
        select(MyCoursesFilter::members[std::size_t(index)]);
    }
}

QCoro::Task<> MyCoursesController::read(MyCoursesFilter filter) {
    // Courses are emptied but the last counts stay, so the totals do not drop to zero while
    // loading.
    publish({{}, true, nullptr, filter, state_.counts});
    auto enrolledTask = answer(ref_.read(myCoursesRepositoryProvider)->enrolled(filter));
    const auto result = co_await std::move(enrolledTask);
    // None means the list or its account has gone, so no member may be touched from here on.
    if (!result) {
        co_return;
    }
    if (result->isOk()) {
        publish({result->value().items, false, nullptr, filter, result->value().counts});
    } else {
        publish({{}, false, result->failure(), filter, state_.counts});
    }
}

} // namespace zuvo::feature::profile
