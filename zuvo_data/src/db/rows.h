#pragma once

// Rows of the local tables. Each row lists its columns once (name, member, whether an insert
// must supply it) and gets from that its table's column list, a reader by column name and the
// partial row of its inserts and updates:
//
//   struct Note {
//       qint64 id = 0;
//       QString text;
//       std::optional<QDateTime> seenAt; // a nullable column
//
//       static constexpr const char* tableName = "notes";
//       static constexpr std::array primaryKey{"id"};
//       static constexpr auto columns() {
//           return std::make_tuple(column::filled("id", &Note::id),
//                                  column::required("text", &Note::text),
//                                  column::filled("seen_at", &Note::seenAt));
//       }
//       ZUVO_DB_ROW(Note)
//   };
//
// `Note::table()` is the column list, `Note::read(row)` reads a result row by column name, and
// `Partial<Note>` holds one slot per column. The SQL that creates the table stays written by
// hand (schema.cpp); a test holds it to the declared columns.

#include "zuvo_data/src/db/sqlite.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <cstring>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace zuvo::data {

// A column of a table, whether an insert must supply it and whether it may hold NULL.
struct ColumnSpec {
    const char* name;
    bool requiredOnInsert;
    bool nullable = false;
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

// One declared column: its name, the row member that holds it and whether an insert must
// supply it.
template <typename R, typename M> struct Column {
    using Row = R;
    using Member = M;
    const char* name;
    M R::*member;
    bool requiredOnInsert;
};

namespace column {
template <typename R, typename M> constexpr Column<R, M> required(const char* name, M R::*member) {
    return {name, member, true};
}
// Filled by the engine when an insert leaves it out (auto-increment, default or NULL).
template <typename R, typename M> constexpr Column<R, M> filled(const char* name, M R::*member) {
    return {name, member, false};
}
} // namespace column

template <typename R>
concept DeclaredRow = requires {
    R::columns();
    { R::tableName } -> std::convertible_to<const char*>;
    R::primaryKey;
};

namespace rows {

template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};

[[noreturn]] void notAColumn();

SqlValue encode(const QString& v);
SqlValue encode(qint64 v);
SqlValue encode(bool v);
SqlValue encode(const QDateTime& v);
template <typename T> SqlValue encode(const std::optional<T>& v) {
    return v ? encode(*v) : SqlValue{};
}

template <typename M> M decode(const SqlRow& row, int i) {
    if constexpr (std::is_same_v<M, QString>) {
        return row.text(i);
    } else if constexpr (std::is_same_v<M, qint64>) {
        return row.integer(i);
    } else if constexpr (std::is_same_v<M, bool>) {
        return row.boolean(i);
    } else if constexpr (std::is_same_v<M, QDateTime>) {
        return row.dateTime(i);
    } else if constexpr (std::is_same_v<M, std::optional<QString>>) {
        return row.optionalText(i);
    } else if constexpr (std::is_same_v<M, std::optional<qint64>>) {
        return row.optionalInteger(i);
    } else {
        static_assert(std::is_same_v<M, std::optional<QDateTime>>, "no column kind for this type");
        return row.optionalDateTime(i);
    }
}

// The position of each declared column in result rows with the given column names.
template <DeclaredRow R> class Reader {
public:
    R read(const SqlRow& row) {
        if (row.names() != names_) {
            locate(row);
        }
        R out{};
        std::apply(
            [&](const auto&... c) {
                int k = 0;
                ((out.*(c.member) =
                      decode<typename std::decay_t<decltype(c)>::Member>(row, positions_[k++])),
                 ...);
            },
            R::columns());
        return out;
    }

private:
    static constexpr std::size_t count = std::tuple_size_v<decltype(R::columns())>;

    void locate(const SqlRow& row) {
        names_ = row.names();
        std::size_t k = 0;
        std::apply([&](const auto&... c) { ((positions_[k++] = row.indexOf(c.name)), ...); },
                   R::columns());
    }

    const QList<QString>* names_ = nullptr;
    std::array<int, count> positions_{};
};

template <DeclaredRow R> const TableSpec& table() {
    static const TableSpec spec = [] {
        TableSpec t{R::tableName, {}, {}};
        std::apply(
            [&](const auto&... c) {
                (t.columns.append({c.name, c.requiredOnInsert,
                                   IsOptional<typename std::decay_t<decltype(c)>::Member>::value}),
                 ...);
            },
            R::columns());
        for (const char* k : R::primaryKey) {
            t.primaryKey.append(k);
        }
        return t;
    }();
    return spec;
}

} // namespace rows

// Declares `table()` and `read()` of a row from its `columns()`, and value equality.
#define ZUVO_DB_ROW(Type)                                                                          \
    static const ::zuvo::data::TableSpec& table() {                                                \
        return ::zuvo::data::rows::table<Type>();                                                  \
    }                                                                                              \
    static Type read(const ::zuvo::data::SqlRow& row) {                                            \
        return ::zuvo::data::rows::Reader<Type>().read(row);                                       \
    }                                                                                              \
    bool operator==(const Type&) const = default;

// A partial row: one slot per column of R. An insert writes the present slots, an update
// writes only those.
template <DeclaredRow R> class Partial {
    template <typename C> struct SlotOf;
    template <typename... C> struct SlotOf<std::tuple<C...>> {
        using type = std::tuple<Slot<typename C::Member>...>;
    };

public:
    using Row = R;

    // Makes the slot of `member` present with `value`.
    template <typename M, typename V> Partial& set(M R::*member, V&& value) {
        slot(member) = M(std::forward<V>(value));
        return *this;
    }
    // The slot of `member`.
    template <typename M> Slot<M>& slot(M R::*member) { return find<M, 0>(member); }

    // The present slots, in column order.
    Assignments assignments() const {
        Assignments out;
        out.reserve(qsizetype(count));
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            const auto declared = R::columns();
            ((std::get<I>(slots_)
                  ? out.append({std::get<I>(declared).name, rows::encode(*std::get<I>(slots_))})
                  : void()),
             ...);
        }
        (std::make_index_sequence<count>());
        return out;
    }

