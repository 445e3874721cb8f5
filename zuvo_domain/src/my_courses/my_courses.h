#pragma once

#include "zuvo_domain/src/domain_enum.h"
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace zuvo::domain {

// Filter tabs of the my-courses page, in this order.
ZUVO_ENUM_MEMBERS(MyCoursesFilter, all, learning, completed)
class MyCoursesFilter : public DomainEnum<enums::MyCoursesFilter, MyCoursesFilter> {
public:
    using DomainEnum::DomainEnum;
    static constexpr Value initial = all;
    static constexpr auto members = memberList;

    // The filter sent to the service.
    QString name() const { return wireText(); }
};

struct EnrolledCourse {
    QString slug{};
    QString title{};
    std::optional<QString> subtitle{};
    std::optional<QString> coverUrl{};
    int progressPct = 0;
    int watchedMinutes = 0;
    int durationMinutes = 0;
    std::optional<qint64> lastLessonId{};
    std::optional<QString> lastLessonTitle{};
};

struct MyCoursesCounts {
    int all = 0;
    int learning = 0;
    int completed = 0;
};

// The courses under one filter, with the counts of all three.
struct EnrolledCourses {
    QList<EnrolledCourse> items{};
    MyCoursesCounts counts{};
};

} // namespace zuvo::domain
