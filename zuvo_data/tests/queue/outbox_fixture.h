/*
 * Gives the outbox tests a real SQLite file in a temporary directory, with the real queue, drainer
 * and progress repository on top. Only the sender, the clock and the sign-in check are replaced,
 * by callbacks that read fixture members. A test can therefore change the time, the answers or the
 * session between two drains, and the next callback sees it.
 */
#pragma once

#include "zuvo_api/src/client/transport_error.h"
#include "zuvo_data/src/queue/mutation_drainer.h"
#include "zuvo_data/src/queue/queued_progress_repository.h"
#include "zuvo_testing/support/held_answers.h"
#include "zuvo_testing/support/wait_for.h"

#include <QTemporaryDir>
#include <coroutine>
#include <gtest/gtest.h>
#include <memory>

namespace zuvo::data::test {

// Blocks until the task ends, so tests read as plain calls. An exception thrown in the task comes
// out here.
template <typename T> T sync(QCoro::Task<T> task) {
    return zuvo::testing::waitFor(std::move(task));
}

using zuvo::testing::Gate;

// What the fake sender answers for one request: 0 is success, -1 no reply, else the status
// of an error reply.
class OutboxFixture : public ::testing::Test {
protected:
    OutboxFixture()
        : db_(std::make_unique<ZuvoDatabase>(dir_.filePath("zuvo.sqlite"))),
          queue_(*db_, QRandomGenerator::system(), [this] { return now_; }),
          drainer_(
              queue_, [this](OutboxRequest r) { return fakeSend(std::move(r)); },
              [this]() -> QCoro::Task<bool> { co_return signedIn_; }, [this] { return now_; }),
          progress_(queue_) {}

    QCoro::Task<> fakeSend(OutboxRequest r) {
        // Logged before the gate and the answer, so held and failed requests count as well.
        sent_.append(r);
        if (gate_) {
            co_await gate_->wait();
        }
        const int answer = answers_.isEmpty() ? 0 : answers_.takeFirst();
        if (answer == -1) {
            throw api::TransportError(api::TransportErrorKind::connectionError, "refused");
        }
        // Error replies share one kind, so only the status tells a 422 from a 503.
        if (answer != 0) {
            api::HttpResponse response;
            response.status = answer;
            throw api::TransportError(api::TransportErrorKind::badResponse, "status", response);
        }
    }

    qint64 queueRow(const QString& path = "/v1/lessons/1/progress") {
        sync(queue_.enqueue({{"position_seconds", 1}, {"watched_delta_seconds", 1}}, path));
        return rows().last().id;
    }
    // Ordered by id, so indexes follow insertion even when the clock was moved back.
    QList<db::PendingMutation> rows() { return sync(db_->pendingMutations().select({}, "\"id\"")); }
    // Changes only the count and leaves the next attempt time as it was.
    void setAttempts(qint64 id, qint64 attempts) {
        sync(
            db_->execute("UPDATE pending_mutations SET attempts = ? WHERE id = ?", {attempts, id}));
    }

    // Declared before the database, so the directory is removed after the connection is gone.
    QTemporaryDir dir_;
    QDateTime now_ = QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::LocalTime);
    std::unique_ptr<ZuvoDatabase> db_;
    MutationQueue queue_;
    QList<int> answers_;
    QList<OutboxRequest> sent_;
    // Not owned; null lets requests straight through.
    Gate* gate_ = nullptr;
    bool signedIn_ = true;
    MutationDrainer drainer_;
    QueuedProgressRepository progress_;
};

} // namespace zuvo::data::test
