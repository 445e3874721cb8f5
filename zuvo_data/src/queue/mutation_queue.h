#pragma once

#include "zuvo_data/src/db/zuvo_database.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <qcoro/qcorotask.h>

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
    // Rows due at `now` (no next attempt, or one not later than now), oldest first.
    QCoro::Task<QList<db::PendingMutation>> due(QDateTime now);
    QCoro::Task<std::optional<db::PendingMutation>> byId(qint64 id);
    // Deletes the row (sent or refused); nothing when it is gone.
    QCoro::Task<> complete(qint64 id);
    // Records a deferred send: one more attempt, the error text and the back-off.
    QCoro::Task<> fail(qint64 id, QString error, QDateTime now);
    // Replaces the row's body and nothing else.
    QCoro::Task<> amend(qint64 id, nlohmann::ordered_json body);
    // The newest row of `path` that has never been deferred and is not being sent.
    QCoro::Task<std::optional<db::PendingMutation>> newestUnsent(QString path);

    // 30 s · 2^(n − 1), at most 1800 s.
    static std::chrono::seconds backoffFor(qint64 attempts);
    // None for no body or a JSON value that is not an object; throws
    // nlohmann::json::parse_error for text that is not JSON.
    static std::optional<nlohmann::ordered_json> decodeBody(const std::optional<QString>& text);
    // A random version-4 UUID in lower case.
    static QString newIdempotencyKey(QRandomGenerator& random);
    // JSON text of a body; invalid UTF-8 is replaced, never thrown.
    static QString encodeBody(const nlohmann::ordered_json& body);

    // Rows whose send is under way: their body must not change, so new reports start a row.
    void markInFlight(qint64 id) { inFlight_.insert(id); }
    void clearInFlight(qint64 id) { inFlight_.remove(id); }
    bool isInFlight(qint64 id) const { return inFlight_.contains(id); }

private:
    QDateTime now() const;

    ZuvoDatabase& db_;
    QRandomGenerator* random_;
    Clock clock_;
    QSet<qint64> inFlight_;
};

} // namespace zuvo::data
