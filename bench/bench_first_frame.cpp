// Start-up, each child a fresh process, the kinds alternating, ten rounds:
// - the program's own start (the real composition root, signed in as the demo learner, the
//   local service with the demo data) from exec to the settled dashboard, against an empty
//   Qt Quick window from exec to its first frame; and the program's resident memory 3 s
//   after settling against the empty window's 3 s after its first frame;
// - the main window alone over the demo dashboard answered in process (signed out), from
//   main() to its first frame, against the empty window, and what one Persian line in the
//   program's fonts costs.
// The empty window is a program of its own (bench/baselines/empty_window.cpp, which says what
// it does), so that it does not load the libraries of the whole program that this one links.
// Every figure prints its goal and whether it is met.
#include "bench/demo_dashboard.h"
#include "bench/desktop_child.h"
#include "zuvo_desktop/src/app/desktop_app.h"
#include "zuvo_desktop/src/app/root_view.h"
#include "zuvo_desktop/src/platform/graphics_choice.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

const auto startedAt = std::chrono::steady_clock::now();

enum class Side { OneLine, Main };

// From main() to the first frame, then the memory and frames of the next 3 s.
int windowChild(Side side, int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // As the program chooses.
    QQuickWindow::setGraphicsApi(zuvo::desktop::preferredGraphicsApi());
    zuvo::desktop::AppObjects objects;
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    auto container = bench::demoContainer(objects.overrides());
    std::unique_ptr<zuvo::desktop::DesktopApp> root;
    if (side == Side::Main) {
        zuvo::desktop::installFontsAndDirection();
        window = zuvo::desktop::loadRootView(engine, objects);
        root = std::make_unique<zuvo::desktop::DesktopApp>(*container);
        window->setProperty("app", QVariant::fromValue(root.get()));
    } else {
        zuvo::desktop::installFontsAndDirection();
        engine.loadData(QStringLiteral("import QtQuick\nimport QtQuick.Window\n"
                                       "Window { color: \"white\"; Text { text: \"%1\" } }")
                            .arg(QStringLiteral("داشبورد"))
                            .toUtf8());
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    }
    if (!window) {
        return 1;
    }
    window->resize(1380, 868);
    bool first = true;
    int idleFrames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        if (!first) {
            ++idleFrames;
            return;
        }
        first = false;
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - startedAt)
                .count();
        std::printf("frame %.2f\n", ms);
        std::fflush(stdout);
        if (side == Side::OneLine) {
            QCoreApplication::exit(0);
            return;
        }
        QTimer::singleShot(3000, &app, [&idleFrames] {
            std::printf("rss %ld\nidle %d\n", bench::residentKilobytes(), idleFrames);
            QCoreApplication::exit(0);
        });
    });
    window->show();
    return app.exec();
}

template <typename T> T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? T{} : v[v.size() / 2];
}

const char* verdict(bool met) {
    return met ? "met" : "NOT MET";
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && QByteArray(argv[1]) == "--child") {
        const QByteArray side = argv[2];
        if (side == "program") {
            QStringList args;
            for (int i = 3; i < argc; ++i) {
                args.append(QString::fromLocal8Bit(argv[i]));
            }
            return bench::programChild(argc, argv, bench::ChildOptions::parse(args));
        }
        return windowChild(side == "main" ? Side::Main : Side::OneLine, argc, argv);
    }
    QCoreApplication app(argc, argv);
    const QString program = QCoreApplication::applicationFilePath();

    // The program's home, signed in, and the local service with the demo data.
    const bench::DemoRun demo;
    const QStringList programArgs = demo.programArgs();
    // A first start makes the database; the rounds start as a learner's later starts do.
    bench::runChild(program, programArgs);

    std::vector<double> emptyMs, lineMs, mainMs, bareMs, programMs, startedMs, shownMs, dataMs;
    std::vector<long> emptyRss, mainRss, bareRss, programRss;
    std::vector<int> emptyIdle, mainIdle;
    // `--rounds N` for a quicker look.
    const int roundsAt = QCoreApplication::arguments().indexOf(QStringLiteral("--rounds"));
    const int runs = roundsAt > 0 ? QCoreApplication::arguments().value(roundsAt + 1).toInt() : 10;
    const auto windowRun = [&](const char* side) {
        return bench::runChild(program, {QStringLiteral("--child"), QString::fromLatin1(side)});
    };
    for (int i = 0; i < runs; ++i) {
        const auto e = bench::runChild(bench::emptyWindowProgram(), {});
        const auto l = windowRun("line");
        const auto m = windowRun("main");
        const auto b = bench::runChild(bench::emptyWindowProgram(), {});
        const auto p = bench::runChild(program, programArgs);
        if (!e.contains("frame") || !l.contains("frame") || !m.contains("frame") ||
            !b.contains("frame") || !p.contains("settled")) {
            std::fprintf(stderr, "bench_first_frame: a child run showed no frame\n");
            return 1;
        }
        emptyMs.push_back(e["main"]);
        lineMs.push_back(l["frame"]);
        mainMs.push_back(m["frame"]);
        bareMs.push_back(b["frame"]);
        programMs.push_back(p["settled"]);
        startedMs.push_back(p["started"]);
        shownMs.push_back(p["shown"]);
        dataMs.push_back(p["data"]);
        emptyRss.push_back(long(e["rss"]));
        mainRss.push_back(long(m["rss"]));
        bareRss.push_back(long(b["rss"]));
        programRss.push_back(long(p["rss"]));
        emptyIdle.push_back(int(e["idle"]));
        mainIdle.push_back(int(m["idle"]));
    }
    std::printf("medians of %d runs each\n", runs);
    const double b = median(bareMs), p = median(programMs);
    const bool settledMet = p / b <= 3.5;
    std::printf("exec to the signed-in dashboard settled: empty window %.1f ms, program %.1f ms, "
                "ratio %.2f (goal <= 3.5) %s\n",
                b, p, p / b, verdict(settledMet));
    std::printf("  where it goes (medians from exec): start-up done %.1f ms, first frame %.1f ms, "
                "the dashboard's data shown %.1f ms, settled %.1f ms\n",
                median(startedMs), median(shownMs), median(dataMs), p);
    const double br = median(bareRss) / 1024.0, pr = median(programRss) / 1024.0;
    const bool memoryMet = pr - br <= 100;
    std::printf("resident 3 s after: empty window %.1f MB, settled dashboard %.1f MB, +%.1f MB "
                "(goal <= +100) %s\n",
                br, pr, pr - br, verdict(memoryMet));

    const double e = median(emptyMs), l = median(lineMs), m = median(mainMs);
    const bool windowMet = m / e <= 1.3;
    std::printf("main() to first frame: empty window %.1f ms, main window %.1f ms, ratio %.2f "
                "(goal <= 1.3) %s\n",
                e, m, m / e, verdict(windowMet));
    std::printf("one Persian line in the program's fonts: %.1f ms, ratio %.2f (no goal)\n", l,
                l / e);
    const double er = median(emptyRss) / 1024.0, mr = median(mainRss) / 1024.0;
    const bool windowMemoryMet = mr - er <= 60;
    std::printf("resident after 3 s idle: empty %.1f MB, main window %.1f MB, +%.1f MB "
                "(goal <= +60) %s\n",
                er, mr, mr - er, verdict(windowMemoryMet));
    std::printf("frames drawn in those 3 s: empty %d, main window %d (no goal)\n",
                median(emptyIdle), median(mainIdle));
    return settledMet && memoryMet ? 0 : 1;
}
