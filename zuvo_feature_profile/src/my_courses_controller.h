#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_domain/src/my_courses/my_courses.h"
#include "zuvo_feature_profile/src/list_controller.h"
#include "zuvo_feature_profile/src/my_courses_rows.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::profile {

// The learner's courses under one filter, with the counts of all three; the courses
// themselves are in MyCoursesController's `courses`.
class MyCoursesState {
    Q_GADGET
    QML_VALUE_TYPE(myCoursesState)
    Q_PROPERTY(bool loading MEMBER loading CONSTANT)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure READ shownFailure CONSTANT)
    Q_PROPERTY(bool sessionExpired READ sessionExpired CONSTANT)
    // 0 all, 1 learning, 2 completed.
    Q_PROPERTY(int filter READ filterIndex CONSTANT)
    Q_PROPERTY(int countAll READ countAll CONSTANT)
    Q_PROPERTY(int countLearning READ countLearning CONSTANT)
    Q_PROPERTY(int countCompleted READ countCompleted CONSTANT)

public:
    QList<domain::EnrolledCourse> courses{};
    bool loading = true;
    core::FailurePtr failure{};
    domain::MyCoursesFilter filter{};
    domain::MyCoursesCounts counts{};

    ui::ZuvoFailure shownFailure() const { return failure; }
    bool sessionExpired() const;
    int filterIndex() const { return int(filter); }
    int countAll() const { return counts.all; }
    int countLearning() const { return counts.learning; }
    int countCompleted() const { return counts.completed; }
};

// The learner's enrolled courses, with their rows under the filter shown.
class MyCoursesController : public ListOf<MyCoursesState, EnrolledCourseCard> {
    Q_OBJECT

public:
    // Queues the first read, under `all`.
    explicit MyCoursesController(state::Ref ref, QObject* parent = nullptr);

    EnrolledCourseList* courses() const { return rows(); }

    // Reads the current filter again.
    QCoro::Task<> refresh() override;
    // Nothing when `filter` is the one shown.
    QCoro::Task<> select(domain::MyCoursesFilter filter);
    void selectIndex(int index);

private:
    QCoro::Task<> read(domain::MyCoursesFilter filter);
};

// The signed-in learner's enrolled courses; reset with the account.
inline const state::Provider<std::shared_ptr<MyCoursesController>> myCoursesProvider{
    "myCoursesProvider", &makeList<MyCoursesController>};

} // namespace zuvo::feature::profile
