// Time to the first frame of a lesson's video, from where a learner starts it.
//
// The program: its own start-up (the real composition root, signed in as the demo learner,
// against the local service with the demo data, offscreen), settled on the dashboard; then the
// lesson's route goes to the router as the lesson's click does. From that moment: the lesson
// page and its screen are made, its controller asks the service for the playback session (the
// real request over the pinned connection), the player is made by the program's player factory
// (libmpv loaded at the first lesson, the engine's options, its media authority file, the
// stream gate trusting the service's authority besides the system's), the gate serves the
// stream to the engine, and the clock stops at the first frame the window swaps whose video
// item holds the test picture. Back on the dashboard between visits, every engine ended.
//
// The baseline: bare libmpv in a program of its own (baselines/bare_mpv.cpp, linked only with
// libmpv), started with the engine's own options and authority file, the stream's address and
// its playback header, rendering in software at the size of the program's video item; its
// clock runs from main() to the first frame that holds the picture (its exec and library
// loading are before).
//
// The first visit of the run is reported on its own, against the baseline counted from its
// exec (libmpv and its libraries loaded in both). Then ten visits, each paired with a baseline
// run, the two taking turns at going first; reports the medians, the spreads (lowest–highest)
// and the ratio of the medians against the goal.
#include "bench/desktop_child.h"
#include "zuvo_desktop/src/player/lib_mpv_engine.h"
#include "zuvo_desktop/src/player/player_providers.h"
#include "zuvo_desktop/src/router/desktop_router.h"
#include "zuvo_player/src/video_items.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

constexpr int visits = 10;
const QString lessonRoute = QStringLiteral("/learn/arduino-basics/101");

// Whether a frame holds the picture rather than a blank: the test picture's bars differ
// across a row.
bool holdsVideo(const QImage& frame) {
    if (frame.isNull() || frame.width() < 8) {
        return false;
    }
    const int y = frame.height() / 3;
    const QRgb first = frame.pixel(frame.width() / 8, y);
    for (int x = frame.width() / 8; x < frame.width(); x += frame.width() / 8) {
        if (frame.pixel(x, y) != first) {
            return true;
        }
    }
    return false;
}

zuvo::player::SoftwareVideoItem* findVideo(QQuickItem* item) {
    if (auto* video = qobject_cast<zuvo::player::SoftwareVideoItem*>(item)) {
        return video;
    }
    for (QQuickItem* child : item->childItems()) {
        if (auto* found = findVideo(child)) {
            return found;
        }
    }
    return nullptr;
}

// The program's side: lines on standard input ("open", "leave", "quit") drive the router; it
// answers "frame MS W H" (from the click, with the video item's size) and "ready".
class Visits : public QObject {
public:
    Visits(zuvo::desktop::DesktopRouter* router, QQuickWindow* window)
        : router_(router), window_(window), input_(STDIN_FILENO, QSocketNotifier::Read) {
        connect(window_, &QQuickWindow::frameSwapped, this, &Visits::swapped);
        connect(&input_, &QSocketNotifier::activated, this, &Visits::readInput);
        say("ready");
    }

private:
    static void say(const QByteArray& line) {
        std::printf("%s\n", line.constData());
        std::fflush(stdout);
    }

