#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_domain/src/catalog/catalog.h"
#include "zuvo_feature_catalog/src/catalog_providers.h"
#include "zuvo_state/src/container.h"

#include <QObject>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::catalog {

// The catalogue: the cards loaded so far for one query.
class CoursesState {
    Q_GADGET

public:
    domain::CourseQuery query{};
    QList<domain::CourseSummary> courses{};
    int total = 0;
    int lastPage = 1;
    bool isLoading = true;
    bool isLoadingMore = false;
    core::FailurePtr failure{};

    bool isEmpty() const { return !isLoading && !failure && courses.isEmpty(); }
    bool hasMore() const { return query.page < lastPage; }
    int sort() const { return int(domain::CourseSort::Value(query.sort)); }
    QString category() const { return query.category.value_or(QString()); }
};

// Loads, filters, sorts and pages the catalogue; only the latest request's answer applies.
class CoursesController : public QObject {
    Q_OBJECT

public:
    // Starts loading the default query on the next turn of the event loop.
    explicit CoursesController(state::Ref ref, QObject* parent = nullptr);

    const CoursesState& state() const { return state_; }

    QCoro::Task<> refresh();
    // The next page, unless a load runs or the last page is shown.
    QCoro::Task<> loadMore();
    QCoro::Task<> selectCategory(std::optional<QString> category);
    QCoro::Task<> selectSort(domain::CourseSort sort);

signals:
    void stateChanged();

private:
    QCoro::Task<> load(domain::CourseQuery query);
    void publish(CoursesState next);

    state::Ref ref_;
    CoursesState state_;
    quint64 generation_ = 0;
};

// One catalogue for the whole run.
inline const state::Provider<std::shared_ptr<CoursesController>> coursesProvider{
    "coursesProvider", [](state::Ref& ref) {
        auto controller = std::make_shared<CoursesController>(ref);
        ref.notifyOn(controller.get(), &CoursesController::stateChanged);
        return controller;
    }};

} // namespace zuvo::feature::catalog
