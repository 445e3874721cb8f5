// Durable local writes against bare SQLite in the same run, with the database's own journal mode
// and synchronous setting: (a) one transaction per row, (b) one transaction for the batch.
// - progress reports awaited one by one, against (a);
// - progress reports issued without awaiting each other, against (b);
// - telemetry events recorded through the sink, against (b);
// - the recorded events drained to the local test service, against bare POSTs of the same
//   batch bodies to the same service.
// The files live in a temporary folder on the disk the benchmark runs from, so commits reach it.

#include "zuvo_api/src/client/zuvo_api_client.h"
#include "zuvo_core/src/ulid.h"
#include "zuvo_data/src/queue/queued_progress_repository.h"
#include "zuvo_data/src/telemetry/database_telemetry_sink.h"
#include "zuvo_data/src/telemetry/event_drainer.h"
#include "zuvo_data/src/telemetry/event_sender.h"
#include "zuvo_testing/src/fake_service.h"
#include "zuvo_testing/src/in_memory_token_store.h"
#include "zuvo_testing/support/wait_for.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <cstdio>
#include <qcoro/qcoronetworkreply.h>
#include <sqlite3.h>
#include <stdexcept>
#include <vector>

using namespace zuvo;
using namespace zuvo::data;

namespace {

constexpr int count = 10000;
// Each awaited report waits for its own commit to reach the disk (milliseconds each), so that
// comparison runs on fewer rows.
constexpr int awaitedCount = 1000;

template <typename T> T sync(QCoro::Task<T> task) {
    return zuvo::testing::waitFor(std::move(task));
}

double seconds(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e9;
}

// What the database's connection runs with; the bare baselines use the same.
struct Durability {
    QByteArray journalMode;
    QByteArray synchronous;
};

Durability durabilityOf(ZuvoDatabase& db) {
    return {
        sync(db.query(QStringLiteral("PRAGMA journal_mode"))).at(0).text(0).toUtf8(),
        QByteArray::number(sync(db.query(QStringLiteral("PRAGMA synchronous"))).at(0).integer(0))};
}

void check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        throw std::runtime_error(sqlite3_errmsg(db));
    }
}

enum class Commit { perRow, once };

// `count` inserts of `sql` (the row number bound to each of its parameters) on a fresh schema.
double bareInserts(const QString& file, const Durability& d, const char* sql, Commit commit,
                   int rows = count) {
    {
        ZuvoDatabase made(file);
        sync(made.close());
    }
    sqlite3* db = nullptr;
    check(sqlite3_open(file.toUtf8().constData(), &db), db);
    check(sqlite3_exec(db, ("PRAGMA journal_mode = " + d.journalMode).constData(), nullptr, nullptr,
                       nullptr),
          db);
    check(sqlite3_exec(db, ("PRAGMA synchronous = " + d.synchronous).constData(), nullptr, nullptr,
                       nullptr),
          db);
    sqlite3_stmt* stmt = nullptr;
    check(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), db);
    QElapsedTimer t;
    t.start();
    if (commit == Commit::once) {
        check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    }
    for (int i = 0; i < rows; ++i) {
        const QByteArray text = QByteArray::number(i);
        for (int c = 1; c <= sqlite3_bind_parameter_count(stmt); ++c) {
            sqlite3_bind_text(stmt, c, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        check(sqlite3_step(stmt), db);
        sqlite3_reset(stmt);
    }
    if (commit == Commit::once) {
        check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    }
    const double s = seconds(t);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return s;
}

void report(const char* what, double ours, const char* baseline, double bare, double limit,
            int rows = count) {
    std::printf("%-52s %8.3f s %9.0f /s\n", what, ours, rows / ours);
    std::printf("  %-50s %8.3f s %9.0f /s\n", baseline, bare, rows / bare);
    std::printf("  %-50s %8.2fx (at most %.1fx)\n", "ratio ours / baseline", ours / bare, limit);
}

const char* const bareProgress =
    "INSERT INTO pending_mutations (method, path, body, idempotency_key, queued_at) VALUES "
    "('POST', '/v1/lessons/' || ?1 || '/progress', "
    "'{\"position_seconds\":1,\"watched_delta_seconds\":10}', ?1, 1714558830)";

const char* const bareEvent =
    "INSERT INTO analytic_events (event_id, name, properties, occurred_at, session_id, "
    "is_opt_outable) VALUES (?1, 'screen.viewed', '{\"route\":\"/courses\",\"i\":' || ?1 || '}', "
    "1714558830, '01HX0000000000000000000000', 1)";

QCoro::Task<> awaitAll(std::vector<QCoro::Task<>> tasks) {
    for (auto& task : tasks) {
        co_await std::move(task);
    }
}

void progress(const QDir& dir) {
    ZuvoDatabase db(dir.filePath(QStringLiteral("outbox.sqlite")));
    MutationQueue queue(db);
    QueuedProgressRepository repository(queue);
    const Durability durability = durabilityOf(db);
    std::printf("database: journal_mode %s, synchronous %s\n", durability.journalMode.constData(),
                durability.synchronous.constData());

    // One report per lesson, so each one is a new row.
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < awaitedCount; ++i) {
        sync(repository.record(i, std::chrono::seconds(i), std::chrono::seconds(10)));
    }
    const double oneByOne = seconds(t);
    const double perRow = bareInserts(dir.filePath(QStringLiteral("bare-a.sqlite")), durability,
                                      bareProgress, Commit::perRow, awaitedCount);
    report("1,000 progress reports, each awaited", oneByOne,
           "(a) bare SQLite, one transaction per row", perRow, 1.3, awaitedCount);

    sync(db.execute(QStringLiteral("DELETE FROM pending_mutations")));
    t.restart();
    std::vector<QCoro::Task<>> reports;
    reports.reserve(count);
    for (int i = 0; i < count; ++i) {
        reports.push_back(
            repository.record(count + i, std::chrono::seconds(i), std::chrono::seconds(10)));
    }
    sync(awaitAll(std::move(reports)));
    const double together = seconds(t);
    const double once = bareInserts(dir.filePath(QStringLiteral("bare-b1.sqlite")), durability,
                                    bareProgress, Commit::once);
    report("10,000 progress reports, issued together", together,
           "(b) bare SQLite, one transaction for the batch", once, 2.0);
    const qint64 stored =
        sync(db.query(QStringLiteral("SELECT count(*) FROM pending_mutations"))).at(0).integer(0);
    if (stored != count) {
        throw std::runtime_error("progress rows missing");
    }
}

