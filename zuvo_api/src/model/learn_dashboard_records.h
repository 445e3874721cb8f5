/*
 * Describes the JSON of a learner's course list, home dashboard, streak, daily goal, badges and
 * banners as field tables that pair a C++ member with its wire key. Small row structs nest in
 * section structs, the dashboard sections nest in MeHome200ResponseData, and named DataReply or
 * DataMetaReply aliases wrap the results, so a type has to be declared above the one that holds
 * it. Dates and times stay plain text and averages stay WireNumber, which leaves parsing to
 * whoever reads the records. registerLearnRecords enters these types in the record table.
 */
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

struct MeCourses200ResponseMeta {
    ZUVO_WIRE_FIELDS(MeCourses200ResponseMeta);
    // Plain text, not an enum, so this record sets no list of permitted filters.
    ZUVO_WIRE_REQUIRED(QString, filter, "filter");
    // Required, and so are its keys all, learning and completed; a reply that leaves one tally out
    // does not match the record.
    ZUVO_WIRE_REQUIRED(MeCourses200ResponseMetaCounts, counts, "counts");
};

// ContinueCourse derives from this struct, so a key added, removed or made nullable here changes
// the dashboard's continue card as well as the My courses list.
struct EnrolledCourseResourceCourse {
    ZUVO_WIRE_FIELDS(EnrolledCourseResourceCourse);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, slug, "slug");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
    ZUVO_WIRE_NULLABLE(QString, subtitle, "subtitle");
    ZUVO_WIRE_NULLABLE(QString, coverUrl, "cover_url");
    ZUVO_WIRE_REQUIRED(qint64, durationMinutes, "duration_minutes");
    ZUVO_WIRE_REQUIRED(qint64, lessonsCount, "lessons_count");
};

// Progress sits beside the nested course, not inside it. The last lesson is two flat fields that
// can be null independently, so an id may come without a title; test each one before use.
struct EnrolledCourseResource {
    ZUVO_WIRE_FIELDS(EnrolledCourseResource);
    ZUVO_WIRE_REQUIRED(EnrolledCourseResourceCourse, course, "course");
    ZUVO_WIRE_REQUIRED(qint64, progressPct, "progress_pct");
    ZUVO_WIRE_REQUIRED(qint64, watchedMinutes, "watched_minutes");
    ZUVO_WIRE_NULLABLE(qint64, lastLessonId, "last_lesson_id");
    ZUVO_WIRE_NULLABLE(QString, lastLessonTitle, "last_lesson_title");
    // Read independently of completed_at, which may be null either way. Decide completion by this
    // flag and use the time only for display.
    ZUVO_WIRE_REQUIRED(bool, isCompleted, "is_completed");
    ZUVO_WIRE_NULLABLE(QString, completedAt, "completed_at");
    ZUVO_WIRE_NULLABLE(QString, startedAt, "started_at");
};

using MeCourses200Response =
    DataMetaReply<"MeCourses200Response", QList<EnrolledCourseResource>, MeCourses200ResponseMeta>;

// A course row of the home dashboard.
struct OwnedCourse {
    // A flat row: progress and completion stand next to the course's own keys, whereas
    // EnrolledCourseResource nests the course. The two are not interchangeable even where the
    // member names agree.
    ZUVO_WIRE_FIELDS(OwnedCourse);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, slug, "slug");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
    ZUVO_WIRE_NULLABLE(QString, coverUrl, "cover_url");
    ZUVO_WIRE_REQUIRED(qint64, progressPct, "progress_pct");
    ZUVO_WIRE_REQUIRED(qint64, lessonsCount, "lessons_count");
    ZUVO_WIRE_REQUIRED(bool, isCompleted, "is_completed");
};

// ---- Continue card and recommendations -----------------------------------------------------

// The course of the continue card: the enrolled course's keys.
struct ContinueCourse : EnrolledCourseResourceCourse {
    // Adds no key of its own. The base is named here so that its seven keys, from id to
    // lessons_count, belong to this record too.
    ZUVO_WIRE_FIELDS_ON(ContinueCourse, EnrolledCourseResourceCourse);
};

