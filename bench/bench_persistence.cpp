// Durable local writes against bare SQLite in the same run, with the database's own journal mode
// and synchronous setting: (a) one transaction per row, (b) one transaction for the batch.
// - progress reports awaited one by one, against (a);
// - progress reports issued without awaiting each other, against (b);
// - telemetry events recorded through the sink, against (b);
// - the recorded events drained to the local test service, against bare POSTs of the same
//   batch bodies to the same service.
// The files live in a temporary folder on the disk the benchmark runs from, so commits reach it.
// Each figure is the median, over several rounds, of ours / baseline measured back to back (the
// side that goes first alternates, and a warm-up round is not counted), so a disk or scheduler
// stall in one round does not decide it. Every round starts from a fresh file on both sides, and
// both sides store rows of one shape: the bare outbox rows carry random keys as the queue's do.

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
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <qcoro/qcoronetworkreply.h>
#include <sqlite3.h>
#include <stdexcept>
#include <vector>

using namespace zuvo;
using namespace zuvo::data;

namespace {

constexpr int count = 10000;
// Each awaited report waits for its own commit to reach the disk, so that comparison runs on
// fewer rows, in many short rounds: how fast the disk syncs changes from moment to moment, and
// short rounds back to back see it alike.
constexpr int awaitedCount = 200;
constexpr int awaitedRounds = 15;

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

// `count` inserts of `sql` on a fresh schema: the row number bound to ?1 and, where the row
// has a key, one made ahead of timing the way the queue makes its keys bound to ?2.
double bareInserts(const QString& file, const Durability& d, const char* sql, Commit commit,
                   int rows = count) {
    QList<QByteArray> keys;
    for (int i = 0; i < rows; ++i) {
        keys.append(MutationQueue::newIdempotencyKey(*QRandomGenerator::system()).toUtf8());
    }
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
        sqlite3_bind_text(stmt, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        if (sqlite3_bind_parameter_count(stmt) >= 2) {
            const QByteArray& key = keys.at(i);
            sqlite3_bind_text(stmt, 2, key.constData(), int(key.size()), SQLITE_TRANSIENT);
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

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Seconds of each side, per counted round.
struct Rounds {
    std::vector<double> ours;
    std::vector<double> bare;
};

// `rounds` counted rounds after `warmUp` ones; `ours(r)` and `bare(r)` time round r, and the
// side that goes first alternates.
template <typename Ours, typename Bare>
Rounds measure(int rounds, int warmUp, Ours&& ours, Bare&& bare) {
    Rounds out;
    for (int r = 0; r < warmUp + rounds; ++r) {
        double o = 0;
        double b = 0;
        if (r % 2 == 0) {
            o = ours(r);
            b = bare(r);
        } else {
            b = bare(r);
            o = ours(r);
        }
        if (r >= warmUp) {
            out.ours.push_back(o);
            out.bare.push_back(b);
        }
    }
    return out;
}

// Whether every goal so far was met.
bool allMet = true;

void report(const char* what, const Rounds& m, const char* baseline, double limit,
            int rows = count) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < m.ours.size(); ++i) {
        ratios.push_back(m.ours[i] / m.bare[i]);
    }
    const double ours = median(m.ours);
    const double bare = median(m.bare);
    std::printf("%-52s %8.3f s %9.0f /s\n", what, ours, rows / ours);
    std::printf("  %-50s %8.3f s %9.0f /s\n", baseline, bare, rows / bare);
    std::printf("  %-50s %8.2fx (goal at most %.1fx) %s\n", "ratio ours / baseline, median",
                median(ratios), limit, median(ratios) <= limit ? "met" : "NOT MET");
    allMet = allMet && median(ratios) <= limit;
    std::printf("  %-50s", "ratios of the rounds");
    for (double r : ratios) {
        std::printf(" %.2f", r);
    }
    std::printf("\n");
}

const char* const bareProgress =
    "INSERT INTO pending_mutations (method, path, body, idempotency_key, queued_at) VALUES "
    "('POST', '/v1/lessons/' || ?1 || '/progress', "
    "'{\"position_seconds\":1,\"watched_delta_seconds\":10}', ?2, 1714558830)";

const char* const bareEvent =
    "INSERT INTO analytic_events (event_id, name, properties, occurred_at, session_id, "
    "is_opt_outable) VALUES (?1, 'screen.viewed', '{\"route\":\"/courses\",\"i\":' || ?1 || '}', "
    "1714558830, '01HX0000000000000000000000', 1)";

QCoro::Task<> awaitAll(std::vector<QCoro::Task<>> tasks) {
    for (auto& task : tasks) {
        co_await std::move(task);
    }
}

QString roundFile(const QDir& dir, const char* name, int round) {
    return dir.filePath(QStringLiteral("%1-%2.sqlite").arg(QLatin1String(name)).arg(round));
}

// A fresh outbox, opened before any timing starts.
struct Outbox {
    explicit Outbox(const QString& file)
        : db(file), queue(db), repository(queue), durability(durabilityOf(db)) {}
    ZuvoDatabase db;
    MutationQueue queue;
    QueuedProgressRepository repository;
    Durability durability;
};

void progress(const QDir& dir) {
    const Durability durability =
        Outbox(dir.filePath(QStringLiteral("outbox-probe.sqlite"))).durability;
    std::printf("database: journal_mode %s, synchronous %s\n", durability.journalMode.constData(),
                durability.synchronous.constData());

    // One report per lesson, so each one is a new row.
    const Rounds awaited = measure(
        awaitedRounds, 1,
        [&](int r) {
            Outbox outbox(roundFile(dir, "awaited", r));
            QElapsedTimer t;
            t.start();
            for (int i = 0; i < awaitedCount; ++i) {
                sync(
                    outbox.repository.record(i, std::chrono::seconds(i), std::chrono::seconds(10)));
            }
            return seconds(t);
        },
        [&](int r) {
            return bareInserts(roundFile(dir, "bare-a", r), durability, bareProgress,
                               Commit::perRow, awaitedCount);
        });
    report("200 progress reports, each awaited", awaited,
           "(a) bare SQLite, one transaction per row", 1.3, awaitedCount);

    const Rounds together = measure(
        5, 1,
        [&](int r) {
            Outbox outbox(roundFile(dir, "together", r));
            QElapsedTimer t;
            t.start();
            std::vector<QCoro::Task<>> reports;
            reports.reserve(count);
            for (int i = 0; i < count; ++i) {
                reports.push_back(
                    outbox.repository.record(i, std::chrono::seconds(i), std::chrono::seconds(10)));
            }
            sync(awaitAll(std::move(reports)));
            const double s = seconds(t);
            const qint64 stored =
                sync(outbox.db.query(QStringLiteral("SELECT count(*) FROM pending_mutations")))
                    .at(0)
                    .integer(0);
            if (stored != count) {
                throw std::runtime_error("progress rows missing");
            }
            return s;
        },
        [&](int r) {
            return bareInserts(roundFile(dir, "bare-b1", r), durability, bareProgress,
                               Commit::once);
        });
    report("10,000 progress reports, issued together", together,
           "(b) bare SQLite, one transaction for the batch", 2.0);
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

// A fresh event buffer and its sink, opened before any timing starts.
struct Events {
    explicit Events(const QString& file)
        : db(file), buffer(db), sink(
                                    buffer, core::Ulid::mint(), [] { return false; }, [] {}),
          durability(durabilityOf(db)) {}
    ZuvoDatabase db;
    EventBuffer buffer;
    DatabaseTelemetrySink sink;
    Durability durability;
};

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

    const Durability durability =
        Events(dir.filePath(QStringLiteral("telemetry-probe.sqlite"))).durability;
    // The last round's events are the ones drained.
    std::unique_ptr<Events> last;
    qint64 stored = 0;
    const Rounds recording = measure(
        5, 1,
        [&](int r) {
            auto events = std::make_unique<Events>(roundFile(dir, "telemetry", r));
            QElapsedTimer t;
            t.start();
            for (int i = 0; i < count; ++i) {
                const QDateTime now = QDateTime::currentDateTimeUtc();
                events->sink.record(core::TelemetryEvent{core::Ulid::mint(now),
                                                         QStringLiteral("screen.viewed"),
                                                         {{"route", "/courses"}, {"i", i}},
                                                         now,
                                                         core::TelemetryCategory::product});
            }
            // The worker runs statements in order: this completes after the last insert.
            stored = sync(events->db.query(QStringLiteral("SELECT count(*) FROM analytic_events")))
                         .at(0)
                         .integer(0);
            const double s = seconds(t);
            if (stored != count) {
                throw std::runtime_error("events missing");
            }
            last = std::move(events);
            return s;
        },
        [&](int r) {
            return bareInserts(roundFile(dir, "bare-b2", r), durability, bareEvent, Commit::once);
        });
    report("10,000 events recorded (sink to disk)", recording,
           "(b) bare SQLite, one transaction for the batch", 2.0);

    EventDrainer drainer(last->buffer, eventApiSender(std::make_shared<EventApi>(client)),
                         [] { return false; });
    QElapsedTimer t;
    t.start();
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
    if (sent != count) {
        throw std::runtime_error("events missing");
    }
    report("10,000 events drained to the service", Rounds{{drained}, {bare}},
           "bare POSTs of the same batch bodies", 1.5);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Beside the benchmark, not in a memory-backed temporary folder.
    QTemporaryDir dir(QDir::current().filePath(QStringLiteral("bench-persistence-XXXXXX")));
    progress(QDir(dir.path()));
    telemetry(QDir(dir.path()));
    return allMet ? 0 : 1;
}
