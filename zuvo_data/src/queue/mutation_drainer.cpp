#include "zuvo_data/src/queue/mutation_drainer.h"

#include "zuvo_api/src/client/transport_error.h"

namespace zuvo::data {

MutationDrainer::MutationDrainer(MutationQueue& queue, OutboxSender send,
                                 AccessTokenCheck hasAccessToken, Clock clock)
    : queue_(queue), send_(std::move(send)), hasAccessToken_(std::move(hasAccessToken)),
      clock_(std::move(clock)) {}

QDateTime MutationDrainer::now() const {
    return clock_ ? clock_() : QDateTime::currentDateTime();
}

QCoro::Task<DrainReport> MutationDrainer::drain() {
    if (busy_) {
        co_return DrainReport{};
    }
    busy_ = true;
    DrainReport report;
    try {
        report = co_await drainRows();
    } catch (...) {
        // The row in hand keeps its state; the next drain starts afresh.
        report = DrainReport{};
    }
    busy_ = false;
    co_return report;
}

QCoro::Task<DrainReport> MutationDrainer::drainRows() {
    DrainReport report;
    auto listing = queue_.due(now());
    const auto rows = co_await std::move(listing);
    for (const auto& listed : rows) {
        // Signed out (before or during this drain): keep the rows for the next session
        // instead of burning them on 401s.
        if (hasAccessToken_) {
            auto checking = hasAccessToken_();
            if (!co_await std::move(checking)) {
                break;
            }
        }
        const qint64 id = listed.id;
        // Marked and read again in one job: a report folded into the row before this is sent
        // with it, and later reports start a new row. None when another drain (another
        // window's) has taken it since it was listed.
        auto taking = queue_.take(id);
        const auto row = co_await std::move(taking);
        if (!row) {
            continue;
        }
        const Outcome outcome = co_await send(*row);
        if (outcome == Outcome::deferred) {
            auto failing = queue_.fail(id, lastError_.value_or(QString()), now());
            co_await std::move(failing);
            report.stoppedEarly = true;
            break;
        }
        auto settling = queue_.settle(id, row->body);
        co_await std::move(settling);
        if (outcome == Outcome::sent) {
            ++report.sentCount;
        } else {
            ++report.droppedCount;
        }
    }
    co_return report;
}

QCoro::Task<MutationDrainer::Outcome> MutationDrainer::send(const db::PendingMutation& row) {
    if (row.attempts >= maxDeferrals) {
        co_return Outcome::refused;
    }
    std::optional<nlohmann::ordered_json> body;
    try {
        body = MutationQueue::decodeBody(row.body);
    } catch (const nlohmann::json::exception&) {
        // Would fail the same way at every drain; give it up.
        lastError_ = QStringLiteral("refused: body is not JSON");
        co_return Outcome::refused;
    }

    std::optional<Outcome> outcome;
    try {
        // Named, not a temporary inside the co_await (GCC 12 destroys those twice).
        OutboxRequest request{row.method.toUtf8(), row.path, row.idempotencyKey, body};
        auto sending = send_(std::move(request));
        co_await std::move(sending);
        outcome = Outcome::sent;
    } catch (const api::TransportError& e) {
        lastError_ = QString::fromLatin1(api::toString(e.kind()));
        const std::optional<int> status = e.status();
        if (!status || *status <= 0 || *status >= 500 || *status == 408 || *status == 425 ||
            *status == 429) {
            outcome = Outcome::deferred;
        } else if (*status < 400) {
            outcome = Outcome::sent;
        } else {
            lastError_ = QStringLiteral("refused: %1").arg(*status);
            outcome = Outcome::refused;
        }
    }
    co_return *outcome;
}

} // namespace zuvo::data