struct ContinueLesson {
    ZUVO_WIRE_FIELDS(ContinueLesson);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
};

struct ContinueCard {
    ZUVO_WIRE_FIELDS(ContinueCard);
    ZUVO_WIRE_REQUIRED(ContinueCourse, course, "course");
    ZUVO_WIRE_REQUIRED(qint64, progressPct, "progress_pct");
    ZUVO_WIRE_REQUIRED(qint64, watchedMinutes, "watched_minutes");
    // One null covers the whole lesson, so a lesson that is present has both its id and its title.
    // EnrolledCourseResource sends the same two facts as separately nullable fields.
    ZUVO_WIRE_NULLABLE(ContinueLesson, lastLesson, "last_lesson");
};

// Both texts are required wherever a note appears. The code is free text, so a reader that
// switches on it needs a fallback for codes it does not know.
struct RecommendationNote {
    ZUVO_WIRE_FIELDS(RecommendationNote);
    ZUVO_WIRE_REQUIRED(QString, code, "code");
    ZUVO_WIRE_REQUIRED(QString, label, "label");
};

struct RecommendedCourse {
    ZUVO_WIRE_FIELDS(RecommendedCourse);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, slug, "slug");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
    ZUVO_WIRE_NULLABLE(QString, subtitle, "subtitle");
    ZUVO_WIRE_NULLABLE(QString, coverUrl, "cover_url");
    ZUVO_WIRE_REQUIRED(qint64, price, "price");
    // Null means there is no second price to show; test for a value before working out a discount,
    // since treating null as 0 would give a negative one. The price itself is required.
    ZUVO_WIRE_NULLABLE(qint64, compareAtPrice, "compare_at_price");
    ZUVO_WIRE_REQUIRED(qint64, durationMinutes, "duration_minutes");
    ZUVO_WIRE_REQUIRED(qint64, lessonsCount, "lessons_count");
    // An average such as 4.5 has no exact integer form, so this is a WireNumber while the count
    // below it is a qint64.
    ZUVO_WIRE_REQUIRED(WireNumber, ratingAvg, "rating_avg");
    ZUVO_WIRE_REQUIRED(qint64, ratingCount, "rating_count");
    ZUVO_WIRE_REQUIRED(qint64, studentsCount, "students_count");
    ZUVO_WIRE_NULLABLE(QString, tag, "tag");
    ZUVO_WIRE_REQUIRED(RecommendationNote, reason, "reason");
};

// ---- Picks, activity, badge summary, next workshop -----------------------------------------

struct PopularCourse {
    ZUVO_WIRE_FIELDS(PopularCourse);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, slug, "slug");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
    ZUVO_WIRE_NULLABLE(QString, coverUrl, "cover_url");
    ZUVO_WIRE_REQUIRED(qint64, studentsCount, "students_count");
    // Comes without the rating_count that RecommendedCourse has, so this row cannot say how many
    // ratings stand behind the average.
    ZUVO_WIRE_REQUIRED(WireNumber, ratingAvg, "rating_avg");
    ZUVO_WIRE_REQUIRED(qint64, price, "price");
    ZUVO_WIRE_NULLABLE(qint64, compareAtPrice, "compare_at_price");
};

// R stands for domain::ShopPick, so each entry ties a wire key to a domain member, for example
// image_url to imageUrl. Renaming a member there means editing this table, while the key strings
// must stay as the server sends them. Changing a member's type there changes what is read here.
ZUVO_WIRE_RECORD_OF(domain::ShopPick, ShopPick, w::required("id", &R::id),
                    w::required("sku", &R::sku), w::required("name", &R::name),
                    w::nullable("image_url", &R::imageUrl), w::required("price", &R::price),
                    w::nullable("compare_at_price", &R::compareAtPrice))

