#pragma once

// Live workshops and the global search.

#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/shared_records.h"
#include "zuvo_api/src/model/wire_record.h"

namespace zuvo::api {

// ---- Workshops -----------------------------------------------------------------------------

struct WorkshopCourseRef {
    qint64 id = 0;
    QString title{};
    QString slug{};

    ZUVO_WIRE_RECORD(WorkshopCourseRef, w::required("id", &WorkshopCourseRef::id),
                     w::required("title", &WorkshopCourseRef::title),
                     w::required("slug", &WorkshopCourseRef::slug))
};

struct WorkshopInstructorRef {
    QString name{};

    ZUVO_WIRE_RECORD(WorkshopInstructorRef, w::required("name", &WorkshopInstructorRef::name))
};

// The lesson that holds a workshop's recording.
struct WorkshopResourceRecording {
    qint64 lessonId = 0;
    QString title{};
    qint64 courseId = 0;
    QString courseSlug{};

    ZUVO_WIRE_RECORD(WorkshopResourceRecording,
                     w::required("lesson_id", &WorkshopResourceRecording::lessonId),
                     w::required("title", &WorkshopResourceRecording::title),
                     w::required("course_id", &WorkshopResourceRecording::courseId),
                     w::required("course_slug", &WorkshopResourceRecording::courseSlug))
};

// The keys a workshop card on the dashboard and a workshop page begin with.
struct WorkshopTimes {
    qint64 id = 0;
    QString title{};
    QString startsAt{};
    QString startsAtJalali{};
    qint64 durationMinutes = 0;
    // Free text: "scheduled", "live", "ended", "cancelled" or anything else.
    QString status{};

    using R = WorkshopTimes;
    ZUVO_WIRE_RECORD(WorkshopTimes, w::required("id", &R::id), w::required("title", &R::title),
                     w::required("starts_at", &R::startsAt),
                     w::required("starts_at_jalali", &R::startsAtJalali),
                     w::required("duration_minutes", &R::durationMinutes),
                     w::required("status", &R::status))
};

struct WorkshopResource : WorkshopTimes {
    QString statusLabel{};
    bool isFree = false;
    std::optional<qint64> capacity{};
    bool hasReminder = false;
    std::optional<QString> joinUrl{};
    QString joinUrlAvailableAt{};
    std::optional<WorkshopCourseRef> course{};
    std::optional<WorkshopInstructorRef> instructor{};
    std::optional<QString> description{};
    std::optional<WorkshopResourceRecording> recording{};

    using R = WorkshopResource;
    ZUVO_WIRE_RECORD_ON(
        WorkshopResource, WorkshopTimes, w::required("status_label", &R::statusLabel),
        w::required("is_free", &R::isFree), w::nullable("capacity", &R::capacity),
        w::required("has_reminder", &R::hasReminder), w::nullable("join_url", &R::joinUrl),
        w::required("join_url_available_at", &R::joinUrlAvailableAt),
        w::nullable("course", &R::course), w::nullable("instructor", &R::instructor),
        w::optional("description", &R::description), w::optional("recording", &R::recording))
};

using WorkshopsShow200Response = DataReply<"WorkshopsShow200Response", WorkshopResource>;

struct WorkshopsReminderSet201ResponseData {
    bool hasReminder = false;

    ZUVO_WIRE_RECORD(WorkshopsReminderSet201ResponseData,
                     w::required("has_reminder", &WorkshopsReminderSet201ResponseData::hasReminder))
};

// The answer of setting and of clearing a reminder.
using WorkshopsReminderSet201Response =
    DataReply<"WorkshopsReminderSet201Response", WorkshopsReminderSet201ResponseData>;

using WorkshopsIndex200Response =
    DataMetaReply<"WorkshopsIndex200Response", QList<WorkshopResource>,
                  LessonsQuestionsIndex200ResponseMeta>;

// ---- Search --------------------------------------------------------------------------------

// Hits per kind: the service always answers 5 (5.0 matches too; written as 5).
enum class Search200ResponseMetaPerTypeEnum { number5 };
ZUVO_WIRE_ENUM(Search200ResponseMetaPerTypeEnum, {Search200ResponseMetaPerTypeEnum::number5, 5})

struct Search200ResponseMeta {
    QString query{};
    // The kinds searched, as listed by the service (any values but null).
    QList<Json> types{};
    Search200ResponseMetaPerTypeEnum perType{};
    qint64 returned = 0;
    // Any value but null, as received.
    Json pending{};

    ZUVO_WIRE_RECORD(Search200ResponseMeta, w::required("query", &Search200ResponseMeta::query),
                     w::required("types", &Search200ResponseMeta::types),
                     w::required("per_type", &Search200ResponseMeta::perType),
                     w::required("returned", &Search200ResponseMeta::returned),
                     w::required("pending", &Search200ResponseMeta::pending))
};

// One hit of any kind: every key present, only "type" and "title" must hold a value.
struct SearchHit {
    QString type{};
    QString title{};
    std::optional<QString> slug{};
    std::optional<qint64> id{};
    std::optional<QString> subtitle{};
    std::optional<QString> excerpt{};
    std::optional<QString> coverUrl{};
    std::optional<qint64> price{};
    std::optional<qint64> studentsCount{};
    std::optional<QString> sku{};
    std::optional<bool> inStock{};
    std::optional<qint64> readingMinutes{};
    std::optional<QString> courseSlug{};
    std::optional<QString> courseTitle{};
    std::optional<QString> number{};
    std::optional<QString> status{};

    using R = SearchHit;
    ZUVO_WIRE_RECORD(SearchHit, w::required("type", &R::type), w::required("title", &R::title),
                     w::nullable("slug", &R::slug), w::nullable("id", &R::id),
                     w::nullable("subtitle", &R::subtitle), w::nullable("excerpt", &R::excerpt),
                     w::nullable("cover_url", &R::coverUrl), w::nullable("price", &R::price),
                     w::nullable("students_count", &R::studentsCount), w::nullable("sku", &R::sku),
                     w::nullable("in_stock", &R::inStock),
                     w::nullable("reading_minutes", &R::readingMinutes),
                     w::nullable("course_slug", &R::courseSlug),
                     w::nullable("course_title", &R::courseTitle),
                     w::nullable("number", &R::number), w::nullable("status", &R::status))
};

using Search200Response =
    DataMetaReply<"Search200Response", WireMap<QList<SearchHit>>, Search200ResponseMeta>;

} // namespace zuvo::api