QCoro::Task<> postBare(QNetworkAccessManager& network, const QSslConfiguration& ssl, QUrl url,
                       const QList<QByteArray>& bodies) {
    for (const QByteArray& body : bodies) {
        QNetworkRequest request(url);
        request.setSslConfiguration(ssl);
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/json"));
        request.setRawHeader("Accept", "application/json, application/problem+json");
        request.setRawHeader("Authorization", "Bearer T1");
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        QNetworkReply* reply = network.post(request, body);
        co_await reply;
        const bool ok = reply->error() == QNetworkReply::NoError;
        reply->readAll();
        reply->deleteLater();
        if (!ok) {
            throw std::runtime_error("bare post failed");
        }
    }
}

void telemetry(const QDir& dir) {
    testing::FakeService service;
    service.script(
        "POST", "/api/v1/events",
        testing::Answer::json(202, R"({"data":{"accepted":100,"dropped_opted_out":0}})"));
    auto tokens = std::make_shared<testing::InMemoryTokenStore>("T1", "R1");
    const api::CertificatePinning pinning{{service.certificatePem()}};
    auto client = api::ZuvoApiClient::create(
        service.apiBaseUrl(), [] {}, pinning,
        [](QString) -> QCoro::Task<api::RefreshOutcome> {
            co_return api::RefreshOutcome::refused();
        },
        tokens);

    ZuvoDatabase db(dir.filePath(QStringLiteral("telemetry.sqlite")));
    EventBuffer buffer(db);
    EventDrainer drainer(buffer, eventApiSender(std::make_shared<EventApi>(client)),
                         [] { return false; });
    DatabaseTelemetrySink sink(
        buffer, core::Ulid::mint(), [] { return false; }, [] {});
    const Durability durability = durabilityOf(db);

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
    const qint64 stored =
        sync(db.query(QStringLiteral("SELECT count(*) FROM analytic_events"))).at(0).integer(0);
    const double recorded = seconds(t);
    const double once = bareInserts(dir.filePath(QStringLiteral("bare-b2.sqlite")), durability,
                                    bareEvent, Commit::once);
    report("10,000 events recorded (sink to disk)", recorded,
           "(b) bare SQLite, one transaction for the batch", once, 2.0);

    t.restart();
    int sent = 0;
    for (int n; (n = sync(drainer.drain())) > 0;) {
        sent += n;
    }
    const double drained = seconds(t);
    const auto posts = service.requestsTo("POST", "/api/v1/events");
    QList<QByteArray> bodies;
    for (const auto& post : posts) {
        bodies.append(post.body);
    }
    QNetworkAccessManager network;
    t.restart();
    QUrl url = service.apiBaseUrl();
    url.setPath(url.path() + QStringLiteral("/v1/events"));
    sync(postBare(network, pinning.buildContext(), url, bodies));
    const double bare = seconds(t);
    std::printf("telemetry: %lld stored, %d sent in %lld batches\n", stored, sent,
                qint64(posts.size()));
    if (stored != count || sent != count) {
        throw std::runtime_error("events missing");
    }
    report("10,000 events drained to the service", drained, "bare POSTs of the same batch bodies",
           bare, 1.5);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Beside the benchmark, not in a memory-backed temporary folder.
    QTemporaryDir dir(QDir::current().filePath(QStringLiteral("bench-persistence-XXXXXX")));
    progress(QDir(dir.path()));
    telemetry(QDir(dir.path()));
    return 0;
}
