/*
 * Supports typed table rows: it builds the column list for a select, encodes values for SQLite and
 * prepares the changes for new rows. The `insert` functions take the values of a new row as
 * parameters and record them one by one with `set`, so a caller cannot forget one unnoticed.
 */
#include "zuvo_data/src/db/rows.h"

#include <sqlite3.h>

namespace zuvo::data {

// Columns come out in the order of `columns`, so a reader may rely on that order. Columns id and
// name give "id", "name"; no columns give an empty string.
QString TableSpec::selectList() const {
    QStringList names;
    for (const auto& c : columns) {
        // The double quotes let a column share its name with an SQL keyword. The name is inserted
        // as it is, so it must not contain a double quote itself.
        names << QStringLiteral("\"%1\"").arg(QLatin1String(c.name));
    }
    return names.join(QStringLiteral(", "));
}

namespace rows {

// Always throws, so a caller does not get control back.
void notAColumn() {
    throw DatabaseError(SQLITE_MISUSE, QStringLiteral("not a column of the row"));
}

SqlValue encode(const QString& v) {
    return SqlValue{v};
}
SqlValue encode(qint64 v) {
    return SqlValue{v};
}
SqlValue encode(bool v) {
    return SqlValue{encodeBool(v)};
}
SqlValue encode(const QDateTime& v) {
    return SqlValue{encodeDateTime(v)};
}

} // namespace rows

namespace db {

PendingMutationChanges PendingMutationChanges::insert(QString method, QString path,
                                                      std::optional<QString> body,
                                                      QString idempotencyKey, QDateTime queuedAt) {
    PendingMutationChanges c;
    // A member pointer ties the value to its field. An absent body is set as well, not skipped.
    c.set(&PendingMutation::method, std::move(method))
        .set(&PendingMutation::path, std::move(path))
        .set(&PendingMutation::body, std::move(body))
        .set(&PendingMutation::idempotencyKey, std::move(idempotencyKey))
        .set(&PendingMutation::queuedAt, std::move(queuedAt));
    return c;
}

AnalyticEventChanges AnalyticEventChanges::insert(QString eventId, QString name, QString properties,
                                                  QDateTime occurredAt, QString sessionId,
                                                  bool isOptOutable) {
    AnalyticEventChanges c;
    // The event id comes from the caller; none is made here.
    c.set(&AnalyticEvent::eventId, std::move(eventId))
        .set(&AnalyticEvent::name, std::move(name))
        .set(&AnalyticEvent::properties, std::move(properties))
        .set(&AnalyticEvent::occurredAt, std::move(occurredAt))
        .set(&AnalyticEvent::sessionId, std::move(sessionId))
        .set(&AnalyticEvent::isOptOutable, isOptOutable);
    return c;
}

// Four strings and then three numbers follow the lesson id, so the compiler cannot notice two
// swapped arguments; keep to the declared order.
OfflineCopyChanges OfflineCopyChanges::insert(qint64 lessonId, QString lessonTitle,
                                              QString courseSlug, QString courseTitle,
                                              QString status, qint64 bytes, qint64 segmentsDone,
                                              qint64 segmentsTotal) {
    OfflineCopyChanges c;
    c.set(&OfflineCopy::lessonId, lessonId)
        .set(&OfflineCopy::lessonTitle, std::move(lessonTitle))
        .set(&OfflineCopy::courseSlug, std::move(courseSlug))
        .set(&OfflineCopy::courseTitle, std::move(courseTitle))
        .set(&OfflineCopy::status, std::move(status))
        .set(&OfflineCopy::bytes, bytes)
        .set(&OfflineCopy::segmentsDone, segmentsDone)
        .set(&OfflineCopy::segmentsTotal, segmentsTotal);
    return c;
}

} // namespace db
} // namespace zuvo::data
