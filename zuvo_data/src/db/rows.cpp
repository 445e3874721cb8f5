#include "zuvo_data/src/db/rows.h"

namespace zuvo::data {

QString TableSpec::selectList() const {
    QStringList names;
    for (const auto& c : columns) {
        names << QStringLiteral("\"%1\"").arg(QLatin1String(c.name));
    }
    return names.join(QStringLiteral(", "));
}

namespace db {

namespace {

SqlValue value(const QString& v) {
    return SqlValue{v};
}
SqlValue value(qint64 v) {
    return SqlValue{v};
}
SqlValue value(bool v) {
    return SqlValue{encodeBool(v)};
}
SqlValue value(const QDateTime& v) {
    return SqlValue{encodeDateTime(v)};
}
template <typename T> SqlValue value(const std::optional<T>& v) {
    return v ? value(*v) : SqlValue{};
}

template <typename T> void put(Assignments& out, const char* column, const Slot<T>& slot) {
    if (slot) {
        out.append({column, value(*slot)});
    }
}

} // namespace

const TableSpec& CachedDocument::table() {
    static const TableSpec spec{"cached_documents",
                                {{"kind", true},
                                 {"key", true},
                                 {"payload", true},
                                 {"fetched_at", true},
                                 {"expires_at", true}},
                                {"kind", "key"}};
    return spec;
}

CachedDocument CachedDocument::read(const SqlRow& r) {
    return {r.text(0), r.text(1), r.text(2), r.dateTime(3), r.dateTime(4)};
}

const TableSpec& CartLine::table() {
    static const TableSpec spec{"cart_lines",
                                {{"id", true},
                                 {"item_type", true},
                                 {"item_ref", true},
                                 {"title", true},
                                 {"quantity", true},
                                 {"unit_price_toman", true},
                                 {"synced_at", true}},
                                {"id"}};
    return spec;
}

CartLine CartLine::read(const SqlRow& r) {
    return {r.text(0), r.text(1), r.text(2), r.text(3), r.integer(4), r.integer(5), r.dateTime(6)};
}

const TableSpec& PendingMutation::table() {
    static const TableSpec spec{"pending_mutations",
                                {{"id", false},
                                 {"method", true},
                                 {"path", true},
                                 {"body", false},
                                 {"idempotency_key", true},
                                 {"queued_at", true},
                                 {"attempts", false},
                                 {"last_error", false},
                                 {"next_attempt_at", false}},
                                {"id"}};
    return spec;
}

PendingMutation PendingMutation::read(const SqlRow& r) {
    return {r.integer(0),  r.text(1),    r.text(2),         r.optionalText(3),    r.text(4),
            r.dateTime(5), r.integer(6), r.optionalText(7), r.optionalDateTime(8)};
}

const TableSpec& AnalyticEvent::table() {
    static const TableSpec spec{"analytic_events",
                                {{"id", false},
                                 {"event_id", true},
                                 {"name", true},
                                 {"properties", true},
                                 {"occurred_at", true},
                                 {"session_id", true},
                                 {"is_opt_outable", false},
                                 {"attempts", false},
                                 {"next_attempt_at", false}},
                                {"id"}};
    return spec;
}

AnalyticEvent AnalyticEvent::read(const SqlRow& r) {
    return {r.integer(0), r.text(1),     r.text(2),
            r.text(3),    r.dateTime(4), r.text(5),
            r.boolean(6), r.integer(7),  r.optionalDateTime(8)};
}

const TableSpec& OfflineCopy::table() {
    static const TableSpec spec{"offline_copies",
                                {{"lesson_id", false},
                                 {"lesson_title", true},
                                 {"course_slug", true},
                                 {"course_title", true},
                                 {"status", true},
                                 {"bytes", false},
                                 {"segments_done", false},
                                 {"segments_total", false}},
                                {"lesson_id"}};
    return spec;
}

OfflineCopy OfflineCopy::read(const SqlRow& r) {
    return {r.integer(0), r.text(1),    r.text(2),    r.text(3),
            r.text(4),    r.integer(5), r.integer(6), r.integer(7)};
}

PendingMutationsCompanion PendingMutationsCompanion::insert(QString method, QString path,
                                                            std::optional<QString> body,
                                                            QString idempotencyKey,
                                                            QDateTime queuedAt) {
    PendingMutationsCompanion c;
    c.method = std::move(method);
    c.path = std::move(path);
    c.body = std::move(body);
    c.idempotencyKey = std::move(idempotencyKey);
    c.queuedAt = std::move(queuedAt);
    return c;
}

Assignments PendingMutationsCompanion::assignments() const {
    Assignments out;
    put(out, "id", id);
    put(out, "method", method);
    put(out, "path", path);
    put(out, "body", body);
    put(out, "idempotency_key", idempotencyKey);
    put(out, "queued_at", queuedAt);
    put(out, "attempts", attempts);
    put(out, "last_error", lastError);
    put(out, "next_attempt_at", nextAttemptAt);
    return out;
}

AnalyticEventsCompanion AnalyticEventsCompanion::insert(QString eventId, QString name,
                                                        QString properties, QDateTime occurredAt,
                                                        QString sessionId, bool isOptOutable) {
    AnalyticEventsCompanion c;
    c.eventId = std::move(eventId);
    c.name = std::move(name);
    c.properties = std::move(properties);
    c.occurredAt = std::move(occurredAt);
    c.sessionId = std::move(sessionId);
    c.isOptOutable = isOptOutable;
    return c;
}

Assignments AnalyticEventsCompanion::assignments() const {
    Assignments out;
    put(out, "id", id);
    put(out, "event_id", eventId);
    put(out, "name", name);
    put(out, "properties", properties);
    put(out, "occurred_at", occurredAt);
    put(out, "session_id", sessionId);
    put(out, "is_opt_outable", isOptOutable);
    put(out, "attempts", attempts);
    put(out, "next_attempt_at", nextAttemptAt);
    return out;
}

OfflineCopiesCompanion OfflineCopiesCompanion::insert(qint64 lessonId, QString lessonTitle,
                                                      QString courseSlug, QString courseTitle,
                                                      QString status, qint64 bytes,
                                                      qint64 segmentsDone, qint64 segmentsTotal) {
    OfflineCopiesCompanion c;
    c.lessonId = lessonId;
    c.lessonTitle = std::move(lessonTitle);
    c.courseSlug = std::move(courseSlug);
    c.courseTitle = std::move(courseTitle);
    c.status = std::move(status);
    c.bytes = bytes;
    c.segmentsDone = segmentsDone;
    c.segmentsTotal = segmentsTotal;
    return c;
}

Assignments OfflineCopiesCompanion::assignments() const {
    Assignments out;
    put(out, "lesson_id", lessonId);
    put(out, "lesson_title", lessonTitle);
    put(out, "course_slug", courseSlug);
    put(out, "course_title", courseTitle);
    put(out, "status", status);
    put(out, "bytes", bytes);
    put(out, "segments_done", segmentsDone);
    put(out, "segments_total", segmentsTotal);
    return out;
}

} // namespace db
} // namespace zuvo::data
