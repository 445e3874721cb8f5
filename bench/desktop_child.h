// Child processes of the start-up and idle benchmarks. The program's own start-up (the real
// composition root) against the local service, signed in as the demo learner, to the settled
// dashboard, is the benchmark program itself started with "--child program"; the bare baseline
// (an empty Qt Quick window) is a program of its own, so that it does not load the whole
// program's libraries. Each prints "name value" lines for its parent.
// Times are measured from `--since`, the parent's monotonic clock just before it started the
// child, so they include the process's exec and library loading.
#pragma once

#include "bench/process_figures.h"
#include "zuvo_core/src/detached.h"
#include "zuvo_data/src/secure/secure_store.h"
#include "zuvo_data/src/secure/secure_token_store.h"
#include "zuvo_desktop/src/app/startup.h"
#include "zuvo_desktop/src/platform/graphics_choice.h"
#include "zuvo_desktop/src/providers/core_providers.h"
#include "zuvo_desktop/src/providers/service_settings.h"
#include "zuvo_testing/src/demo_accounts.h"
#include "zuvo_testing/src/fake_service.h"
#include "zuvo_testing/support/wait_for.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace bench {

// What a child was asked: the parent's start time, the local service (program only), the
// folder it keeps its files in, and how long to watch it idle (0: only memory, after 3 s).
struct ChildOptions {
    qint64 since = 0;
    QString home;
    QString apiBase;
    QString certificateFile;
    int idleSeconds = 0;

    static ChildOptions parse(const QStringList& args) {
        ChildOptions o;
        for (int i = 0; i + 1 < args.size(); ++i) {
            if (args[i] == u"--since") {
                o.since = args[i + 1].toLongLong();
            } else if (args[i] == u"--home") {
                o.home = args[i + 1];
            } else if (args[i] == u"--api") {
                o.apiBase = args[i + 1];
            } else if (args[i] == u"--cert") {
                o.certificateFile = args[i + 1];
            } else if (args[i] == u"--idle") {
                o.idleSeconds = args[i + 1].toInt();
            }
        }
        return o;
    }
};

// Prints how far the process got since the parent started it.
inline void report(const char* name, const ChildOptions& o) {
    std::printf("%s %.2f\n", name, (monotonicNs() - o.since) / 1e6);
    std::fflush(stdout);
}

// After the settled frame: the memory after 3 s, or the processor time and frames drawn over
// `idleSeconds` once 2 s have passed; then the child ends.
class Watch : public QObject {
public:
    Watch(QQuickWindow* window, const ChildOptions& o) : options_(o) {
        connect(window, &QQuickWindow::frameSwapped, this, [this] { ++frames_; });
    }
    void settled() {
        if (options_.idleSeconds <= 0) {
            QTimer::singleShot(3000, this, [] {
                std::printf("rss %ld\n", residentKilobytes());
                QCoreApplication::exit(0);
            });
            return;
        }
        QTimer::singleShot(2000, this, [this] {
            frames_ = 0;
            const double from = cpuMs();
            QTimer::singleShot(options_.idleSeconds * 1000, this, [this, from] {
                std::printf("cpu %.1f\nframes %d\n", cpuMs() - from, frames_);
                QCoreApplication::exit(0);
            });
        });
    }

private:
    ChildOptions options_;
    int frames_ = 0;
};

// The bare baseline, a program of its own (bench/baselines/empty_window.cpp).
inline QString emptyWindowProgram() {
    return QStringLiteral(ZUVO_BASELINE_EMPTY_WINDOW);
}

