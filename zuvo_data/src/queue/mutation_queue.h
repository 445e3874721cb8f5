#pragma once

#include "zuvo_data/src/db/zuvo_database.h"

#include <QDateTime>
#include <QHash>
#include <QRandomGenerator>
#include <QString>
#include <array>
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <qcoro/qcorotask.h>
#include <unordered_map>

namespace zuvo::data {

using Clock = std::function<QDateTime()>;

// The durable outbox of writes: one pending_mutations row per queued request, each with its
// own idempotency key.
class MutationQueue {
public:
    // `random` gives the key bytes (the system's secure source by default); `clock` the time
    // rows are queued at (the current local time by default).
    explicit MutationQueue(ZuvoDatabase& db, QRandomGenerator* random = QRandomGenerator::system(),
                           Clock clock = {});

    // Queues a POST of `body` to `path`; completes with the new row's key once it is stored.
    QCoro::Task<QString> enqueue(nlohmann::ordered_json body, QString path);
    // Rows due at `now`, oldest first: no next attempt, one not later than now, or one further
    // ahead than the longest back-off (set while the clock was ahead; it would wait that long).
    QCoro::Task<QList<db::PendingMutation>> due(QDateTime now);
    QCoro::Task<std::optional<db::PendingMutation>> byId(qint64 id);
    // Deletes the row (sent or refused); nothing when it is gone.
    QCoro::Task<> complete(qint64 id);
    // Records a deferred send: one more attempt, the error text and the back-off.
    QCoro::Task<> fail(qint64 id, QString error, QDateTime now);
    // Replaces the row's body and nothing else.
    QCoro::Task<> amend(qint64 id, nlohmann::ordered_json body);
    // The newest row of `path` that has never been deferred and is not being sent (taken).
    QCoro::Task<std::optional<db::PendingMutation>> newestUnsent(QString path);

    // Gives the new body of a row from its old one, or none to leave the row as it is.
    using Fold =
        std::function<std::optional<nlohmann::ordered_json>(const std::optional<QString>& body)>;
    // Folds a write into the newest unsent row of `path` when `fold` gives that row a new
    // body; otherwise queues a POST of the JSON text `body` to `path`. One job on the worker,
    // so no drain takes the row between the read and the write.
    QCoro::Task<> foldOrEnqueue(QString path, QString body, Fold fold);
    // Marks the row as being sent and reads it, in one job, when it is still due: reports
    // folded after this start a new row and other drains pass it by, in this process and in
    // any other on the same file (a second window), until the send ends or `takenFor` has
    // passed. The mark is a next attempt `takenFor` ahead. None when the row is gone or not due.
    QCoro::Task<std::optional<db::PendingMutation>> take(qint64 id);
    // Ends the send (sent or refused) of a row taken with the body `sentBody`: deletes it,
    // unless its body has changed since (a process that does not mark rows folded a report
    // into it); then the row stays, due at once.
    QCoro::Task<> settle(qint64 id, std::optional<QString> sentBody);

    // 30 s · 2^(n − 1), at most 1800 s.
    static std::chrono::seconds backoffFor(qint64 attempts);
    static constexpr std::chrono::seconds longestBackoff{1800};
    // Longer than a send with all its retries takes, shorter than the longest back-off.
    static constexpr std::chrono::seconds takenFor{600};
    // None for no body or a JSON value that is not an object; throws
    // nlohmann::json::parse_error for text that is not JSON.
    static std::optional<nlohmann::ordered_json> decodeBody(const std::optional<QString>& text);
    // A random version-4 UUID in lower case.
    static QString newIdempotencyKey(QRandomGenerator& random);
    // JSON text of a body; invalid UTF-8 is replaced, never thrown.
    static QString encodeBody(const nlohmann::ordered_json& body);

private:
    QDateTime now() const;
    // A new key from the source, which is read in bulk.
    QString nextKey();
    static QString keyOf(const quint32* words);

    // A path with its hash, worked out on the caller's thread so the worker does not have to.
    struct PathKey {
        explicit PathKey(QString p) : path(std::move(p)), hash(qHash(path)) {}
        bool operator==(const PathKey& other) const {
            return hash == other.hash && path == other.path;
        }
        QString path;
        std::size_t hash;
    };
    struct PathKeyHash {
        std::size_t operator()(const PathKey& key) const noexcept { return key.hash; }
    };
    // A path's newest unsent row; id 0 for none.
    struct Newest {
        qint64 queuedAt = 0;
        qint64 id = 0;
    };

    // Worker side. `slot`, when given, is pointed at the path's entry in the cache, made empty
    // when the path has no unsent row; it stays valid until the next job.
    std::optional<db::PendingMutation> newestUnsentOn(SqliteConnection& c, const PathKey& path,
                                                      Newest** slot = nullptr);
    // The unsent rows that are not taken, newest by path, as the last of this queue's
    // jobs left them; trusted only while no other job ran since (the database's serial).
    // Node-based, so an entry stays where it is while others are added.
    struct Unsent {
        std::optional<quint64> serial;
        std::unordered_map<PathKey, Newest, PathKeyHash> byPath;
    };

    ZuvoDatabase& db_;
    QRandomGenerator* random_;
    std::array<quint32, 64> keyWords_{};
    std::size_t keyWordsUsed_ = 64;
    Clock clock_;
    // Worker side: what the last job saw.
    Unsent unsent_;
};

} // namespace zuvo::data