struct BlogPick {
    ZUVO_WIRE_FIELDS(BlogPick);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, slug, "slug");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
    ZUVO_WIRE_NULLABLE(QString, coverUrl, "cover_url");
    ZUVO_WIRE_REQUIRED(qint64, readingMinutes, "reading_minutes");
    // Free text; "video" marks a video post.
    ZUVO_WIRE_REQUIRED(QString, type, "type");
};

// Has no type key of its own, so a reader has only the outer entry's kind to tell what the id
// refers to.
struct MeHome200ResponseDataActivityInnerSubject {
    ZUVO_WIRE_FIELDS(MeHome200ResponseDataActivityInnerSubject);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
};

struct MeHome200ResponseDataActivityInner {
    ZUVO_WIRE_FIELDS(MeHome200ResponseDataActivityInner);
    ZUVO_WIRE_REQUIRED(QString, kind, "kind");
    ZUVO_WIRE_REQUIRED(QString, icon, "icon");
    ZUVO_WIRE_REQUIRED(QString, tint, "tint");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
    ZUVO_WIRE_REQUIRED(QString, occurredAt, "occurred_at");
    // Required, so an activity entry has to name a subject; null is not a valid way to say there
    // is none.
    ZUVO_WIRE_REQUIRED(MeHome200ResponseDataActivityInnerSubject, subject, "subject");
};

struct HomeBadge {
    ZUVO_WIRE_FIELDS(HomeBadge);
    ZUVO_WIRE_REQUIRED(QString, key, "key");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
    ZUVO_WIRE_REQUIRED(QString, icon, "icon");
    ZUVO_WIRE_REQUIRED(QString, tint, "tint");
    // Required here but nullable in BadgeResource: this list holds badges with an earning time,
    // while the full badge list also has room for those not yet earned.
    ZUVO_WIRE_REQUIRED(QString, earnedAt, "earned_at");
};

struct MeHome200ResponseDataBadges {
    ZUVO_WIRE_FIELDS(MeHome200ResponseDataBadges);
    // Sent as its own number, not derived from items. Nothing in the record makes the two agree,
    // so take the tally from here and not from the length of the list.
    ZUVO_WIRE_REQUIRED(qint64, earned, "earned");
    ZUVO_WIRE_REQUIRED(qint64, total, "total");
    ZUVO_WIRE_REQUIRED(QList<HomeBadge>, items, "items");
};

struct HomeWorkshopCourse {
    ZUVO_WIRE_FIELDS(HomeWorkshopCourse);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
};

// Inherits its time keys from WorkshopTimes in the workshop and search header, so a change to that
// base reaches this card too.
struct HomeWorkshopCard : WorkshopTimes {
    ZUVO_WIRE_FIELDS_ON(HomeWorkshopCard, WorkshopTimes);
    ZUVO_WIRE_REQUIRED(bool, isFree, "is_free");
    ZUVO_WIRE_REQUIRED(bool, hasReminder, "has_reminder");
    // Null for a workshop that comes without a course; the card's own keys are still complete
    // then.
    ZUVO_WIRE_NULLABLE(HomeWorkshopCourse, course, "course");
};

// ---- Streak and daily goal -----------------------------------------------------------------

ZUVO_WIRE_RECORD_OF(domain::Streak, MeHome200ResponseDataStreak,
                    w::required("current", &R::current), w::required("longest", &R::longest),
                    w::required("is_live", &R::isLive), w::required("week", &R::week))

ZUVO_WIRE_RECORD_OF(domain::DailyGoal, MeHome200ResponseDataDailyGoal,
                    w::required("minutes_watched", &R::minutesWatched),
                    w::required("goal_minutes", &R::goalMinutes),
                    w::required("lessons_completed", &R::lessonsCompleted),
                    w::required("goal_met", &R::goalMet),
                    w::required("progress_pct", &R::progressPct))

