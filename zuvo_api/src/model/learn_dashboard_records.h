#pragma once

// My courses, the home dashboard and its sections, streak and daily goal, badges and banners.
// Where a section matches its domain value key for key, the reply is read straight into it.

#include "zuvo_api/src/model/learn_workshop_search_records.h"
#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/wire_record.h"
#include "zuvo_domain/src/banners/banners.h"
#include "zuvo_domain/src/home/home.h"
#include "zuvo_domain/src/my_courses/my_courses.h"

namespace zuvo::api {

// ---- My courses ----------------------------------------------------------------------------

ZUVO_WIRE_RECORD_OF(domain::MyCoursesCounts, MeCourses200ResponseMetaCounts,
                    w::required("all", &R::all), w::required("learning", &R::learning),
                    w::required("completed", &R::completed))
using MeCourses200ResponseMetaCounts = domain::MyCoursesCounts;

struct MeCourses200ResponseMeta {
    QString filter{};
    MeCourses200ResponseMetaCounts counts{};

    ZUVO_WIRE_RECORD(MeCourses200ResponseMeta,
                     w::required("filter", &MeCourses200ResponseMeta::filter),
                     w::required("counts", &MeCourses200ResponseMeta::counts))
};

struct EnrolledCourseResourceCourse {
    qint64 id = 0;
    QString slug{};
    QString title{};
    std::optional<QString> subtitle{};
    std::optional<QString> coverUrl{};
    qint64 durationMinutes = 0;
    qint64 lessonsCount = 0;

    using R = EnrolledCourseResourceCourse;
    ZUVO_WIRE_RECORD(EnrolledCourseResourceCourse, w::required("id", &R::id),
                     w::required("slug", &R::slug), w::required("title", &R::title),
                     w::nullable("subtitle", &R::subtitle), w::nullable("cover_url", &R::coverUrl),
                     w::required("duration_minutes", &R::durationMinutes),
                     w::required("lessons_count", &R::lessonsCount))
};

struct EnrolledCourseResource {
    EnrolledCourseResourceCourse course{};
    qint64 progressPct = 0;
    qint64 watchedMinutes = 0;
    std::optional<qint64> lastLessonId{};
    std::optional<QString> lastLessonTitle{};
    bool isCompleted = false;
    std::optional<QString> completedAt{};
    std::optional<QString> startedAt{};

    using R = EnrolledCourseResource;
    ZUVO_WIRE_RECORD(EnrolledCourseResource, w::required("course", &R::course),
                     w::required("progress_pct", &R::progressPct),
                     w::required("watched_minutes", &R::watchedMinutes),
                     w::nullable("last_lesson_id", &R::lastLessonId),
                     w::nullable("last_lesson_title", &R::lastLessonTitle),
                     w::required("is_completed", &R::isCompleted),
                     w::nullable("completed_at", &R::completedAt),
                     w::nullable("started_at", &R::startedAt))
};

using MeCourses200Response =
    DataMetaReply<"MeCourses200Response", QList<EnrolledCourseResource>, MeCourses200ResponseMeta>;

// A course row of the home dashboard.
struct OwnedCourse {
    qint64 id = 0;
    QString slug{};
    QString title{};
    std::optional<QString> coverUrl{};
    qint64 progressPct = 0;
    qint64 lessonsCount = 0;
    bool isCompleted = false;

    using R = OwnedCourse;
    ZUVO_WIRE_RECORD(OwnedCourse, w::required("id", &R::id), w::required("slug", &R::slug),
                     w::required("title", &R::title), w::nullable("cover_url", &R::coverUrl),
                     w::required("progress_pct", &R::progressPct),
                     w::required("lessons_count", &R::lessonsCount),
                     w::required("is_completed", &R::isCompleted))
};

// ---- Continue card and recommendations -----------------------------------------------------

// The course of the continue card: the enrolled course's keys.
struct ContinueCourse : EnrolledCourseResourceCourse {
    ZUVO_WIRE_RECORD_ON(ContinueCourse, EnrolledCourseResourceCourse)
};

struct ContinueLesson {
    qint64 id = 0;
    QString title{};

    ZUVO_WIRE_RECORD(ContinueLesson, w::required("id", &ContinueLesson::id),
                     w::required("title", &ContinueLesson::title))
};

struct ContinueCard {
    ContinueCourse course{};
    qint64 progressPct = 0;
    qint64 watchedMinutes = 0;
    std::optional<ContinueLesson> lastLesson{};

