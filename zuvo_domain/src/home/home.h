/*
 * Value types that carry the dashboard's data, gathered into one HomeSummary. They hold what they
 * are given: apart from the clamped progress of ContinueLearning and the type test of BlogPick,
 * nothing is calculated here, so related fields have to be filled in together.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <algorithm>
#include <optional>

namespace zuvo::domain {

// The course to continue.
struct ContinueLearning {
    QString courseSlug{};
    QString courseTitle{};
    std::optional<QString> courseSubtitle{};
    // A percentage that is stored unchecked; progress() divides by 100 and clamps, so 45 gives
    // 0.45 and 130 gives 1.0.
    int progressPct = 0;
    std::optional<qint64> lastLessonId{};
    std::optional<QString> lastLessonTitle{};

    // 0 to 1.
    double progress() const { return std::clamp(progressPct / 100.0, 0.0, 1.0); }
};

struct DailyGoal {
    int minutesWatched = 0;
    int goalMinutes = 0;
    int lessonsCompleted = 0;
    // Stored separately from the minutes: changing minutesWatched or goalMinutes updates neither
    // this flag nor progressPct.
    bool goalMet = false;
    int progressPct = 0;
};

struct Streak {
    int current = 0;
    int longest = 0;
    bool isLive = false;
    QList<bool> week{}; // one per day of the strip
};

struct UpcomingWorkshop {
    qint64 id = 0;
    QString title{};
    // Default-constructed, this is an invalid QDateTime, so it must be set before it is formatted
    // or compared.
    QDateTime startsAt{}; // local
    bool hasReminder = false;
};

struct HomeStats {
    int activeCourses = 0;
    int hoursLearned = 0;
    int certificates = 0;
    qint64 walletBalance = 0;
};

struct Recommendation {
    qint64 id = 0;
    QString slug{};
    QString title{};
    qint64 price = 0;
    // None means there is no price to compare with, which differs from a stored 0.
    std::optional<qint64> compareAtPrice{};
    int lessonsCount = 0;
    std::optional<QString> tag{};
    std::optional<QString> coverUrl{};
    QString reason{};
};

// An enrolled course on the dashboard.
struct OwnedCourse {
    QString slug{};
    QString title{};
    int progressPct = 0;
    bool isCompleted = false;
};

struct PopularCourse {
    qint64 id = 0;
    QString slug{};
    QString title{};
    std::optional<QString> coverUrl{};
    int studentsCount = 0;
};

// A part offered on the dashboard.
struct ShopPick {
    qint64 id = 0;
    QString sku{};
    QString name{};
    std::optional<QString> imageUrl{};
    qint64 price = 0;
    std::optional<qint64> compareAtPrice{};
};

struct BlogPick {
    QString slug{};
    QString title{};
    std::optional<QString> coverUrl{};
    int readingMinutes = 0;
    // Not set by isVideoType(); whoever fills the pick stores the result. The comparison there is
    // exact, so "Video" is not a video.
    bool isVideo = false;

    // A pick is a video exactly when its type is "video".
    static bool isVideoType(QStringView type) { return type == u"video"; }
};

struct ActivityEntry {
    QString icon{};
    QString tint{};
    QString title{};
    QDateTime occurredAt{}; // local
};

// A default summary is valid and empty: no course to continue, no workshop, zero counts and empty
// lists.
struct HomeSummary {
    std::optional<ContinueLearning> continueLearning{};
    DailyGoal dailyGoal{};
    Streak streak{};
    std::optional<UpcomingWorkshop> upcomingWorkshop{};
    HomeStats stats{};
    QList<Recommendation> recommended{};
    QList<OwnedCourse> enrolled{};
    QList<PopularCourse> popular{};
    QList<ShopPick> shop{};
    QList<BlogPick> blog{};
    QList<ActivityEntry> activity{};
};

} // namespace zuvo::domain