struct StreakDay {
    ZUVO_WIRE_FIELDS(StreakDay);
    ZUVO_WIRE_REQUIRED(QString, date, "date");
    // A whole number whose starting day is not fixed by this record; the date beside it identifies
    // the day without that knowledge.
    ZUVO_WIRE_REQUIRED(qint64, weekday, "weekday");
    ZUVO_WIRE_REQUIRED(qint64, minutesWatched, "minutes_watched");
    ZUVO_WIRE_REQUIRED(qint64, lessonsCompleted, "lessons_completed");
    // Each day carries its own goal, so one week can mix days with different goals. Compare a
    // day's minutes with this value and not with the goal of the whole reply.
    ZUVO_WIRE_REQUIRED(qint64, goalMinutes, "goal_minutes");
    ZUVO_WIRE_REQUIRED(bool, goalMet, "goal_met");
    ZUVO_WIRE_REQUIRED(bool, isToday, "is_today");
    // A past day has both is_today and is_future false. Check this flag before treating goal_met =
    // false as a miss, because a day still to come cannot have met its goal.
    ZUVO_WIRE_REQUIRED(bool, isFuture, "is_future");
};

// Covers the same ground as the dashboard's streak section under other keys: current_days and
// longest_days here, current and longest there. That is why the two replies cannot share one
// record.
struct MeStreak200ResponseData {
    ZUVO_WIRE_FIELDS(MeStreak200ResponseData);
    ZUVO_WIRE_REQUIRED(qint64, currentDays, "current_days");
    ZUVO_WIRE_REQUIRED(qint64, longestDays, "longest_days");
    // Null when there is no active day to name, so the date must be tested before it is parsed.
    ZUVO_WIRE_NULLABLE(QString, lastActiveDate, "last_active_date");
    ZUVO_WIRE_REQUIRED(bool, isLive, "is_live");
    ZUVO_WIRE_REQUIRED(qint64, goalMinutes, "goal_minutes");
    ZUVO_WIRE_REQUIRED(QList<StreakDay>, week, "week");
};

using MeStreak200Response = DataReply<"MeStreak200Response", MeStreak200ResponseData>;

struct MeGoalUpdateRequest {
    ZUVO_WIRE_FIELDS(MeGoalUpdateRequest);
    // The request says daily_minutes while the reply below says goal_minutes, so the two cannot
    // share a struct. The type alone sets no range; zero and negative numbers fit it.
    ZUVO_WIRE_REQUIRED(qint64, dailyMinutes, "daily_minutes");
};

struct MeGoalUpdate200ResponseData {
    ZUVO_WIRE_FIELDS(MeGoalUpdate200ResponseData);
    ZUVO_WIRE_REQUIRED(qint64, goalMinutes, "goal_minutes");
};

using MeGoalUpdate200Response = DataReply<"MeGoalUpdate200Response", MeGoalUpdate200ResponseData>;

// ---- Home dashboard reply ------------------------------------------------------------------

ZUVO_WIRE_RECORD_OF(domain::HomeStats, MeHome200ResponseDataStats,
                    w::required("active_courses", &R::activeCourses),
                    w::required("hours_learned", &R::hoursLearned),
                    w::required("certificates", &R::certificates),
                    w::required("wallet_balance", &R::walletBalance))