private:
    static constexpr std::size_t count = std::tuple_size_v<decltype(R::columns())>;

    template <typename M, std::size_t K> Slot<M>& find(M R::*member) {
        using Found = typename std::tuple_element_t<K, decltype(R::columns())>::Member;
        if constexpr (std::is_same_v<Found, M>) {
            if (std::get<K>(R::columns()).member == member) {
                return std::get<K>(slots_);
            }
        }
        if constexpr (K + 1 < count) {
            return find<M, K + 1>(member);
        } else {
            rows::notAColumn();
        }
    }

    using Slots = typename SlotOf<decltype(R::columns())>::type;
    Slots slots_;
};

namespace db {

// Rows of the five tables, members in column order.

struct CachedDocument {
    QString kind;
    QString key;
    QString payload;
    QDateTime fetchedAt;
    QDateTime expiresAt;

    static constexpr const char* tableName = "cached_documents";
    static constexpr std::array primaryKey{"kind", "key"};
    static constexpr auto columns() {
        return std::make_tuple(column::required("kind", &CachedDocument::kind),
                               column::required("key", &CachedDocument::key),
                               column::required("payload", &CachedDocument::payload),
                               column::required("fetched_at", &CachedDocument::fetchedAt),
                               column::required("expires_at", &CachedDocument::expiresAt));
    }
    ZUVO_DB_ROW(CachedDocument)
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

    static constexpr const char* tableName = "cart_lines";
    static constexpr std::array primaryKey{"id"};
    static constexpr auto columns() {
        return std::make_tuple(column::required("id", &CartLine::id),
                               column::required("item_type", &CartLine::itemType),
                               column::required("item_ref", &CartLine::itemRef),
                               column::required("title", &CartLine::title),
                               column::required("quantity", &CartLine::quantity),
                               column::required("unit_price_toman", &CartLine::unitPriceToman),
                               column::required("synced_at", &CartLine::syncedAt));
    }
    ZUVO_DB_ROW(CartLine)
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

    static constexpr const char* tableName = "pending_mutations";
    static constexpr std::array primaryKey{"id"};
    static constexpr auto columns() {
        return std::make_tuple(
            column::filled("id", &PendingMutation::id),
            column::required("method", &PendingMutation::method),
            column::required("path", &PendingMutation::path),
            column::filled("body", &PendingMutation::body),
            column::required("idempotency_key", &PendingMutation::idempotencyKey),
            column::required("queued_at", &PendingMutation::queuedAt),
            column::filled("attempts", &PendingMutation::attempts),
            column::filled("last_error", &PendingMutation::lastError),
            column::filled("next_attempt_at", &PendingMutation::nextAttemptAt));
    }
    ZUVO_DB_ROW(PendingMutation)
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

    static constexpr const char* tableName = "analytic_events";
    static constexpr std::array primaryKey{"id"};
    static constexpr auto columns() {
        return std::make_tuple(column::filled("id", &AnalyticEvent::id),
                               column::required("event_id", &AnalyticEvent::eventId),
                               column::required("name", &AnalyticEvent::name),
                               column::required("properties", &AnalyticEvent::properties),
                               column::required("occurred_at", &AnalyticEvent::occurredAt),
                               column::required("session_id", &AnalyticEvent::sessionId),
                               column::filled("is_opt_outable", &AnalyticEvent::isOptOutable),
                               column::filled("attempts", &AnalyticEvent::attempts),
                               column::filled("next_attempt_at", &AnalyticEvent::nextAttemptAt));
    }
    ZUVO_DB_ROW(AnalyticEvent)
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

    static constexpr const char* tableName = "offline_copies";
    static constexpr std::array primaryKey{"lesson_id"};
    static constexpr auto columns() {
        return std::make_tuple(column::filled("lesson_id", &OfflineCopy::lessonId),
                               column::required("lesson_title", &OfflineCopy::lessonTitle),
                               column::required("course_slug", &OfflineCopy::courseSlug),
                               column::required("course_title", &OfflineCopy::courseTitle),
                               column::required("status", &OfflineCopy::status),
                               column::filled("bytes", &OfflineCopy::bytes),
                               column::filled("segments_done", &OfflineCopy::segmentsDone),
                               column::filled("segments_total", &OfflineCopy::segmentsTotal));
    }
    ZUVO_DB_ROW(OfflineCopy)
};

// Partial rows (the columns an insert or an update writes), each with the insert form its
// callers use.

struct PendingMutationChanges : Partial<PendingMutation> {
    // Method, path, body (which may be none), key and queued-at present.
    static PendingMutationChanges insert(QString method, QString path, std::optional<QString> body,
                                         QString idempotencyKey, QDateTime queuedAt);
};

struct AnalyticEventChanges : Partial<AnalyticEvent> {
    // Every column but id, attempts and next_attempt_at present.
    static AnalyticEventChanges insert(QString eventId, QString name, QString properties,
                                       QDateTime occurredAt, QString sessionId, bool isOptOutable);
};

struct OfflineCopyChanges : Partial<OfflineCopy> {
    // Every column present.
    static OfflineCopyChanges insert(qint64 lessonId, QString lessonTitle, QString courseSlug,
                                     QString courseTitle, QString status, qint64 bytes,
                                     qint64 segmentsDone, qint64 segmentsTotal);
};

} // namespace db
} // namespace zuvo::data
