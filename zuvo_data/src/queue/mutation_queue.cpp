/*
 * Stores outgoing POST writes as rows of pending_mutations and moves them through their life:
 * queued or folded into a waiting row, taken for sending, then settled, or failed and put off. A
 * row's state is its attempts count plus next_attempt_at, which serves both as back-off and as the
 * mark of a send in progress. Keys are drawn on the calling side; the jobs handed to db_ read and
 * write the rows. Those jobs share the unsent_ cache, stamped with the database serial so that a
 * stale copy is noticed.
 */
#include "zuvo_data/src/queue/mutation_queue.h"

#include <QByteArray>
#include <tuple>

namespace zuvo::data {

using db::PendingMutation;
using db::PendingMutationChanges;

namespace {
// Newest by queued_at, then by id: the order the outbox reads "newest" in. An empty entry
// (id 0) takes any row.
template <typename Newest> void keepNewer(Newest& kept, const Newest& row) {
    // At equal queued_at the higher id wins: with (100, 7) kept, a row (100, 9) replaces it and
    // (99, 12) does not.
    if (kept.id == 0 || std::tie(row.queuedAt, row.id) > std::tie(kept.queuedAt, kept.id)) {
        kept = row;
    }
}
} // namespace

MutationQueue::MutationQueue(ZuvoDatabase& db, QRandomGenerator* random, Clock clock)
    : db_(db), random_(random), clock_(std::move(clock)) {}

QDateTime MutationQueue::now() const {
    // Stored as seconds since the epoch: the UTC clock gives the same without a time-zone
    // lookup.
    return clock_ ? clock_() : QDateTime::currentDateTimeUtc();
}

QString MutationQueue::keyOf(const quint32* words) {
    // The words' bytes in order, with the version and variant bits of a version-4 UUID.
    quint8 bytes[16];
    // Shifting takes each word's lowest byte first, so the key does not depend on the machine's
    // byte order: 0x44332211 gives 11 22 33 44.
    for (int i = 0; i < 16; ++i) {
        bytes[i] = quint8((words[i / 4] >> (8 * (i % 4))) & 0xFF);
    }
    bytes[6] = quint8((bytes[6] & 0x0F) | 0x40);
    bytes[8] = quint8((bytes[8] & 0x3F) | 0x80);
    static constexpr char digits[] = "0123456789abcdef";
    // Sixteen bytes give 32 digits and the four hyphens make 36, so the loop below writes every
    // character of the uninitialised string.
    QString key(36, Qt::Uninitialized);
    QChar* out = key.data();
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            *out++ = QLatin1Char('-');
        }
        *out++ = QLatin1Char(digits[bytes[i] >> 4]);
        *out++ = QLatin1Char(digits[bytes[i] & 0x0F]);
    }
    return key;
}

QString MutationQueue::newIdempotencyKey(QRandomGenerator& random) {
    quint32 words[4];
    random.fillRange(words);
    return keyOf(words);
}

// The 64 buffered words serve 16 keys. The used count starts at 64, so the first call fills the
// buffer; at 60 the last four words still fit. Nothing locks the buffer, so calls must not
// overlap.
QString MutationQueue::nextKey() {
    // Drawn from the source in bulk: one read of it serves many keys.
    if (keyWordsUsed_ + 4 > keyWords_.size()) {
        random_->fillRange(keyWords_.data(), qsizetype(keyWords_.size()));
        keyWordsUsed_ = 0;
    }
    const QString key = keyOf(keyWords_.data() + keyWordsUsed_);
    keyWordsUsed_ += 4;
    return key;
}