    ZUVO_WIRE_RECORD(ContinueCard, w::required("course", &ContinueCard::course),
                     w::required("progress_pct", &ContinueCard::progressPct),
                     w::required("watched_minutes", &ContinueCard::watchedMinutes),
                     w::nullable("last_lesson", &ContinueCard::lastLesson))
};

struct RecommendationNote {
    QString code{};
    QString label{};

    ZUVO_WIRE_RECORD(RecommendationNote, w::required("code", &RecommendationNote::code),
                     w::required("label", &RecommendationNote::label))
};

struct RecommendedCourse {
    qint64 id = 0;
    QString slug{};
    QString title{};
    std::optional<QString> subtitle{};
    std::optional<QString> coverUrl{};
    qint64 price = 0;
    std::optional<qint64> compareAtPrice{};
    qint64 durationMinutes = 0;
    qint64 lessonsCount = 0;
    WireNumber ratingAvg{};
    qint64 ratingCount = 0;
    qint64 studentsCount = 0;
    std::optional<QString> tag{};
    RecommendationNote reason{};

    using R = RecommendedCourse;
    ZUVO_WIRE_RECORD(RecommendedCourse, w::required("id", &R::id), w::required("slug", &R::slug),
                     w::required("title", &R::title), w::nullable("subtitle", &R::subtitle),
                     w::nullable("cover_url", &R::coverUrl), w::required("price", &R::price),
                     w::nullable("compare_at_price", &R::compareAtPrice),
                     w::required("duration_minutes", &R::durationMinutes),
                     w::required("lessons_count", &R::lessonsCount),
                     w::required("rating_avg", &R::ratingAvg),
                     w::required("rating_count", &R::ratingCount),
                     w::required("students_count", &R::studentsCount), w::nullable("tag", &R::tag),
                     w::required("reason", &R::reason))
};

// ---- Picks, activity, badge summary, next workshop -----------------------------------------

struct PopularCourse {
    qint64 id = 0;
    QString slug{};
    QString title{};
    std::optional<QString> coverUrl{};
    qint64 studentsCount = 0;
    WireNumber ratingAvg{};
    qint64 price = 0;
    std::optional<qint64> compareAtPrice{};

    using R = PopularCourse;
    ZUVO_WIRE_RECORD(PopularCourse, w::required("id", &R::id), w::required("slug", &R::slug),
                     w::required("title", &R::title), w::nullable("cover_url", &R::coverUrl),
                     w::required("students_count", &R::studentsCount),
                     w::required("rating_avg", &R::ratingAvg), w::required("price", &R::price),
                     w::nullable("compare_at_price", &R::compareAtPrice))
};

ZUVO_WIRE_RECORD_OF(domain::ShopPick, ShopPick, w::required("id", &R::id),
                    w::required("sku", &R::sku), w::required("name", &R::name),
                    w::nullable("image_url", &R::imageUrl), w::required("price", &R::price),
                    w::nullable("compare_at_price", &R::compareAtPrice))
using ShopPick = domain::ShopPick;

struct BlogPick {
    qint64 id = 0;
    QString slug{};
    QString title{};
    std::optional<QString> coverUrl{};
    qint64 readingMinutes = 0;
    // Free text; "video" marks a video post.
    QString type{};

    using R = BlogPick;
    ZUVO_WIRE_RECORD(BlogPick, w::required("id", &R::id), w::required("slug", &R::slug),
                     w::required("title", &R::title), w::nullable("cover_url", &R::coverUrl),
                     w::required("reading_minutes", &R::readingMinutes),
                     w::required("type", &R::type))
};

struct MeHome200ResponseDataActivityInnerSubject {
    qint64 id = 0;
    QString title{};

    ZUVO_WIRE_RECORD(MeHome200ResponseDataActivityInnerSubject,
                     w::required("id", &MeHome200ResponseDataActivityInnerSubject::id),
                     w::required("title", &MeHome200ResponseDataActivityInnerSubject::title))
};

struct MeHome200ResponseDataActivityInner {
    QString kind{};
    QString icon{};
    QString tint{};
    QString title{};
    QString occurredAt{};
    MeHome200ResponseDataActivityInnerSubject subject{};

    using R = MeHome200ResponseDataActivityInner;
    ZUVO_WIRE_RECORD(MeHome200ResponseDataActivityInner, w::required("kind", &R::kind),
                     w::required("icon", &R::icon), w::required("tint", &R::tint),
                     w::required("title", &R::title), w::required("occurred_at", &R::occurredAt),
                     w::required("subject", &R::subject))
};

struct HomeBadge {
    QString key{};
    QString title{};
    QString icon{};
    QString tint{};
    QString earnedAt{};