// The first item named `name` under `item`.
inline QQuickItem* findNamed(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// The dashboard is settled on the first frame drawn after its loaded column has made its
// last section.
inline bool dashboardComplete(QQuickWindow* window, QPointer<QQuickItem>& loaded) {
    if (!loaded) {
        loaded = findNamed(window->contentItem(), QStringLiteral("dashboardLoaded"));
    }
    return loaded && loaded->property("_made").toInt() >= loaded->property("_lower").toInt();
}

// The program started, watched until its dashboard settles.
struct ProgramRun {
    ChildOptions options;
    std::unique_ptr<zuvo::desktop::RunningApp> running;
    std::unique_ptr<Watch> watch;
    QPointer<QQuickItem> loaded;
    bool complete = false;
    bool done = false;
    bool shown = false;
    bool dataShown = false;
    // In place of the watch: what the child does once the dashboard has settled.
    std::function<void(ProgramRun&)> afterSettled;

    void framed(QQuickWindow* window) {
        if (done) {
            return;
        }
        if (!shown) {
            shown = true;
            report("shown", options);
        }
        if (complete) {
            done = true;
            report("settled", options);
            if (afterSettled) {
                afterSettled(*this);
            } else {
                watch->settled();
            }
            return;
        }
        complete = dashboardComplete(window, loaded);
        if (loaded && !dataShown) {
            dataShown = true;
            report("data", options);
        }
        if (complete) {
            window->update();
        }
    }
};

inline QCoro::Task<> startProgram(ProgramRun* run, zuvo::desktop::StartUpSettings settings) {
    run->running = co_await zuvo::desktop::startUp({}, std::move(settings));
    report("started", run->options);
    QQuickWindow* window = run->running->window;
    run->watch = std::make_unique<Watch>(window, run->options);
    QObject::connect(window, &QQuickWindow::frameSwapped, run->watch.get(),
                     [run, window] { run->framed(window); });
}

// `more`: bindings of the composition's own beside the bench's (made once the application is).
inline int programChild(int argc, char** argv, const ChildOptions& o,
                        std::function<void(ProgramRun&)> afterSettled = {},
                        std::function<std::vector<zuvo::state::Override>()> more = {}) {
    // As the program's main() does.
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QQuickWindow::setGraphicsApi(zuvo::desktop::preferredGraphicsApi());
    zuvo::desktop::configureApplication();

    QFile pem(o.certificateFile);
    pem.open(QIODevice::ReadOnly);
    const QString certificate = QString::fromUtf8(pem.readAll());
    const QDir home(o.home);
    zuvo::desktop::StartUpSettings settings{
        .pinning = {.pins = {certificate}},
        .preferencesPath = home.filePath(QStringLiteral("preferences.json")),
        .appSupportFolder = home.path(),
        .services = {
            zuvo::desktop::apiBaseUrlProvider.overrideWithValue(QUrl(o.apiBase)),
            zuvo::desktop::pinningProvider.overrideWithValue(
                zuvo::api::CertificatePinning{.pins = {certificate}}),
            // Unstamped: no version check.
            zuvo::desktop::appBuildVersionProvider.overrideWithValue(QStringLiteral("0.0.0+0")),
            zuvo::desktop::databasePathProvider.overrideWithValue(
                home.filePath(QStringLiteral("zuvo.sqlite"))),
            // The store the parent signed in: a fixed key in place of the desktop's keyring.
            zuvo::desktop::secureStoreProvider.overrideWith(
                [path = home.filePath(QStringLiteral("secure.bin"))](zuvo::state::Ref&) {
                    return std::make_shared<zuvo::data::SecureStore>(
                        path, std::make_shared<zuvo::data::FixedKeySource>(QByteArray(32, 'k')));
                }),
        }};

    if (more) {
        for (auto& binding : more()) {
            settings.services.push_back(std::move(binding));
        }
    }
    ProgramRun run;
    run.options = o;
    run.afterSettled = std::move(afterSettled);
    QTimer::singleShot(0, &app, [&run, &settings] {
        zuvo::core::runDetached(startProgram(&run, std::move(settings)), "bench start-up");
    });
    QTimer::singleShot(30000 + o.idleSeconds * 1000, &app, [&run] {
        if (run.done && run.afterSettled) {
            return;
        }
        QQuickWindow* window = run.running ? run.running->window : nullptr;
        QQuickItem* view =
            window ? findNamed(window->contentItem(), QStringLiteral("dashboardView")) : nullptr;
        std::fprintf(stderr,
                     "bench: the dashboard did not settle (started %d, page %s, mode %s, "
                     "sections made %d of %d)\n",
                     run.running ? 1 : 0, view ? "shown" : "absent",
                     view ? qPrintable(view->property("mode").toString()) : "-",
                     run.loaded ? run.loaded->property("_made").toInt() : -1,
                     run.loaded ? run.loaded->property("_lower").toInt() : -1);
        QCoreApplication::exit(1);
    });
    const int code = app.exec();
    run.watch.reset();
    run.running.reset();
    return code;
}

// A home for the program's child runs, signed in as the demo learner.
inline void signIn(const QString& home) {
    auto store = std::make_shared<zuvo::data::SecureStore>(
        QDir(home).filePath(QStringLiteral("secure.bin")),
        std::make_shared<zuvo::data::FixedKeySource>(QByteArray(32, 'k')));
    zuvo::data::SecureTokenStore tokens(store);
    zuvo::testing::waitFor(
        tokens.write(QString::fromLatin1(zuvo::testing::DemoAccounts::learnerAccessToken),
                     QString::fromLatin1(zuvo::testing::DemoAccounts::learnerRefreshToken)));
}

// A home signed in as the demo learner and the local service with the demo data before the
// shipped fixtures, as `make run` has them; `programArgs` starts a "program" child over both.
struct DemoRun {
    DemoRun() { signIn(home.path()); }

    QStringList programArgs() const {
        return {
            QStringLiteral("--child"), QStringLiteral("program"),
            QStringLiteral("--home"),  home.path(),
            QStringLiteral("--api"),   service.apiBaseUrl().toString(),
            QStringLiteral("--cert"),  zuvo::testing::TestCertificate::shared().certificatePath};
    }

    QTemporaryDir home;
    zuvo::testing::FakeService service{
        zuvo::testing::TestCertificate::shared(), 0,
        QStringList{zuvo::testing::FakeService::defaultDemoDir(),
                    zuvo::testing::FakeService::defaultFixturesDir()}};
};

// One child run: its "name value" lines.
inline QMap<QByteArray, double> runChild(const QString& program, const QStringList& args,
                                         int timeoutMs = 60000) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 since = monotonicNs();
    p.start(program, args + QStringList{QStringLiteral("--since"), QString::number(since)});
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
    }
    const QByteArray printed = p.readAllStandardOutput();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "bench: child %s ended with %d after printing:\n%s\n",
                     qPrintable(args.join(u' ')), p.exitCode(), printed.constData());
    }
    QMap<QByteArray, double> out;
    for (const QByteArray& line : printed.split('\n')) {
        const auto parts = line.split(' ');
        if (parts.size() == 2) {
            out.insert(parts[0], parts[1].toDouble());
        }
    }
    return out;
}

} // namespace bench
