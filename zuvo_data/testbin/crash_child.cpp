// Test helper: appends outbox rows and telemetry events to the database given as its argument
// and prints one line per stored append ("M <key> <path>" or "E <event id>") until it is
// killed.
#include "zuvo_data/src/queue/mutation_queue.h"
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
    for (qint64 i = 0;; i += 3) {
        // Three rows and three events at once, so the worker commits them together.
        std::vector<std::pair<QString, QCoro::Task<QString>>> rows;
        std::vector<std::pair<QString, QCoro::Task<>>> events;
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
