#pragma once

#include "zuvo_domain/src/domain_enum.h"
#include <QDateTime>
#include <QString>
#include <QUrl>
#include <chrono>
#include <optional>

namespace zuvo::domain {

// wire(): none for unknown.
ZUVO_ENUM_MEMBERS(WorkshopStatus, scheduled, live, ended, cancelled, unknown)
class WorkshopStatus : public DomainEnum<enums::WorkshopStatus, WorkshopStatus> {
public:
    using DomainEnum::DomainEnum;
    static constexpr EnumText<Value> texts[]{{unknown}};
    static constexpr Value fallback = unknown;
};

struct WorkshopCourseRef {
    qint64 id = 0;
    QString slug{};
};

struct WorkshopRecordingRef {
    qint64 lessonId = 0;
    QString title{};
    qint64 courseId = 0;
};

// A live session. The time rules take the current time from the caller.
struct Workshop {
    qint64 id = 0;
    QString title{};
    std::optional<QString> description{};
    QDateTime startsAt{}; // local
    int durationMinutes = 0;
    WorkshopStatus status{};
    QString statusLabel{};
    bool isFree = false;
    std::optional<int> capacity{}; // none: unlimited
    bool hasReminder = false;
    std::optional<QString> joinUrl{}; // none until published
    QDateTime joinOpensAt{};          // local
    std::optional<WorkshopCourseRef> course{};
    std::optional<QString> instructorName{};
    std::optional<WorkshopRecordingRef> recording{};

    QDateTime endsAt() const { return startsAt.addSecs(qint64(durationMinutes) * 60); }
    // No join link yet, scheduled or live, and not yet over.
    bool isCountingDown(const QDateTime& now) const;
    // Time left until the join link opens; zero once it is open.
    std::chrono::milliseconds untilJoinable(const QDateTime& now) const;

    // The join link to open, when it is an http(s) link.
    std::optional<QUrl> joinLink() const;

    Workshop withReminder(bool reminder) const {
        Workshop copy = *this;
        copy.hasReminder = reminder;
        return copy;
    }
};

} // namespace zuvo::domain