    void readInput() {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            QCoreApplication::exit(0);
            return;
        }
        pending_.append(buffer, n);
        for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
            const QByteArray command = pending_.left(end).trimmed();
            pending_.remove(0, end + 1);
            run(command);
        }
    }

    void run(const QByteArray& command) {
        if (command == "open") {
            opening_ = true;
            clock_.start();
            router_->goTo(lessonRoute);
            QTimer::singleShot(20000, this, [this] {
                if (opening_) {
                    opening_ = false;
                    auto* video = findVideo(window_->contentItem());
                    std::fprintf(
                        stderr,
                        "bench_first_video_frame: no video after 20 s (video item %s, frame %s)\n",
                        video ? "made" : "absent", video && video->hasFrame() ? "painted" : "none");
                    say("frame -1 0 0");
                }
            });
        } else if (command == "leave") {
            router_->goTo(QStringLiteral("/dashboard"));
            // The lesson's player, engine and workers gone before the next measure.
            QTimer::singleShot(1500, this, [] {
                for (int i = 0; i < 3; ++i) {
                    QCoreApplication::processEvents();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    QThreadPool::globalInstance()->waitForDone();
                }
                say("ready");
            });
        } else if (command == "quit") {
            QCoreApplication::exit(0);
        }
    }

    void swapped() {
        if (!opening_) {
            return;
        }
        const double at = double(clock_.nsecsElapsed()) / 1e6;
        zuvo::player::SoftwareVideoItem* video = findVideo(window_->contentItem());
        if (!video || !video->hasFrame() || video->width() < 8 || video->height() < 8) {
            return;
        }
        QImage shown(int(video->width()), int(video->height()), QImage::Format_RGB32);
        shown.fill(Qt::black);
        QPainter painter(&shown);
        video->paint(&painter);
        painter.end();
        if (holdsVideo(shown)) {
            opening_ = false;
            say(QByteArray("frame ") + QByteArray::number(at, 'f', 2) + ' ' +
                QByteArray::number(shown.width()) + ' ' + QByteArray::number(shown.height()));
        }
    }

    zuvo::desktop::DesktopRouter* router_;
    QQuickWindow* window_;
    QSocketNotifier input_;
    QByteArray pending_;
    QElapsedTimer clock_;
    bool opening_ = false;
};

// The engine settings of the program's players, with the local service's certificate as the
// media authority (a release build names none).
zuvo::desktop::MpvEngineConfig engineConfig(const QString& certificateFile, const QString& cache) {
    QFile pem(certificateFile);
    pem.open(QIODevice::ReadOnly);
    zuvo::desktop::MpvEngineConfig config = zuvo::desktop::desktopEngineConfig();
    config.mediaCaPem = pem.readAll();
    if (!cache.isEmpty()) {
        config.cacheFolder = cache;
    }
    return config;
}

int programSide(int argc, char** argv, const QStringList& args) {
    const auto options = bench::ChildOptions::parse(args);
    std::unique_ptr<Visits> visits;
    return bench::programChild(
        argc, argv, options,
        [&visits](bench::ProgramRun& run) {
            visits = std::make_unique<Visits>(run.running->root->router(), run.running->window);
        },
        [&options] {
            return std::vector<zuvo::state::Override>{
                zuvo::desktop::mediaEngineConfigProvider.overrideWithValue(
                    engineConfig(options.certificateFile, {}))};
        });
}

// One line starting with `prefix` from the program, or empty when it ends or 60 s pass.
QByteArray lineFrom(QProcess& program, const QByteArray& prefix) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 60000) {
        while (program.canReadLine()) {
            const QByteArray line = program.readLine().trimmed();
            if (line.startsWith(prefix)) {
                return line;
            }
        }
        if (program.state() == QProcess::NotRunning) {
            return {};
        }
        program.waitForReadyRead(100);
    }
    return {};
}

struct BareRun {
    double fromMain = -1;
    double fromExec = -1;
};

BareRun bare(const QStringList& args, QSize size) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 since = bench::monotonicNs();
    p.start(QStringLiteral(ZUVO_BASELINE_BARE_MPV),
            args + QStringList{QStringLiteral("--since"), QString::number(since),
                               QStringLiteral("--size"), QString::number(size.width()),
                               QString::number(size.height())});
    p.waitForFinished(30000);
    BareRun r;
    double main = -1;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        const auto parts = line.split(' ');
        if (parts.size() == 2 && parts[0] == "main") {
            main = parts[1].toDouble();
        } else if (parts.size() == 2 && parts[0] == "frame") {
            r.fromMain = parts[1].toDouble();
        }
    }
    if (r.fromMain >= 0 && main >= 0) {
        r.fromExec = main + r.fromMain;
    }
    return r;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

