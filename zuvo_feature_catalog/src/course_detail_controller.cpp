/*
 * Keeps the state of one course page and changes it through coroutines that load the course and
 * its reviews, write to the cart and post a review. Each change takes a copy(), edits it and hands
 * it to publish(), which swaps the state and emits stateChanged. Several coroutines may be waiting
 * at once, so after a wait they check alive() and take a fresh copy rather than reuse an older
 * one. Cart membership also arrives from outside through followCartIds().
 */
#include "zuvo_feature_catalog/src/course_detail_controller.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/telemetry.h"

#include <QTimer>

namespace zuvo::feature::catalog {

using domain::CourseCtaKind;

// The order decides when several flags hold: a course both owned and in the cart gives resume. The
// discount reaches the result just in the buy and sign-in cases, so discounted with inCart still
// returns false for it.
CourseAction CourseAction::of(bool discounted, bool inCart, bool owned, bool signedIn) {
    if (owned) {
        return {CourseCtaKind::resume, QStringLiteral("ادامهٔ یادگیری"), false};
    }
    if (inCart) {
        return {CourseCtaKind::viewCart, QStringLiteral("مشاهدهٔ سبد"), false};
    }
    return {signedIn ? CourseCtaKind::buy : CourseCtaKind::signIn, QStringLiteral("خرید دوره"),
            discounted};
}

QString CourseDetailCopy::addedToCart(int count) {
    // Zero is worded like one, without a number.
    if (count <= 1) {
        return QStringLiteral("به سبد اضافه شد");
    }
    return core::Fa::counted(count, QStringLiteral("مورد")) + QStringLiteral(" به سبد اضافه شد");
}

// A fresh add wins, then the live cart ids, then the flag loaded with the course. If that flag
// says true but the known ids lack the course, the answer is false; an empty set is known and
// differs from no set.
bool CourseDetailState::isInCart() const {
    if (addedToCart) {
        return true;
    }
    if (!detail) {
        return false;
    }
    return liveCartIds ? liveCartIds->contains(detail->summary.id) : detail->summary.isInCart;
}

CourseDetailController::CourseDetailController(state::Ref ref, QString slug, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {
    state_.slug = std::move(slug);
    state_.liveCartIds = ref_.read(cartCourseIdsProvider);
    // Loading publishes before its first wait, so it is put off until the provider has connected
    // stateChanged. With this object as context, the call is dropped if the controller is
    // destroyed first.
    QTimer::singleShot(0, this, [this] {
        core::runDetached(load(), "course load");
        core::runDetached(loadReviews(), "course reviews");
    });
}

// Static and given a guarded pointer, so it can be called after a wait when the controller may
// already be gone.
bool CourseDetailController::alive(const QPointer<CourseDetailController>& self) {
    return self && self->ref_.isCurrent();
}

CourseDetailState CourseDetailController::copy() const {
    auto next = state_;
    // The stored flag can lag behind writing_, so it is taken anew for each copy.
    next.isWriting = writing_;
    return next;
}

void CourseDetailController::publish(CourseDetailState next) {
    state_ = std::move(next);
    emit stateChanged();
}

void CourseDetailController::followCartIds(const std::optional<QSet<qint64>>& ids) {
    // While the cart is unknown, the last known ids stay in force.
    if (!ids) {
        return;
    }
    auto next = copy();
    next.liveCartIds = ids;
    // The live ids now answer for the course, so the local mark would only hide a later removal:
    // ids {7} and then {} must take course 7 out of the cart again.
    next.addedToCart = false;
    publish(std::move(next));
}

QCoro::Task<> CourseDetailController::refresh() {
    // Both tasks start before either is awaited, so the two requests overlap.
    auto course = load();
    auto reviews = loadReviews();
    co_await std::move(course);
    co_await std::move(reviews);
}

QCoro::Task<> CourseDetailController::load() {
    QPointer<CourseDetailController> self(this);
    auto next = copy();
    next.failure.reset();
    publish(std::move(next));
    auto repo = ref_.read(catalogRepositoryProvider);
    auto courseTask = repo->course(state_.slug);
    auto result = co_await std::move(courseTask);
    if (!alive(self)) {
        co_return;
    }
    // Reviews or a cart write may have been published during the wait; the copy made before it
    // would undo them.
    next = copy();
    if (result.isErr()) {
        // A failed reload keeps the course already shown and adds the failure beside it.
        next.failure = result.failure();
        publish(std::move(next));
        co_return;
    }
    next.detail = result.value();
    next.failure.reset();
    next.addedToCart = false;
    publish(std::move(next));
    core::Telemetry::track(
        QStringLiteral("catalog.course.viewed"),
        {{"course_id", result.value().summary.id}, {"slug", state_.slug.toStdString()}});
}

QCoro::Task<> CourseDetailController::loadReviews() {
    QPointer<CourseDetailController> self(this);
    auto repo = ref_.read(reviewRepositoryProvider);
    auto reviewsTask = repo->reviews(state_.slug);
    auto result = co_await std::move(reviewsTask);
    // A failed review load is silent and leaves the earlier reviews in place.
    if (!alive(self) || result.isErr()) {
        co_return;
    }
    auto next = copy();
    next.reviews = result.value();
    publish(std::move(next));
}

QCoro::Task<> CourseDetailController::addToCart() {
    auto writeTask = write(Write::course);
    co_await std::move(writeTask);
}

QCoro::Task<> CourseDetailController::addBundle() {
    auto writeTask = write(Write::bundle);
    co_await std::move(writeTask);
}

QCoro::Task<> CourseDetailController::write(Write what) {
    if (!state_.detail || writing_) {
        co_return;
    }
    QPointer<CourseDetailController> self(this);
    // Read before the wait, since a refresh may replace the detail meanwhile.
    const qint64 courseId = state_.detail->summary.id;
    // Set before the copy below, so the published state already shows the write as running.
    writing_ = true;
    auto next = copy();
    next.notice.reset();
    next.actionFailure.reset();
    publish(std::move(next));
    auto cart = ref_.read(catalogCartProvider);
    auto writeTask = what == Write::course ? cart->addCourse(courseId) : cart->addBundle(courseId);
    auto result = co_await std::move(writeTask);
    // Two checks on purpose: the flag must be cleared whenever the object still exists, but
    // publishing also needs a current ref.
    if (!self) {
        co_return;
    }
    self->writing_ = false;
    if (!alive(self)) {
        co_return;
    }
    next = copy();
    if (result.isErr()) {
        next.actionFailure = result.failure();
        publish(std::move(next));
        co_return;
    }
    next.addedToCart = true;
    // A single course counts as one; a bundle reports how many entries the cart really added.
    next.notice = CourseDetailCopy::addedToCart(what == Write::course ? 1 : result.value().added);
    publish(std::move(next));
    core::Telemetry::track(QStringLiteral("cart.item.added"),
                           {{"type", "course"},
                            {"id", courseId},
                            {"qty", 1},
                            {"source", what == Write::course ? "detail" : "bundle"}});
}

// A null result covers a posted review, a post already running and a controller no longer alive. A
// refusal is returned to the caller and not stored in the state.
QCoro::Task<core::FailurePtr> CourseDetailController::submitReview(domain::ReviewDraft draft) {
    if (state_.isSubmitting) {
        co_return core::FailurePtr();
    }
    QPointer<CourseDetailController> self(this);
    auto busy = copy();
    busy.isSubmitting = true;
    publish(std::move(busy));
    auto repo = ref_.read(reviewRepositoryProvider);
    auto submitTask = repo->submit(state_.slug, std::move(draft));
    auto result = co_await std::move(submitTask);
    if (!alive(self)) {
        co_return core::FailurePtr();
    }
    auto next = copy();
    // Cleared ahead of both outcomes, so a refused review can be sent again.
    next.isSubmitting = false;
    if (result.isErr()) {
        publish(std::move(next));
        co_return result.failure();
    }
    next.myReview = result.value();
    next.notice = result.value().statusLabel;
    publish(std::move(next));
    co_return core::FailurePtr();
}

void CourseDetailController::noticeShown() {
    // With nothing to clear, no stateChanged goes out.
    if (!state_.notice && !state_.actionFailure) {
        return;
    }
    auto next = copy();
    next.notice.reset();
    next.actionFailure.reset();
    publish(std::move(next));
}

} // namespace zuvo::feature::catalog
