// Local persistence throughput: 10,000 telemetry events recorded through the sink and drained
// to the local test service, and 10,000 progress reports queued in the outbox, each against
// the same number of bare SQLite inserts in one transaction.

#include "test_support/wait_for.h"
#include "zuvo_api/src/client/zuvo_api_client.h"
#include "zuvo_core/src/ulid.h"
#include "zuvo_data/src/queue/queued_progress_repository.h"
#include "zuvo_data/src/telemetry/database_telemetry_sink.h"
#include "zuvo_data/src/telemetry/event_drainer.h"
#include "zuvo_data/src/telemetry/event_sender.h"
#include "zuvo_testing/src/fake_service.h"
#include "zuvo_testing/src/in_memory_token_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

using namespace zuvo;
using namespace zuvo::data;

namespace {

constexpr int count = 10000;

template <typename T> T sync(QCoro::Task<T> task) {
    return zuvo::test::waitFor(std::move(task));
}

double seconds(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e9;
}

// `count` inserts of `sql` (one bound text per row) in one transaction, on a fresh schema.
double bareInserts(const QString& file, const char* sql, int textColumns) {
    {
        ZuvoDatabase db(file);
        sync(db.close());
    }
    sqlite3* db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    QElapsedTimer t;
    t.start();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    for (int i = 0; i < count; ++i) {
        const QByteArray text = QByteArray::number(i);
        for (int c = 1; c <= textColumns; ++c) {
            sqlite3_bind_text(stmt, c, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const double s = seconds(t);
    sqlite3_close(db);
    return s;
}

void report(const char* what, double ours, double bare) {
    std::printf("%-42s %9.3f s  %10.0f /s\n", what, ours, count / ours);
    std::printf("%-42s %9.3f s  %10.0f /s\n", "  bare SQLite inserts, one transaction", bare,
                count / bare);
    std::printf("%-42s %9.1fx\n", "  ratio (ours / bare)", ours / bare);
}

void telemetry(const QTemporaryDir& dir) {
    testing::FakeService service;
    service.script(
        "POST", "/api/v1/events",
        testing::Answer::json(202, R"({"data":{"accepted":100,"dropped_opted_out":0}})"));
    auto tokens = std::make_shared<testing::InMemoryTokenStore>("T1", "R1");
    auto client = api::ZuvoApiClient::create(
        service.apiBaseUrl(), [] {}, {{service.certificatePem()}},
        [](QString) -> QCoro::Task<api::RefreshOutcome> {
            co_return api::RefreshOutcome::refused();
        },
        tokens);

    ZuvoDatabase db(dir.filePath("telemetry.sqlite"));
    EventBuffer buffer(db);
    EventDrainer drainer(buffer, eventApiSender(std::make_shared<EventApi>(client)),
                         [] { return false; });
    DatabaseTelemetrySink sink(
        buffer, core::Ulid::mint(), [] { return false; }, [] {});
    sync(db.query("SELECT 1"));

    QElapsedTimer t;
    t.start();
    for (int i = 0; i < count; ++i) {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        sink.record(core::TelemetryEvent{core::Ulid::mint(now),
                                         QStringLiteral("screen.viewed"),
                                         {{"route", "/courses"}, {"i", i}},
                                         now,
                                         core::TelemetryCategory::product});
    }
    // The worker runs statements in order: this completes after the last insert.
    const qint64 stored = sync(db.query("SELECT count(*) FROM analytic_events")).at(0).integer(0);
    const double recorded = seconds(t);
    t.restart();
    int sent = 0;
    for (int n; (n = sync(drainer.drain())) > 0;) {
        sent += n;
    }
    const double drained = seconds(t);
    std::printf("telemetry: %lld stored, %d sent in %lld batches\n", stored, sent,
                qint64(service.requestsTo("POST", "/api/v1/events").size()));
    const double bare = bareInserts(
        dir.filePath("bare-events.sqlite"),
        "INSERT INTO analytic_events (event_id, name, properties, occurred_at, session_id) "
        "VALUES (?, 'screen.viewed', '{\"route\":\"/courses\"}', 1714558830, 'S')",
        1);
    report("10,000 events recorded (sink to disk)", recorded, bare);
    report("10,000 events recorded and drained", recorded + drained, bare);
}

void progress(const QTemporaryDir& dir) {
    ZuvoDatabase db(dir.filePath("outbox.sqlite"));
    MutationQueue queue(db);
    QueuedProgressRepository repository(queue);
    sync(db.query("SELECT 1"));
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < count; ++i) {
        // One report per lesson, so each one is a new row.
        sync(repository.record(i, std::chrono::seconds(i), std::chrono::seconds(10)));
    }
    const double ours = seconds(t);
    const double bare =
        bareInserts(dir.filePath("bare-outbox.sqlite"),
                    "INSERT INTO pending_mutations (method, path, body, "
                    "idempotency_key, queued_at) VALUES ('POST', ?, "
                    "'{\"position_seconds\":1,\"watched_delta_seconds\":10}', ?, 1)",
                    2);
    report("10,000 progress reports recorded", ours, bare);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    telemetry(dir);
    progress(dir);
    return 0;
}
