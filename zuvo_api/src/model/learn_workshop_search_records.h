#pragma once

// Live workshops and the global search.

#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/shared_records.h"
#include "zuvo_api/src/model/wire_record.h"

namespace zuvo::api {

// ---- Workshops -----------------------------------------------------------------------------

struct WorkshopCourseRef {
    ZUVO_WIRE_FIELDS(WorkshopCourseRef);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
    ZUVO_WIRE_REQUIRED(QString, slug, "slug");
};

struct WorkshopInstructorRef {
    ZUVO_WIRE_FIELDS(WorkshopInstructorRef);
    ZUVO_WIRE_REQUIRED(QString, name, "name");
};

// The lesson that holds a workshop's recording.
struct WorkshopResourceRecording {
    ZUVO_WIRE_FIELDS(WorkshopResourceRecording);
    ZUVO_WIRE_REQUIRED(qint64, lessonId, "lesson_id");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
    ZUVO_WIRE_REQUIRED(qint64, courseId, "course_id");
    ZUVO_WIRE_REQUIRED(QString, courseSlug, "course_slug");
};

// The keys a workshop card on the dashboard and a workshop page begin with.
struct WorkshopTimes {
    ZUVO_WIRE_FIELDS(WorkshopTimes);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
    ZUVO_WIRE_REQUIRED(QString, startsAt, "starts_at");
    ZUVO_WIRE_REQUIRED(QString, startsAtJalali, "starts_at_jalali");
    ZUVO_WIRE_REQUIRED(qint64, durationMinutes, "duration_minutes");
    // Free text: "scheduled", "live", "ended", "cancelled" or anything else.
    ZUVO_WIRE_REQUIRED(QString, status, "status");
};

struct WorkshopResource : WorkshopTimes {
    ZUVO_WIRE_FIELDS_ON(WorkshopResource, WorkshopTimes);
    ZUVO_WIRE_REQUIRED(QString, statusLabel, "status_label");
    ZUVO_WIRE_REQUIRED(bool, isFree, "is_free");
    ZUVO_WIRE_NULLABLE(qint64, capacity, "capacity");
    ZUVO_WIRE_REQUIRED(bool, hasReminder, "has_reminder");
    ZUVO_WIRE_NULLABLE(QString, joinUrl, "join_url");
    ZUVO_WIRE_REQUIRED(QString, joinUrlAvailableAt, "join_url_available_at");
    ZUVO_WIRE_NULLABLE(WorkshopCourseRef, course, "course");
    ZUVO_WIRE_NULLABLE(WorkshopInstructorRef, instructor, "instructor");
    ZUVO_WIRE_OPTIONAL(QString, description, "description");
    ZUVO_WIRE_OPTIONAL(WorkshopResourceRecording, recording, "recording");
};

using WorkshopsShow200Response = DataReply<"WorkshopsShow200Response", WorkshopResource>;

struct WorkshopsReminderSet201ResponseData {
    ZUVO_WIRE_FIELDS(WorkshopsReminderSet201ResponseData);
    ZUVO_WIRE_REQUIRED(bool, hasReminder, "has_reminder");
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
    ZUVO_WIRE_FIELDS(Search200ResponseMeta);
    ZUVO_WIRE_REQUIRED(QString, query, "query");
    // The kinds searched, as listed by the service (any values but null).
    ZUVO_WIRE_REQUIRED(QList<Json>, types, "types");
    ZUVO_WIRE_REQUIRED(Search200ResponseMetaPerTypeEnum, perType, "per_type");
    ZUVO_WIRE_REQUIRED(qint64, returned, "returned");
    // Any value but null, as received.
    ZUVO_WIRE_REQUIRED(Json, pending, "pending");
};

// One hit of any kind: every key present, only "type" and "title" must hold a value.
struct SearchHit {
    ZUVO_WIRE_FIELDS(SearchHit);
    ZUVO_WIRE_REQUIRED(QString, type, "type");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
    ZUVO_WIRE_NULLABLE(QString, slug, "slug");
    ZUVO_WIRE_NULLABLE(qint64, id, "id");
    ZUVO_WIRE_NULLABLE(QString, subtitle, "subtitle");
    ZUVO_WIRE_NULLABLE(QString, excerpt, "excerpt");
    ZUVO_WIRE_NULLABLE(QString, coverUrl, "cover_url");
    ZUVO_WIRE_NULLABLE(qint64, price, "price");
    ZUVO_WIRE_NULLABLE(qint64, studentsCount, "students_count");
    ZUVO_WIRE_NULLABLE(QString, sku, "sku");
    ZUVO_WIRE_NULLABLE(bool, inStock, "in_stock");
    ZUVO_WIRE_NULLABLE(qint64, readingMinutes, "reading_minutes");
    ZUVO_WIRE_NULLABLE(QString, courseSlug, "course_slug");
    ZUVO_WIRE_NULLABLE(QString, courseTitle, "course_title");
    ZUVO_WIRE_NULLABLE(QString, number, "number");
    ZUVO_WIRE_NULLABLE(QString, status, "status");
};

using Search200Response =
    DataMetaReply<"Search200Response", WireMap<QList<SearchHit>>, Search200ResponseMeta>;

} // namespace zuvo::api
