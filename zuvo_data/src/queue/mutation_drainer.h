#pragma once

#include "zuvo_data/src/queue/mutation_queue.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::data {

// One queued write as it goes out.
struct OutboxRequest {
    QByteArray method;
    QString path;
    QString idempotencyKey;
    std::optional<nlohmann::ordered_json> body;
};

// Sends one request through the shared client (bearer token marked); completes on a 2xx and
// throws zuvo::api::TransportError otherwise.
using OutboxSender = std::function<QCoro::Task<>(OutboxRequest)>;
// Whether an access token is stored.
using AccessTokenCheck = std::function<QCoro::Task<bool>()>;

struct DrainReport {
    int sentCount = 0;
    int droppedCount = 0;
    bool stoppedEarly = false;

    bool operator==(const DrainReport&) const = default;
};

// Sends the due rows of the outbox, oldest first, and decides per answer whether a row is
// sent, refused or deferred.
class MutationDrainer {
public:
    enum class Outcome { refused, sent, deferred };

    // A row deferred this many times is refused at its next turn without a request.
    static constexpr qint64 maxDeferrals = 12;

    MutationDrainer(MutationQueue& queue, OutboxSender send, AccessTokenCheck hasAccessToken,
                    Clock clock = {});

    // Single flight: a call made while a drain runs completes at once with an empty report.
    // Never throws: a database failure ends the drain with an empty report.
    QCoro::Task<DrainReport> drain();

    const std::optional<QString>& lastError() const { return lastError_; }
    bool isBusy() const { return busy_; }

private:
    QCoro::Task<DrainReport> drainRows();
    QCoro::Task<Outcome> send(const db::PendingMutation& row);
    QDateTime now() const;

    MutationQueue& queue_;
    OutboxSender send_;
    AccessTokenCheck hasAccessToken_;
    Clock clock_;
    bool busy_ = false;
    std::optional<QString> lastError_;
};

} // namespace zuvo::data