QByteArray spread(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty()
               ? QByteArray("-")
               : QByteArray::number(v.front(), 'f', 0) + "–" + QByteArray::number(v.back(), 'f', 0);
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && QByteArray(argv[1]) == "--child") {
        QStringList args;
        for (int i = 3; i < argc; ++i) {
            args.append(QString::fromLocal8Bit(argv[i]));
        }
        return QByteArray(argv[2]) == "program" ? programSide(argc, argv, args) : 1;
    }
    QCoreApplication app(argc, argv);
    bench::DemoRun demo;
    QTemporaryDir cache;

    // The baseline's arguments: the engine's options (its authority file written here), the
    // stream's address and header as the service's playback session for the lesson gives them.
    const auto config =
        engineConfig(zuvo::testing::TestCertificate::shared().certificatePath, cache.path());
    QStringList bareArgs{
        QStringLiteral("--url"),
        demo.service.mediaUrl(QStringLiteral("stream/arduino-basics/master.m3u8")).toString(),
        QStringLiteral("--header"),
        QStringLiteral("Authorization: Playback ") +
            QString::fromLatin1(zuvo::testing::FakeService::playbackToken)};
    for (const auto& [name, value] : zuvo::desktop::LibMpvEngine::options(config)) {
        bareArgs << QStringLiteral("--option") << QString::fromUtf8(name + '=' + value);
    }

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(QCoreApplication::applicationFilePath(),
                  demo.programArgs() + QStringList{QStringLiteral("--since"),
                                                   QString::number(bench::monotonicNs())});
    const auto fail = [&program](const char* why) {
        std::fprintf(stderr, "bench_first_video_frame: %s\n", why);
        program.kill();
        program.waitForFinished();
        return 1;
    };
    if (lineFrom(program, "ready").isEmpty()) {
        return fail("the program did not settle on the dashboard");
    }
    // One visit: the click to the first frame; the video item's size.
    QSize size;
    const auto visit = [&]() -> double {
        program.write("open\n");
        const QByteArray line = lineFrom(program, "frame");
        program.write("leave\n");
        const auto parts = line.split(' ');
        if (parts.size() != 4 || lineFrom(program, "ready").isEmpty()) {
            return -1;
        }
        size = QSize(parts[2].toInt(), parts[3].toInt());
        return parts[1].toDouble();
    };

    const double first = visit();
    if (first < 0) {
        return fail("the first lesson visit showed no video");
    }
    const BareRun firstBare = bare(bareArgs, size);
    std::vector<double> programMs, bareMs, bareExecMs;
    int again = 0;
    for (int i = 0; i < visits; ++i) {
        double p = -1;
        BareRun b;
        if (i % 2 == 0) {
            b = bare(bareArgs, size);
            p = visit();
        } else {
            p = visit();
            b = bare(bareArgs, size);
        }
        if (p < 0 || b.fromMain < 0) {
            std::fprintf(stderr,
                         "bench_first_video_frame: visit %d showed no video (program %.1f, bare "
                         "%.1f)\n",
                         i + 1, p, b.fromMain);
            // Twice per run the pair is taken again, 10 s later: under load the local service at
            // times answers neither side's stream for a while.
            if (again++ < 2) {
                QThread::sleep(10);
                --i;
                continue;
            }
            return fail("a load showed no video");
        }
        programMs.push_back(p);
        bareMs.push_back(b.fromMain);
        bareExecMs.push_back(b.fromExec);
    }
    program.write("quit\n");
    program.waitForFinished(10000);

    const double pm = median(programMs), bm = median(bareMs);
    const bool met = pm / bm <= 1.10;
    std::printf("first video frame from the click, %dx%d, median of %d: program %.1f ms (%s), "
                "bare libmpv %.1f ms (%s), ratio %.3f (goal <= 1.10) %s\n",
                size.width(), size.height(), visits, pm, spread(programMs).constData(), bm,
                spread(bareMs).constData(), pm / bm, met ? "met" : "NOT MET");
    if (again > 0) {
        std::printf("  %d pair(s) taken again after a load that showed no video\n", again);
    }
    std::printf("  the run's first lesson (libmpv loaded then): program %.1f ms; bare libmpv from "
                "its exec %.1f ms (this run's first %.1f), ratio %.3f (no goal)\n",
                first, median(bareExecMs), firstBare.fromExec, first / median(bareExecMs));
    return met ? 0 : 1;
}
