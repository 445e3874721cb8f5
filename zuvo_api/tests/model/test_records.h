#pragma once

// Records shaped like the service's course rows, declared here so the kit can be tested on its
// own.

#include "zuvo_api/src/model/wire_record.h"

namespace zuvo::api::test {

struct LessonAttachmentRow {
    QString id;
    QString title;
    QString mime;
    qint64 sizeBytes = 0;

    ZUVO_WIRE_RECORD(LessonAttachmentRow, w::required("id", &LessonAttachmentRow::id),
                     w::required("title", &LessonAttachmentRow::title),
                     w::required("mime", &LessonAttachmentRow::mime),
                     w::required("size_bytes", &LessonAttachmentRow::sizeBytes))
};

struct LessonResource {
    qint64 id = 0;
    QString title;
    QString state;
    QList<LessonAttachmentRow> attachments;

    ZUVO_WIRE_RECORD(LessonResource, w::required("id", &LessonResource::id),
                     w::required("title", &LessonResource::title),
                     w::required("state", &LessonResource::state),
                     w::required("attachments", &LessonResource::attachments))
};

struct ChapterResource {
    qint64 id = 0;
    QString title;
    qint64 position = 0;
    qint64 durationMinutes = 0;
    qint64 lessonsCount = 0;
    QList<LessonResource> lessons;

    ZUVO_WIRE_RECORD(ChapterResource, w::required("id", &ChapterResource::id),
                     w::required("title", &ChapterResource::title),
                     w::required("position", &ChapterResource::position),
                     w::required("duration_minutes", &ChapterResource::durationMinutes),
                     w::required("lessons_count", &ChapterResource::lessonsCount),
                     w::required("lessons", &ChapterResource::lessons))
};

enum class Shipping { flat };
ZUVO_WIRE_ENUM(Shipping, {Shipping::flat, "flat"})

enum class Stars { one, two };
ZUVO_WIRE_ENUM(Stars, {Stars::one, 1}, {Stars::two, 2})

enum class Ratio { half, two };
ZUVO_WIRE_ENUM(Ratio, {Ratio::half, 0.5}, {Ratio::two, 2.0})

// One field of every other kind and presence.
struct KindsRow {
    std::optional<QString> subtitle;
    WireNumber ratingAvg;
    bool isFree = false;
    Shipping shipping{};
    std::optional<Stars> stars;
    WireMap<qint64> distribution;
    std::optional<Json> extra;
    std::optional<QDateTime> publishedAt;
    std::optional<QList<QString>> tags;

    ZUVO_WIRE_RECORD(KindsRow, w::nullable("subtitle", &KindsRow::subtitle),
                     w::required("rating_avg", &KindsRow::ratingAvg),
                     w::required("is_free", &KindsRow::isFree),
                     w::required("shipping", &KindsRow::shipping),
                     w::optional("stars", &KindsRow::stars),
                     w::required("distribution", &KindsRow::distribution),
                     w::optional("extra", &KindsRow::extra),
                     w::optional("published_at", &KindsRow::publishedAt),
                     w::optional("tags", &KindsRow::tags))
};

struct Flag {
    bool on = false;
    ZUVO_WIRE_RECORD(Flag, w::required("on", &Flag::on))
};

// A record that nests itself.
struct CategoryNode {
    qint64 id = 0;
    QList<CategoryNode> children;

    ZUVO_WIRE_RECORD(CategoryNode, w::required("id", &CategoryNode::id),
                     w::required("children", &CategoryNode::children))
};

} // namespace zuvo::api::test
