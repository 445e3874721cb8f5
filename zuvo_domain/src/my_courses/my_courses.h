#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace zuvo::domain {

// Filter tabs of the my-courses page, in this order.
class MyCoursesFilter {
public:
    enum Value { all, learning, completed };
    static constexpr std::array<Value, 3> members{all, learning, completed};

    constexpr MyCoursesFilter(Value v = all) noexcept : value_(v) {}
    constexpr operator Value() const noexcept { return value_; }

    // The filter sent to the service.
    QString name() const {
        switch (value_) {
        case learning:
            return QStringLiteral("learning");
        case completed:
            return QStringLiteral("completed");
        case all:
            break;
        }
        return QStringLiteral("all");
    }

private:
    Value value_;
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
