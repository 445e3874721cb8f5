#pragma once

#include "zuvo_data/src/db/sqlite.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace zuvo::data {

// A column of a table and whether an insert must supply it.
struct ColumnSpec {
    const char* name;
    bool requiredOnInsert;
};

struct TableSpec {
    const char* name;
    QList<ColumnSpec> columns;
    // The columns of the primary key (the target of an insert-or-update).
    QList<const char*> primaryKey;

    // The column list in column order, quoted, for SELECT.
    QString selectList() const;
};

// The present slots of a partial row, in column order.
using Assignments = QList<std::pair<const char*, SqlValue>>;

// A slot of a partial row: absent, or present with a value (a present slot of a nullable
// column holds std::optional, where nullopt is NULL).
template <typename T> using Slot = std::optional<T>;

namespace db {

// Rows of the five tables, members in column order.

struct CachedDocument {
    QString kind;
    QString key;
    QString payload;
    QDateTime fetchedAt;
    QDateTime expiresAt;

    static const TableSpec& table();
    static CachedDocument read(const SqlRow& row);
    bool operator==(const CachedDocument&) const = default;
};

// The local table's row; not the cart's domain value.
struct CartLine {
    QString id;
    QString itemType;
    QString itemRef;
    QString title;
    qint64 quantity = 0;
    qint64 unitPriceToman = 0;
    QDateTime syncedAt;

    static const TableSpec& table();
    static CartLine read(const SqlRow& row);
    bool operator==(const CartLine&) const = default;
};

struct PendingMutation {
    qint64 id = 0;
    QString method;
    QString path;
    std::optional<QString> body;
    QString idempotencyKey;
    QDateTime queuedAt;
    qint64 attempts = 0;
    std::optional<QString> lastError;
    std::optional<QDateTime> nextAttemptAt;

    static const TableSpec& table();
    static PendingMutation read(const SqlRow& row);
    bool operator==(const PendingMutation&) const = default;
};

struct AnalyticEvent {
    qint64 id = 0;
    QString eventId;
    QString name;
    QString properties;
    QDateTime occurredAt;
    QString sessionId;
    bool isOptOutable = true;
    qint64 attempts = 0;
    std::optional<QDateTime> nextAttemptAt;

    static const TableSpec& table();
    static AnalyticEvent read(const SqlRow& row);
    bool operator==(const AnalyticEvent&) const = default;
};

struct OfflineCopy {
    qint64 lessonId = 0;
    QString lessonTitle;
    QString courseSlug;
    QString courseTitle;
    QString status;
    qint64 bytes = 0;
    qint64 segmentsDone = 0;
    qint64 segmentsTotal = 0;

    static const TableSpec& table();
    static OfflineCopy read(const SqlRow& row);
    bool operator==(const OfflineCopy&) const = default;
};

// Partial rows: an insert writes the present slots, an update writes only those.

struct PendingMutationsCompanion {
    using Row = PendingMutation;
    Slot<qint64> id;
    Slot<QString> method;
    Slot<QString> path;
    Slot<std::optional<QString>> body;
    Slot<QString> idempotencyKey;
    Slot<QDateTime> queuedAt;
    Slot<qint64> attempts;
    Slot<std::optional<QString>> lastError;
    Slot<std::optional<QDateTime>> nextAttemptAt;

    static PendingMutationsCompanion insert(QString method, QString path,
                                            std::optional<QString> body, QString idempotencyKey,
                                            QDateTime queuedAt);
    Assignments assignments() const;
};

struct AnalyticEventsCompanion {
    using Row = AnalyticEvent;
    Slot<qint64> id;
    Slot<QString> eventId;
    Slot<QString> name;
    Slot<QString> properties;
    Slot<QDateTime> occurredAt;
    Slot<QString> sessionId;
    Slot<bool> isOptOutable;
    Slot<qint64> attempts;
    Slot<std::optional<QDateTime>> nextAttemptAt;

    static AnalyticEventsCompanion insert(QString eventId, QString name, QString properties,
                                          QDateTime occurredAt, QString sessionId,
                                          bool isOptOutable);
    Assignments assignments() const;
};

struct OfflineCopiesCompanion {
    using Row = OfflineCopy;
    Slot<qint64> lessonId;
    Slot<QString> lessonTitle;
    Slot<QString> courseSlug;
    Slot<QString> courseTitle;
    Slot<QString> status;
    Slot<qint64> bytes;
    Slot<qint64> segmentsDone;
    Slot<qint64> segmentsTotal;

    static OfflineCopiesCompanion insert(qint64 lessonId, QString lessonTitle, QString courseSlug,
                                         QString courseTitle, QString status, qint64 bytes,
                                         qint64 segmentsDone, qint64 segmentsTotal);
    Assignments assignments() const;
};

} // namespace db
} // namespace zuvo::data
