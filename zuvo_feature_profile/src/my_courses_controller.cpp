#include "zuvo_feature_profile/src/my_courses_controller.h"

#include "zuvo_feature_profile/src/profile_providers.h"

#include <QPointer>
#include <QTimer>

namespace zuvo::feature::profile {

using domain::MyCoursesFilter;

bool MyCoursesState::sessionExpired() const {
    return failure && failure->is<core::SessionExpired>();
}

MyCoursesController::MyCoursesController(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)), courses_(new EnrolledCourseList(this)) {
    QTimer::singleShot(0, this, [this] { refresh(); });
}

void MyCoursesController::publish(MyCoursesState next) {
    state_ = std::move(next);
    courses_->set(enrolledCards(state_.courses));
    emit stateChanged();
}

QCoro::Task<> MyCoursesController::refresh() {
    auto reading = read(state_.filter);
    co_await std::move(reading);
}

QCoro::Task<> MyCoursesController::select(MyCoursesFilter filter) {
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
    QPointer<MyCoursesController> self(this);
    const auto ref = ref_;
    publish({{}, true, nullptr, filter, state_.counts});
    auto enrolledTask = ref.read(myCoursesRepositoryProvider)->enrolled(filter);
    const auto result = co_await std::move(enrolledTask);
    if (!self || !ref.isCurrent()) {
        co_return;
    }
    if (result.isOk()) {
        publish({result.value().items, false, nullptr, filter, result.value().counts});
    } else {
        publish({{}, false, result.failure(), filter, state_.counts});
    }
}

} // namespace zuvo::feature::profile
