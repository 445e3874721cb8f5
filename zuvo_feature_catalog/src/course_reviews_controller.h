#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_domain/src/reviews/reviews.h"
#include "zuvo_feature_catalog/src/catalog_providers.h"
#include "zuvo_state/src/container.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::catalog {

// Every review of one course loaded so far, in one order.
class CourseReviewsState {
    Q_GADGET

public:
    QString slug{};
    domain::ReviewSort sort{};
    QList<domain::CourseReview> reviews{};
    std::optional<domain::ReviewPage> meta{}; // the last page received
    bool isLoadingMore = false;
    core::FailurePtr failure{};

    int sortIndex() const { return int(domain::ReviewSort::Value(sort)); }
    bool hasMore() const { return meta && meta->currentPage < meta->lastPage; }
};

// The paged review list of the reviews tab; a page of an order no longer shown is dropped.
class CourseReviewsController : public QObject {
    Q_OBJECT

public:
    // Loads the first page on the next turn of the event loop.
    CourseReviewsController(state::Ref ref, QString slug, QObject* parent = nullptr);

    const CourseReviewsState& state() const { return state_; }

    QCoro::Task<> loadMore();
    QCoro::Task<> setSort(domain::ReviewSort sort);

signals:
    void stateChanged();

private:
    QCoro::Task<> load(int page);
    void publish(CourseReviewsState next);

    state::Ref ref_;
    CourseReviewsState state_;
    quint64 generation_ = 0; // bumped by a new order
};

inline const state::Family<std::shared_ptr<CourseReviewsController>, QString> courseReviewsProvider{
    "courseReviewsProvider", [](state::Ref& ref, const QString& slug) {
        auto controller = std::make_shared<CourseReviewsController>(ref, slug);
        ref.notifyOn(controller.get(), &CourseReviewsController::stateChanged);
        return controller;
    }};

} // namespace zuvo::feature::catalog
