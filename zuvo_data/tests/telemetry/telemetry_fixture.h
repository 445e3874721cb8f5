/*
 * Shared ground for the telemetry tests: blocking on coroutines, making events, and a buffer over
 * a temporary database. Rows are read back directly from the table, and the buffer takes its time
 * from now_, which tests change to reach or miss a due time.
 */
#pragma once

#include "zuvo_data/src/telemetry/database_telemetry_sink.h"
#include "zuvo_data/src/telemetry/event_drainer.h"
#include "zuvo_testing/support/wait_for.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace zuvo::data::test {

template <typename T> T sync(QCoro::Task<T> task) {
    return zuvo::testing::waitFor(std::move(task));
}

inline core::TelemetryEvent
event(const QString& id, const QDateTime& at,
      core::TelemetryCategory category = core::TelemetryCategory::product,
      nlohmann::ordered_json props = nlohmann::ordered_json::object()) {
    return core::TelemetryEvent{id, QStringLiteral("screen.viewed"), std::move(props), at.toUTC(),
                                category};
}

// A buffer over a temporary database with a clock the test moves.
class TelemetryFixture : public ::testing::Test {
protected:
    QList<db::AnalyticEvent> rows() {
        return sync(db_->analyticEvents().select({}, "\"occurred_at\", \"id\""));
    }
    // Waits until the buffer holds `n` rows (the sink's inserts are not awaited).
    void awaitRows(int n) {
        // The wait is bounded at 500 rounds, so a lost insert fails the check below instead of
        // hanging. A failed ASSERT leaves only this helper; the calling test carries on.
        for (int i = 0; i < 500 && rows().size() != n; ++i) {
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(rows().size(), n);
    }
    // Event i lies i seconds before start_, so higher numbers are older. Number 7 of category 0
    // becomes "E0-0007"; the zero padding keeps text order equal to number order.
    void addEvents(int n, core::TelemetryCategory category = core::TelemetryCategory::product) {
        for (int i = 0; i < n; ++i) {
            sync(buffer_.add(
                event(QStringLiteral("E%1-%2").arg(int(category)).arg(i, 4, 10, QChar('0')),
                      start_.addSecs(-i), category),
                "S1"));
        }
    }

    // Each member builds on earlier ones: db_ needs dir_, now_ needs start_, and buffer_ needs the
    // open database.
    QTemporaryDir dir_;
    const QDateTime start_ = QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30), Qt::UTC);
    QDateTime now_ = start_.toLocalTime();
    std::unique_ptr<ZuvoDatabase> db_ =
        std::make_unique<ZuvoDatabase>(dir_.filePath("zuvo.sqlite"));
    EventBuffer buffer_{*db_, [this] { return now_; }};
};

} // namespace zuvo::data::test
