// The bare baseline of the start-up and idle benchmarks, a program of its own that links only
// Qt Gui, Qml and Quick: a QGuiApplication, a QQmlApplicationEngine that loads an empty white
// QML Window of the program's size (1380 x 868), shown once, drawn by the software scene graph
// (as the program draws offscreen and on displays without a graphics device) on a display as
// well as offscreen. It loads no fonts, no styles, no network, no database, no OpenGL driver and
// no media library.
// Prints "name value" lines for its parent:
// - "frame": ms from `--since` (the parent's monotonic clock just before it started this
//   process, so exec and library loading count) to the first frame swapped;
// - "main": ms from this process's own start (its static initialisation) to that frame;
// - without `--idle`: "rss" (kB resident) and "idle" (frames swapped since) 3 s after it;
// - with `--idle N`: 2 s after it, "cpu" (ms of processor time) and "frames" over N s.
#include "bench/process_figures.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>

#include <cstdio>

namespace {

const qint64 startedNs = bench::monotonicNs();

} // namespace

int main(int argc, char** argv) {
    qint64 since = 0;
    int idleSeconds = 0;
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray name = argv[i];
        if (name == "--since") {
            since = QByteArray(argv[i + 1]).toLongLong();
        } else if (name == "--idle") {
            idleSeconds = QByteArray(argv[i + 1]).toInt();
        }
    }
    QGuiApplication app(argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nimport QtQuick.Window\nWindow { color: \"white\" }");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window) {
        return 1;
    }
    window->resize(1380, 868);
    int frames = 0;
    bool first = true;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        if (!first) {
            ++frames;
            return;
        }
        first = false;
        const qint64 now = bench::monotonicNs();
        std::printf("frame %.2f\nmain %.2f\n", since > 0 ? (now - since) / 1e6 : -1.0,
                    (now - startedNs) / 1e6);
        std::fflush(stdout);
        if (idleSeconds <= 0) {
            QTimer::singleShot(3000, &app, [&frames] {
                std::printf("rss %ld\nidle %d\n", bench::residentKilobytes(), frames);
                QCoreApplication::exit(0);
            });
            return;
        }
        QTimer::singleShot(2000, &app, [&frames, &app, idleSeconds] {
            frames = 0;
            const double from = bench::cpuMs();
            QTimer::singleShot(idleSeconds * 1000, &app, [&frames, from] {
                std::printf("cpu %.1f\nframes %d\n", bench::cpuMs() - from, frames);
                QCoreApplication::exit(0);
            });
        });
    });
    window->show();
    return app.exec();
}
