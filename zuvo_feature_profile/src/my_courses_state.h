#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_domain/src/my_courses/my_courses.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::profile {

// The learner's courses under one filter, with the counts of all three.
class MyCoursesState {
    Q_GADGET
    // Each: slug, title, subtitle, coverUrl, progressPct, watched (the hours text),
    // lastLessonId and lastLessonTitle (undefined when none).
    Q_PROPERTY(QVariantList courses READ rows CONSTANT)
    Q_PROPERTY(bool loading MEMBER loading CONSTANT)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure READ shownFailure CONSTANT)
    Q_PROPERTY(bool sessionExpired READ sessionExpired CONSTANT)
    // 0 all, 1 learning, 2 completed.
    Q_PROPERTY(int filter READ filterIndex CONSTANT)
    // all, learning, completed.
    Q_PROPERTY(QVariantMap counts READ countsMap CONSTANT)

public:
    QList<domain::EnrolledCourse> courses{};
    bool loading = true;
    core::FailurePtr failure{};
    domain::MyCoursesFilter filter{};
    domain::MyCoursesCounts counts{};

    QVariantList rows() const;
    ui::ZuvoFailure shownFailure() const { return failure; }
    bool sessionExpired() const;
    int filterIndex() const { return int(filter); }
    QVariantMap countsMap() const;
};

class MyCoursesController : public QObject {
    Q_OBJECT
    Q_PROPERTY(zuvo::feature::profile::MyCoursesState state READ state NOTIFY stateChanged)

public:
    // Queues the first read, under `all`.
    explicit MyCoursesController(state::Ref ref, QObject* parent = nullptr);

    const MyCoursesState& state() const { return state_; }

    // Reads the current filter again.
    QCoro::Task<> refresh();
    // Nothing when `filter` is the one shown.
    QCoro::Task<> select(domain::MyCoursesFilter filter);
    Q_INVOKABLE void selectIndex(int index);

signals:
    void stateChanged();

private:
    QCoro::Task<> read(domain::MyCoursesFilter filter);
    void publish(MyCoursesState next);

    state::Ref ref_;
    MyCoursesState state_;
};

// The signed-in learner's enrolled courses; reset with the account.
inline const state::Provider<std::shared_ptr<MyCoursesController>> myCoursesProvider{
    "myCoursesProvider", [](state::Ref& ref) {
        auto controller = std::make_shared<MyCoursesController>(ref);
        ref.notifyOn(controller.get(), &MyCoursesController::stateChanged);
        return controller;
    }};

} // namespace zuvo::feature::profile