    ZUVO_WIRE_RECORD(HomeBadge, w::required("key", &HomeBadge::key),
                     w::required("title", &HomeBadge::title), w::required("icon", &HomeBadge::icon),
                     w::required("tint", &HomeBadge::tint),
                     w::required("earned_at", &HomeBadge::earnedAt))
};

struct MeHome200ResponseDataBadges {
    qint64 earned = 0;
    qint64 total = 0;
    QList<HomeBadge> items{};

    ZUVO_WIRE_RECORD(MeHome200ResponseDataBadges,
                     w::required("earned", &MeHome200ResponseDataBadges::earned),
                     w::required("total", &MeHome200ResponseDataBadges::total),
                     w::required("items", &MeHome200ResponseDataBadges::items))
};

struct HomeWorkshopCourse {
    qint64 id = 0;
    QString title{};

    ZUVO_WIRE_RECORD(HomeWorkshopCourse, w::required("id", &HomeWorkshopCourse::id),
                     w::required("title", &HomeWorkshopCourse::title))
};

struct HomeWorkshopCard : WorkshopTimes {
    bool isFree = false;
    bool hasReminder = false;
    std::optional<HomeWorkshopCourse> course{};

    using R = HomeWorkshopCard;
    ZUVO_WIRE_RECORD_ON(HomeWorkshopCard, WorkshopTimes, w::required("is_free", &R::isFree),
                        w::required("has_reminder", &R::hasReminder),
                        w::nullable("course", &R::course))
};

// ---- Streak and daily goal -----------------------------------------------------------------

ZUVO_WIRE_RECORD_OF(domain::Streak, MeHome200ResponseDataStreak,
                    w::required("current", &R::current), w::required("longest", &R::longest),
                    w::required("is_live", &R::isLive), w::required("week", &R::week))
using MeHome200ResponseDataStreak = domain::Streak;

ZUVO_WIRE_RECORD_OF(domain::DailyGoal, MeHome200ResponseDataDailyGoal,
                    w::required("minutes_watched", &R::minutesWatched),
                    w::required("goal_minutes", &R::goalMinutes),
                    w::required("lessons_completed", &R::lessonsCompleted),
                    w::required("goal_met", &R::goalMet),
                    w::required("progress_pct", &R::progressPct))
using MeHome200ResponseDataDailyGoal = domain::DailyGoal;

struct StreakDay {
    QString date{};
    qint64 weekday = 0;
    qint64 minutesWatched = 0;
    qint64 lessonsCompleted = 0;
    qint64 goalMinutes = 0;
    bool goalMet = false;
    bool isToday = false;
    bool isFuture = false;

    using R = StreakDay;
    ZUVO_WIRE_RECORD(StreakDay, w::required("date", &R::date), w::required("weekday", &R::weekday),
                     w::required("minutes_watched", &R::minutesWatched),
                     w::required("lessons_completed", &R::lessonsCompleted),
                     w::required("goal_minutes", &R::goalMinutes),
                     w::required("goal_met", &R::goalMet), w::required("is_today", &R::isToday),
                     w::required("is_future", &R::isFuture))
};

struct MeStreak200ResponseData {
    qint64 currentDays = 0;
    qint64 longestDays = 0;
    std::optional<QString> lastActiveDate{};
    bool isLive = false;
    qint64 goalMinutes = 0;
    QList<StreakDay> week{};

    using R = MeStreak200ResponseData;
    ZUVO_WIRE_RECORD(MeStreak200ResponseData, w::required("current_days", &R::currentDays),
                     w::required("longest_days", &R::longestDays),
                     w::nullable("last_active_date", &R::lastActiveDate),
                     w::required("is_live", &R::isLive),
                     w::required("goal_minutes", &R::goalMinutes), w::required("week", &R::week))
};

using MeStreak200Response = DataReply<"MeStreak200Response", MeStreak200ResponseData>;

struct MeGoalUpdateRequest {
    qint64 dailyMinutes = 0;

    ZUVO_WIRE_RECORD(MeGoalUpdateRequest,
                     w::required("daily_minutes", &MeGoalUpdateRequest::dailyMinutes))
};

struct MeGoalUpdate200ResponseData {
    qint64 goalMinutes = 0;

