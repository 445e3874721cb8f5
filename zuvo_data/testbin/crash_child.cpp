// Test helper: appends outbox rows, telemetry events and progress reports to the database given
// as its argument and prints one line per stored append ("M <key> <path>", "E <event id>" or
// "P <path>", each report one watched second) until it is killed.
#include "zuvo_data/src/queue/mutation_queue.h"
#include "zuvo_data/src/queue/queued_progress_repository.h"
#include "zuvo_data/src/telemetry/event_buffer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>
#include <qcoro/qcorotask.h>
#include <utility>
#include <vector>

using namespace zuvo::data;

namespace {

QCoro::Task<> appendForever(ZuvoDatabase& db, QString tag) {
    MutationQueue queue(db);
    EventBuffer buffer(db);
    QueuedProgressRepository progress(queue);
    for (qint64 i = 0;; i += 3) {
        // Three rows, three events and three reports at once, so the worker commits them
        // together; the reports of a run fold into two rows.
        std::vector<std::pair<QString, QCoro::Task<QString>>> rows;
        std::vector<std::pair<QString, QCoro::Task<>>> events;
        std::vector<std::pair<QString, QCoro::Task<>>> reports;
        for (qint64 j = i; j < i + 3; ++j) {
            const QString path = QStringLiteral("/v1/lessons/%1/progress").arg(j);
            rows.emplace_back(
                path, queue.enqueue({{"position_seconds", j}, {"watched_delta_seconds", 1}}, path));
            const QString id = QStringLiteral("%1-%2").arg(tag).arg(j);
            zuvo::core::TelemetryEvent event{id,
                                             QStringLiteral("crash.test"),
                                             {{"i", j}},
                                             QDateTime::currentDateTimeUtc(),
                                             zuvo::core::TelemetryCategory::operational};
            events.emplace_back(id, buffer.add(std::move(event), QStringLiteral("S")));
            // Lessons of their own, apart from the paths of the plain rows.
            const qint64 lesson =
                1000000000 + (qHash(QStringLiteral("%1-%2").arg(tag).arg(j % 2)) & 0xFFFFFF);
            reports.emplace_back(
                QueuedProgressRepository::pathFor(lesson),
                progress.record(lesson, std::chrono::seconds(j), std::chrono::seconds(1)));
        }
        for (auto& [path, queueing] : rows) {
            const QString key = co_await std::move(queueing);
            std::printf("M %s %s\n", qPrintable(key), qPrintable(path));
            std::fflush(stdout);
        }
        for (auto& [id, adding] : events) {
            co_await std::move(adding);
            std::printf("E %s\n", qPrintable(id));
            std::fflush(stdout);
        }
        for (auto& [path, recording] : reports) {
            co_await std::move(recording);
            std::printf("P %s\n", qPrintable(path));
            std::fflush(stdout);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        return 2;
    }
    ZuvoDatabase db(QString::fromLocal8Bit(argv[1]));
    auto running = appendForever(db, QString::fromLocal8Bit(argv[2]));
    return app.exec();
}
