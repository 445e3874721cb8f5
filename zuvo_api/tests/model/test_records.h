/*
 * Declares the sample records on which decoding, encoding, equality and hashing are tested. Each
 * field line gives a type, a member and a JSON key, and the macro chosen sets the presence rule.
 * Chapters hold lessons and lessons hold attachments, so a failure can be placed at three depths.
 * Fields are written and printed in declaration order, so moving one changes the texts that tests
 * compare.
 */
#pragma once

// Records shaped like the service's course rows, declared here so the kit can be tested on its
// own.

#include "zuvo_api/src/model/wire_record.h"

namespace zuvo::api::test {

struct LessonAttachmentRow {
    ZUVO_WIRE_FIELDS(LessonAttachmentRow);
    ZUVO_WIRE_REQUIRED(QString, id, "id");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
    ZUVO_WIRE_REQUIRED(QString, mime, "mime");
    ZUVO_WIRE_REQUIRED(qint64, sizeBytes, "size_bytes");
};

struct LessonResource {
    ZUVO_WIRE_FIELDS(LessonResource);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
    ZUVO_WIRE_REQUIRED(QString, state, "state");
    ZUVO_WIRE_REQUIRED(QList<LessonAttachmentRow>, attachments, "attachments");
};

struct ChapterResource {
    ZUVO_WIRE_FIELDS(ChapterResource);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
    ZUVO_WIRE_REQUIRED(qint64, position, "position");
    ZUVO_WIRE_REQUIRED(qint64, durationMinutes, "duration_minutes");
    ZUVO_WIRE_REQUIRED(qint64, lessonsCount, "lessons_count");
    ZUVO_WIRE_REQUIRED(QList<LessonResource>, lessons, "lessons");
};

enum class Shipping { flat };
ZUVO_WIRE_ENUM(Shipping, {Shipping::flat, "flat"})

enum class Stars { one, two };
ZUVO_WIRE_ENUM(Stars, {Stars::one, 1}, {Stars::two, 2})

enum class Ratio { half, two };
// The table value is a real, so Ratio::two is written as 2.0, while Stars::two is written as 2.
ZUVO_WIRE_ENUM(Ratio, {Ratio::half, 0.5}, {Ratio::two, 2.0})

// One field of every other kind and presence.
struct KindsRow {
    ZUVO_WIRE_FIELDS(KindsRow);
    // Nullable needs the key but takes null, required refuses null too, and optional takes both
    // null and a missing key.
    ZUVO_WIRE_NULLABLE(QString, subtitle, "subtitle");
    ZUVO_WIRE_REQUIRED(WireNumber, ratingAvg, "rating_avg");
    ZUVO_WIRE_REQUIRED(bool, isFree, "is_free");
    ZUVO_WIRE_REQUIRED(Shipping, shipping, "shipping");
    ZUVO_WIRE_OPTIONAL(Stars, stars, "stars");
    // Map values are stricter than a qint64 field: 3.0 is refused here, while position takes it as
    // 3.
    ZUVO_WIRE_REQUIRED(WireMap<qint64>, distribution, "distribution");
    ZUVO_WIRE_OPTIONAL(Json, extra, "extra");
    ZUVO_WIRE_OPTIONAL(QDateTime, publishedAt, "published_at");
    ZUVO_WIRE_OPTIONAL(QList<QString>, tags, "tags");
};

struct Flag {
    ZUVO_WIRE_FIELDS(Flag);
    ZUVO_WIRE_REQUIRED(bool, on, "on");
};

// A record that nests itself.
struct CategoryNode {
    ZUVO_WIRE_FIELDS(CategoryNode);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QList<CategoryNode>, children, "children");
};

} // namespace zuvo::api::test
