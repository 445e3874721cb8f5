#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_domain/src/catalog/catalog.h"
#include "zuvo_domain/src/reviews/reviews.h"
#include "zuvo_feature_catalog/src/catalog_providers.h"
#include "zuvo_state/src/container.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::catalog {

// The main action of the course page's aside.
struct CourseAction {
    domain::CourseCtaKind kind{};
    QString label{};
    bool discounted = false; // the compare-at price is struck through

    // Owned, then in the cart, then signed in, else sign in.
    static CourseAction of(bool discounted, bool inCart, bool owned, bool signedIn);
    friend bool operator==(const CourseAction&, const CourseAction&) = default;
};

struct CourseDetailCopy {
    // «به سبد اضافه شد», or «۳ مورد به سبد اضافه شد» for more than one.
    static QString addedToCart(int count);
};

// One course page.
class CourseDetailState {
    Q_GADGET

public:
    QString slug{};
    std::optional<domain::CourseDetail> detail{};
    std::optional<domain::ReviewPage> reviews{}; // the first page, for counts
    core::FailurePtr failure{};
    bool isWriting = false;
    bool addedToCart = false;
    std::optional<QSet<qint64>> liveCartIds{};
    std::optional<QString> notice{};
    std::optional<domain::SubmittedReview> myReview{};
    core::FailurePtr actionFailure{};
    bool isSubmitting = false; // a review is being posted

    bool hasDetail() const { return detail.has_value(); }
    bool isInCart() const;
};

// Loads a course and its first review page, adds it (or it with its parts) to the cart and
// posts the learner's review.
class CourseDetailController : public QObject {
    Q_OBJECT

public:
    // Follows the cart's course ids; the first loads start on the next turn of the event loop.
    CourseDetailController(state::Ref ref, QString slug, QObject* parent = nullptr);

    const CourseDetailState& state() const { return state_; }

    QCoro::Task<> refresh();
    QCoro::Task<> addToCart();
    QCoro::Task<> addBundle();
    // The refusal, or none once posted (or when a post is already running).
    QCoro::Task<core::FailurePtr> submitReview(domain::ReviewDraft draft);
    void noticeShown();
    void followCartIds(const std::optional<QSet<qint64>>& ids);

    // A page of this course opened the cart and no page of it has been shown since: the next
    // one shown (the same page popped back, or one built anew by the history) loads again.
    bool leftForCart = false;

signals:
    void stateChanged();

private:
    enum class Write { course, bundle };
    QCoro::Task<> load();
    QCoro::Task<> loadReviews();
    QCoro::Task<> write(Write what);
    void publish(CourseDetailState next);
    // The current state with isWriting ended unless a write is in flight.
    CourseDetailState copy() const;
    static bool alive(const QPointer<CourseDetailController>& self);

    state::Ref ref_;
    CourseDetailState state_;
    bool writing_ = false; // a cart write is in flight, whatever the state says
};

inline const state::Family<std::shared_ptr<CourseDetailController>, QString> courseDetailProvider{
    "courseDetailProvider", [](state::Ref& ref, const QString& slug) {
        auto controller = std::make_shared<CourseDetailController>(ref, slug);
        ref.notifyOn(controller.get(), &CourseDetailController::stateChanged);
        QPointer<CourseDetailController> weak(controller.get());
        ref.listen(cartCourseIdsProvider, [weak](const std::optional<QSet<qint64>>& ids) {
            if (weak) {
                weak->followCartIds(ids);
            }
        });
        return controller;
    }};

} // namespace zuvo::feature::catalog