QString MutationQueue::encodeBody(const nlohmann::ordered_json& body) {
    return QString::fromStdString(
        body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::optional<nlohmann::ordered_json>
MutationQueue::decodeBody(const std::optional<QString>& text) {
    if (!text) {
        return std::nullopt;
    }
    auto value = nlohmann::ordered_json::parse(text->toStdString());
    if (!value.is_object()) {
        return std::nullopt;
    }
    return value;
}

std::chrono::seconds MutationQueue::backoffFor(qint64 attempts) {
    const qint64 exponent = std::max<qint64>(attempts - 1, 0);
    // Attempt 7 would give 30 · 64 = 1920 s, past the limit; returning here also keeps the shift
    // small for large counts. Attempts 0 and 1 give 30 s, attempt 6 gives 960 s.
    if (exponent >= 6) {
        return longestBackoff;
    }
    return std::chrono::seconds(
        std::min<qint64>(30 * (qint64(1) << exponent), longestBackoff.count()));
}

// Adds a row even when the path has an unsent one, and leaves unsent_ alone: the insert moves the
// serial, so the next lookup reads the table again.
QCoro::Task<QString> MutationQueue::enqueue(nlohmann::ordered_json body, QString path) {
    const QString key = nextKey();
    auto row = PendingMutationChanges::insert(QStringLiteral("POST"), std::move(path),
                                              encodeBody(body), key, now());
    auto inserting = db_.pendingMutations().insert(std::move(row));
    co_await std::move(inserting);
    co_return key;
}

namespace {
// At now = 1000 a row that take marked for 1600 lies between 1000 and 2800 and is passed over; a
// mark beyond 2800 would count as due at once. So takenFor has to stay below longestBackoff.
Condition dueAt(qint64 now) {
    return Condition::due("next_attempt_at", now, now + MutationQueue::longestBackoff.count());
}
} // namespace

QCoro::Task<QList<PendingMutation>> MutationQueue::due(QDateTime now) {
    return db_.pendingMutations().select(dueAt(encodeDateTime(now)),
                                         QStringLiteral("\"queued_at\" ASC, \"id\" ASC"));
}

QCoro::Task<std::optional<PendingMutation>> MutationQueue::byId(qint64 id) {
    return db_.pendingMutations().selectOne(Condition::equals("id", id));
}

QCoro::Task<> MutationQueue::complete(qint64 id) {
    auto removing = db_.pendingMutations().remove(Condition::equals("id", id));
    co_await std::move(removing);
}

QCoro::Task<> MutationQueue::fail(qint64 id, QString error, QDateTime now) {
    auto updating = db_.run<void>([id, error = std::move(error), now](SqliteConnection& c) {
        const auto rows = sql::selectRows<PendingMutation>(c, Condition::equals("id", id));
        if (rows.isEmpty()) {
            return;
        }
        // The back-off replaces the mark set by take: a first failure at 1000 stores attempts 1
        // and next attempt 1030. With attempts above 0 the row no longer takes folds.
        const qint64 n = rows.first().attempts + 1;
        PendingMutationChanges change;
        change.set(&PendingMutation::attempts, n)
            .set(&PendingMutation::lastError, error)
            .set(&PendingMutation::nextAttemptAt, now.addSecs(backoffFor(n).count()));
        sql::update(c, PendingMutation::table(), Condition::equals("id", id), change.assignments());
    });
    co_await std::move(updating);
}

QCoro::Task<> MutationQueue::amend(qint64 id, nlohmann::ordered_json body) {
    PendingMutationChanges change;
    change.set(&PendingMutation::body, encodeBody(body));
    auto updating = db_.pendingMutations().update(Condition::equals("id", id), change);
    co_await std::move(updating);
}

// Must run inside a runOneWrite job, as the serial test allows for exactly one step. If the row
// named by a trusted cache no longer qualifies, a second pass rebuilds the cache and its answer is
// final. The caller stamps unsent_.serial after its own changes; otherwise the next job starts
// with a rebuild.
std::optional<PendingMutation> MutationQueue::newestUnsentOn(SqliteConnection& c,
                                                             const PathKey& path, Newest** slot) {
    // This job moved the serial on once when it started.
    bool trusted = unsent_.serial && *unsent_.serial + 1 == db_.serial();
    // Left empty until the caller stamps it, so a job that throws midway leaves a cache the next
    // one will not trust.
    unsent_.serial.reset();
    for (;;) {
        if (!trusted) {
            unsent_.byPath.clear();
            const auto rows =
                c.query(QStringLiteral("SELECT \"id\", \"path\", \"queued_at\" FROM "
                                       "\"pending_mutations\" WHERE \"attempts\" = 0 AND "
                                       "\"next_attempt_at\" IS NULL"));
            for (const SqlRow& r : rows) {
                keepNewer(unsent_.byPath[PathKey(r.text(1))], Newest{r.integer(2), r.integer(0)});
            }
        }
        Newest& newest = unsent_.byPath[path];
        // Set on each pass, because clearing the map destroys the entry the first pass pointed at.
        if (slot) {
            *slot = &newest;
        }
        if (newest.id == 0) {
            return std::nullopt;
        }
        // The cached id is checked against the table, since another process on the same file may
        // have taken, deferred or deleted the row.
        const auto rows = sql::selectRows<PendingMutation>(
            c, Condition::equals("id", newest.id) && Condition::equals("path", path.path) &&
                   Condition::equals("attempts", qint64(0)) &&
                   Condition::isNull("next_attempt_at"));
        if (!rows.isEmpty()) {
            return rows.first();
        }
        if (!trusted) {
            return std::nullopt;
        }
        // Changed by something other than the jobs: read it again.
        trusted = false;
    }
}

QCoro::Task<std::optional<PendingMutation>> MutationQueue::newestUnsent(QString path) {
    auto reading = db_.runOneWrite<std::optional<PendingMutation>>(
        [this, path = PathKey(std::move(path))](SqliteConnection& c) {
            auto row = newestUnsentOn(c, path);
            unsent_.serial = db_.serial();
            return row;
        });
    co_return co_await std::move(reading);
}

QCoro::Task<> MutationQueue::foldOrEnqueue(QString path, QString body, Fold fold) {
    // The new row and the path's hash are made here, so the worker only has to write it.
    const QDateTime queuedAt = now();
    // The path is copied here because the job below moves it into its PathKey. The key is drawn
    // before the outcome is known, so a fold leaves it unused.
    Assignments values = PendingMutationChanges::insert(QStringLiteral("POST"), path,
                                                        std::move(body), nextKey(), queuedAt)
                             .assignments();
    return db_.runOneWrite<void>([this, path = PathKey(std::move(path)), values = std::move(values),
                                  fold = std::move(fold),
                                  queued = encodeDateTime(queuedAt)](SqliteConnection& c) {
        Newest* newest = nullptr;
        const auto row = newestUnsentOn(c, path, &newest);
        if (row) {
            if (const auto folded = fold(row->body)) {
                PendingMutationChanges change;
                change.set(&PendingMutation::body, encodeBody(*folded));
                sql::update(c, PendingMutation::table(), Condition::equals("id", row->id),
                            change.assignments());
                // A fold changes neither id nor queued_at, so the cached entry still holds and
                // needs only the new serial.
                unsent_.serial = db_.serial();
                return;
            }
        }
        const qint64 id = sql::insert(c, PendingMutation::table(), values, InsertMode::plain);
        // Compared rather than assigned: if the clock was set back, the new row is not the newest
        // and the cached entry must stay.
        keepNewer(*newest, Newest{queued, id});
        unsent_.serial = db_.serial();
    });
}

QCoro::Task<std::optional<PendingMutation>> MutationQueue::take(qint64 id) {
    const qint64 at = encodeDateTime(now());
    auto taking = db_.runOneWrite<std::optional<PendingMutation>>([id, at](SqliteConnection& c) {
        const auto rows =
            sql::selectRows<PendingMutation>(c, Condition::equals("id", id) && dueAt(at));
        if (rows.isEmpty()) {
            return std::optional<PendingMutation>();
        }
        c.execute(QStringLiteral("UPDATE \"pending_mutations\" SET \"next_attempt_at\" = ? "
                                 "WHERE \"id\" = ?"),
                  QList<SqlValue>{at + takenFor.count(), id});
        // Handed out as read before the mark, so it carries the old next attempt and the body that
        // settle later compares.
        return std::optional<PendingMutation>(rows.first());
    });
    co_return co_await std::move(taking);
}

QCoro::Task<> MutationQueue::settle(qint64 id, std::optional<QString> sentBody) {
    SqlValue sent = sentBody ? SqlValue(*sentBody) : sqlNull();
    auto settling = db_.run<void>([id, sent = std::move(sent)](SqliteConnection& c) {
        // Zero rows removed means the body differs or the row is gone. In the first case the
        // update lifts the mark of take; in the second it matches nothing.
        if (sql::remove(c, PendingMutation::table(),
                        Condition::equals("id", id) && Condition::same("body", sent)) == 0) {
            c.execute(QStringLiteral("UPDATE \"pending_mutations\" SET \"next_attempt_at\" = "
                                     "NULL WHERE \"id\" = ?"),
                      QList<SqlValue>{id});
        }
    });
    co_await std::move(settling);
}

} // namespace zuvo::data