    ZUVO_WIRE_RECORD(MeGoalUpdate200ResponseData,
                     w::required("goal_minutes", &MeGoalUpdate200ResponseData::goalMinutes))
};

using MeGoalUpdate200Response = DataReply<"MeGoalUpdate200Response", MeGoalUpdate200ResponseData>;

// ---- Home dashboard reply ------------------------------------------------------------------

ZUVO_WIRE_RECORD_OF(domain::HomeStats, MeHome200ResponseDataStats,
                    w::required("active_courses", &R::activeCourses),
                    w::required("hours_learned", &R::hoursLearned),
                    w::required("certificates", &R::certificates),
                    w::required("wallet_balance", &R::walletBalance))
using MeHome200ResponseDataStats = domain::HomeStats;

// The twelve dashboard sections, converted in this order.
struct MeHome200ResponseData {
    std::optional<ContinueCard> continue_{};
    MeHome200ResponseDataDailyGoal dailyGoal{};
    MeHome200ResponseDataStreak streak{};
    std::optional<HomeWorkshopCard> nextWorkshop{};
    MeHome200ResponseDataStats stats{};
    QList<RecommendedCourse> recommended{};
    QList<OwnedCourse> enrolled{};
    QList<PopularCourse> popular{};
    QList<ShopPick> shop{};
    QList<BlogPick> blog{};
    QList<MeHome200ResponseDataActivityInner> activity{};
    MeHome200ResponseDataBadges badges{};

    using R = MeHome200ResponseData;
    ZUVO_WIRE_RECORD(MeHome200ResponseData, w::nullable("continue", &R::continue_),
                     w::required("daily_goal", &R::dailyGoal), w::required("streak", &R::streak),
                     w::nullable("next_workshop", &R::nextWorkshop),
                     w::required("stats", &R::stats), w::required("recommended", &R::recommended),
                     w::required("enrolled", &R::enrolled), w::required("popular", &R::popular),
                     w::required("shop", &R::shop), w::required("blog", &R::blog),
                     w::required("activity", &R::activity), w::required("badges", &R::badges))
};

struct MeHome200ResponseMeta {
    // Any value but null; not interpreted.
    Json pending{};

    ZUVO_WIRE_RECORD(MeHome200ResponseMeta, w::required("pending", &MeHome200ResponseMeta::pending))
};

using MeHome200Response =
    DataMetaReply<"MeHome200Response", MeHome200ResponseData, MeHome200ResponseMeta>;

// ---- Badges --------------------------------------------------------------------------------

struct BadgeResourceCriteria {
    std::optional<QString> metric{};
    qint64 atLeast = 0;

    ZUVO_WIRE_RECORD(BadgeResourceCriteria, w::nullable("metric", &BadgeResourceCriteria::metric),
                     w::required("at_least", &BadgeResourceCriteria::atLeast))
};

struct BadgeResource {
    QString key{};
    QString title{};
    QString description{};
    std::optional<QString> criterionText{};
    QString icon{};
    QString tint{};
    bool earned = false;
    std::optional<QString> earnedAt{};
    BadgeResourceCriteria criteria{};
    qint64 progress = 0;
    bool available = false;
    std::optional<QString> pendingMilestone{};

    using R = BadgeResource;
    ZUVO_WIRE_RECORD(BadgeResource, w::required("key", &R::key), w::required("title", &R::title),
                     w::required("description", &R::description),
                     w::nullable("criterion_text", &R::criterionText),
                     w::required("icon", &R::icon), w::required("tint", &R::tint),
                     w::required("earned", &R::earned), w::nullable("earned_at", &R::earnedAt),
                     w::required("criteria", &R::criteria), w::required("progress", &R::progress),
                     w::required("available", &R::available),
                     w::nullable("pending_milestone", &R::pendingMilestone))
};

struct MeBadges200ResponseMeta {
    qint64 earnedCount = 0;
    qint64 total = 0;

    ZUVO_WIRE_RECORD(MeBadges200ResponseMeta,
                     w::required("earned_count", &MeBadges200ResponseMeta::earnedCount),
                     w::required("total", &MeBadges200ResponseMeta::total))
};

using MeBadges200Response =
    DataMetaReply<"MeBadges200Response", QList<BadgeResource>, MeBadges200ResponseMeta>;

// ---- Banners -------------------------------------------------------------------------------

ZUVO_WIRE_RECORD_OF(domain::CampaignBanner, BannerResource, w::required("id", &R::id),
                    w::required("placement", &R::placement), w::required("title", &R::title),
                    w::nullable("subtitle", &R::subtitle), w::nullable("image_url", &R::imageUrl),
                    w::nullable("target_url", &R::targetUrl))
using BannerResource = domain::CampaignBanner;

using BannersIndex200Response = DataReply<"BannersIndex200Response", QList<BannerResource>>;

} // namespace zuvo::api