// The twelve dashboard sections, converted in this order.
struct MeHome200ResponseData {
    // Only continue and next_workshop may be null. The other ten sections are required, so a list
    // section with nothing to show has to arrive as an empty list, not as null.
    ZUVO_WIRE_FIELDS(MeHome200ResponseData);
    // The trailing underscore is needed because continue is a C++ keyword; the wire key stays
    // without it.
    ZUVO_WIRE_NULLABLE(ContinueCard, continue_, "continue");
    ZUVO_WIRE_REQUIRED(MeHome200ResponseDataDailyGoal, dailyGoal, "daily_goal");
    ZUVO_WIRE_REQUIRED(MeHome200ResponseDataStreak, streak, "streak");
    ZUVO_WIRE_NULLABLE(HomeWorkshopCard, nextWorkshop, "next_workshop");
    ZUVO_WIRE_REQUIRED(MeHome200ResponseDataStats, stats, "stats");
    ZUVO_WIRE_REQUIRED(QList<RecommendedCourse>, recommended, "recommended");
    ZUVO_WIRE_REQUIRED(QList<OwnedCourse>, enrolled, "enrolled");
    ZUVO_WIRE_REQUIRED(QList<PopularCourse>, popular, "popular");
    ZUVO_WIRE_REQUIRED(QList<ShopPick>, shop, "shop");
    ZUVO_WIRE_REQUIRED(QList<BlogPick>, blog, "blog");
    ZUVO_WIRE_REQUIRED(QList<MeHome200ResponseDataActivityInner>, activity, "activity");
    ZUVO_WIRE_REQUIRED(MeHome200ResponseDataBadges, badges, "badges");
};

struct MeHome200ResponseMeta {
    ZUVO_WIRE_FIELDS(MeHome200ResponseMeta);
    // Any value but null; not interpreted.
    ZUVO_WIRE_REQUIRED(Json, pending, "pending");
};

using MeHome200Response =
    DataMetaReply<"MeHome200Response", MeHome200ResponseData, MeHome200ResponseMeta>;

// ---- Badges --------------------------------------------------------------------------------

struct BadgeResourceCriteria {
    ZUVO_WIRE_FIELDS(BadgeResourceCriteria);
    // May be null while at_least is still required, so a threshold can arrive without naming what
    // it counts.
    ZUVO_WIRE_NULLABLE(QString, metric, "metric");
    ZUVO_WIRE_REQUIRED(qint64, atLeast, "at_least");
};

struct BadgeResource {
    ZUVO_WIRE_FIELDS(BadgeResource);
    ZUVO_WIRE_REQUIRED(QString, key, "key");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
    ZUVO_WIRE_REQUIRED(QString, description, "description");
    ZUVO_WIRE_NULLABLE(QString, criterionText, "criterion_text");
    ZUVO_WIRE_REQUIRED(QString, icon, "icon");
    ZUVO_WIRE_REQUIRED(QString, tint, "tint");
    // Tells whether the badge is held. Prefer it to testing earned_at, which is nullable and not
    // tied to this flag by the record.
    ZUVO_WIRE_REQUIRED(bool, earned, "earned");
    ZUVO_WIRE_NULLABLE(QString, earnedAt, "earned_at");
    ZUVO_WIRE_REQUIRED(BadgeResourceCriteria, criteria, "criteria");
    ZUVO_WIRE_REQUIRED(qint64, progress, "progress");
    // Separate from earned and from pending_milestone. No rule here links the three, so a badge
    // that is not available may still have a null milestone text.
    ZUVO_WIRE_REQUIRED(bool, available, "available");
    ZUVO_WIRE_NULLABLE(QString, pendingMilestone, "pending_milestone");
};

struct MeBadges200ResponseMeta {
    ZUVO_WIRE_FIELDS(MeBadges200ResponseMeta);
    // Named earned_count here but earned in the dashboard's badge section, while total has the
    // same key in both.
    ZUVO_WIRE_REQUIRED(qint64, earnedCount, "earned_count");
    ZUVO_WIRE_REQUIRED(qint64, total, "total");
};

using MeBadges200Response =
    DataMetaReply<"MeBadges200Response", QList<BadgeResource>, MeBadges200ResponseMeta>;

// ---- Banners -------------------------------------------------------------------------------

ZUVO_WIRE_RECORD_OF(domain::CampaignBanner, BannerResource, w::required("id", &R::id),
                    w::required("placement", &R::placement), w::required("title", &R::title),
                    w::nullable("subtitle", &R::subtitle), w::nullable("image_url", &R::imageUrl),
                    w::nullable("target_url", &R::targetUrl))

using BannersIndex200Response = DataReply<"BannersIndex200Response", QList<BannerResource>>;

} // namespace zuvo::api
