/*
 * Loads the enrolled courses under a filter and exposes them as maps for the view. The
 * constructor, refresh() and select() all lead to read(), which publishes twice: loading at once,
 * then the courses or the failure. The filter lives in the published state, so refresh() repeats
 * whichever was chosen last.
 */
#include "zuvo_feature_profile/src/my_courses_state.h"

#include "zuvo_feature_profile/src/profile_copy.h"
#include "zuvo_feature_profile/src/profile_providers.h"

#include <QPointer>
#include <QTimer>

namespace zuvo::feature::profile {

using domain::MyCoursesFilter;

// The maps are built anew on every call, in the order of `courses`.
QVariantList MyCoursesState::rows() const {
    QVariantList out;
    for (const domain::EnrolledCourse& c : courses) {
        out.append(QVariantMap{
            {QStringLiteral("slug"), c.slug},
            {QStringLiteral("title"), c.title},
            {QStringLiteral("subtitle"), c.subtitle.value_or(QString())},
            {QStringLiteral("coverUrl"), c.coverUrl.value_or(QString())},
            {QStringLiteral("progressPct"), c.progressPct},
            {QStringLiteral("watched"), ProfileCopy::watched(c.durationMinutes, c.watchedMinutes)},
            {QStringLiteral("lastLessonId"),
             c.lastLessonId ? QVariant(*c.lastLessonId) : QVariant()},
            {QStringLiteral("lastLessonTitle"),
             c.lastLessonTitle ? QVariant(*c.lastLessonTitle) : QVariant()},
        });
    }
    return out;
}

bool MyCoursesState::sessionExpired() const {
    return failure && failure->is<core::SessionExpired>();
}

QVariantMap MyCoursesState::countsMap() const {
    return {{QStringLiteral("all"), counts.all},
            {QStringLiteral("learning"), counts.learning},
            {QStringLiteral("completed"), counts.completed}};
}

MyCoursesController::MyCoursesController(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {
    // Waits for the event loop, so whoever creates the controller can connect to stateChanged()
    // first.
    QTimer::singleShot(0, this, [this] { refresh(); });
}

void MyCoursesController::publish(MyCoursesState next) {
    state_ = std::move(next);
    emit stateChanged();
}

QCoro::Task<> MyCoursesController::refresh() {
    auto reading = read(state_.filter);
    co_await std::move(reading);
}

QCoro::Task<> MyCoursesController::select(MyCoursesFilter filter) {
    // A filter still loading or one that failed is already the current one, so choosing it again
    // does nothing.
    if (filter == state_.filter) {
        co_return;
    }
    auto reading = read(filter);
    co_await std::move(reading);
}

void MyCoursesController::selectIndex(int index) {
    // Checked before the cast to an unsigned index, where -1 would become a huge number.
    if (index >= 0 && index < int(MyCoursesFilter::members.size())) {
        select(MyCoursesFilter::members[std::size_t(index)]);
    }
}

QCoro::Task<> MyCoursesController::read(MyCoursesFilter filter) {
    QPointer<MyCoursesController> self(this);
    // Copied so that the check after the await does not read a member of a controller that may be
    // gone.
    const auto ref = ref_;
    // Old courses go at once, while the counts are carried over until an answer brings new ones.
    publish({{}, true, nullptr, filter, state_.counts});
    auto enrolledTask = ref.read(myCoursesRepositoryProvider)->enrolled(filter);
    const auto result = co_await std::move(enrolledTask);
    // `self` covers a destroyed controller and isCurrent() a reference that no longer counts;
    // either way the answer is dropped unpublished.
    if (!self || !ref.isCurrent()) {
        co_return;
    }
    if (result.isOk()) {
        publish({result.value().items, false, nullptr, filter, result.value().counts});
    } else {
        // A failure keeps the filter and the last known counts, and ends the loading state with no
        // courses.
        publish({{}, false, result.failure(), filter, state_.counts});
    }
}

} // namespace zuvo::feature::profile
