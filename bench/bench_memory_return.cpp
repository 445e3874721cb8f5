// Memory that comes back: the program's own start (signed in as the demo learner), settled on
// the dashboard, 3 s at rest, its resident memory; then fifteen pages through the router as a
// click would (catalogue, a course, parts, a part, cart, orders, wallet, blog, a post, support,
// profile, my courses, settings, notifications, the dashboard again), 1.5 s on each, and five
// lesson visits (a lesson opened, 4 s of playing its first frames, left for the dashboard);
// back on the dashboard, 3 s at rest, its resident memory again. Reports both, the difference
// (goal: within +40 MB) and the process's threads before and after.
#include "bench/desktop_child.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <memory>

namespace {

int threadCount() {
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

// The threads' names, to say where the added ones come from.
QString threadNames() {
    QStringList names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& t : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(t + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly)) {
            names.append(QString::fromUtf8(comm.readAll().trimmed()));
        }
    }
    names.sort();
    return names.join(u' ');
}

// Resident memory split into anonymous and file-backed (libraries' code among them).
QByteArray residentSplit() {
    QFile status(QStringLiteral("/proc/self/status"));
    QByteArray out;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("RssAnon:") || line.startsWith("RssFile:")) {
                out += line.simplified() + ' ';
            }
        }
    }
    return out;
}

struct Step {
    QString location;
    int stayMs;
};

QList<Step> tour() {
    QList<Step> steps;
    for (const char* page :
         {"/courses", "/courses/arduino-basics", "/parts", "/parts/ZP-101", "/cart", "/orders",
          "/wallet", "/blog", "/blog/arduino-first-steps", "/support", "/profile", "/my-courses",
          "/settings/appearance", "/settings/notifications", "/dashboard"}) {
        steps.append({QString::fromLatin1(page), 1500});
    }
    for (int i = 0; i < 5; ++i) {
        steps.append({QStringLiteral("/learn/arduino-basics/%1").arg(i % 2 ? 102 : 101), 4000});
        steps.append({QStringLiteral("/dashboard"), 1500});
    }
    return steps;
}

// Walks the tour once the dashboard has settled, then prints the figures and ends the child.
void walk(zuvo::desktop::DesktopRouter* router, std::shared_ptr<QList<Step>> steps) {
    if (steps->isEmpty()) {
        QTimer::singleShot(3000, router, [] {
            std::printf("rss_after %ld\nthreads_after %d\n", bench::residentKilobytes(),
                        threadCount());
            std::fprintf(stderr, "bench_memory_return: threads after: %s\n%s\n",
                         qPrintable(threadNames()), residentSplit().constData());
            QCoreApplication::exit(0);
        });
        return;
    }
    if (steps->size() == 10) {
        // The pages done, the lessons to come.
        std::printf("rss_pages %ld\n", bench::residentKilobytes());
    }
    const Step step = steps->takeFirst();
    if (step.location.startsWith(u"/learn/")) {
        std::fprintf(stderr, "bench_memory_return: %ld kB before %s\n", bench::residentKilobytes(),
                     qPrintable(step.location));
    }
    router->goTo(step.location);
    QTimer::singleShot(step.stayMs, router, [router, steps] { walk(router, steps); });
}

void settled(bench::ProgramRun& run) {
    QTimer::singleShot(3000, run.running->root.get(), [&run] {
        std::printf("rss_before %ld\nthreads_before %d\n", bench::residentKilobytes(),
                    threadCount());
        std::fprintf(stderr, "bench_memory_return: threads before: %s\n%s\n",
                     qPrintable(threadNames()), residentSplit().constData());
        std::fflush(stdout);
        walk(run.running->root->router(), std::make_shared<QList<Step>>(tour()));
    });
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && QByteArray(argv[1]) == "--child") {
        QStringList args;
        for (int i = 3; i < argc; ++i) {
            args.append(QString::fromLocal8Bit(argv[i]));
        }
        // The tour's time on top of the settling's.
        args += {QStringLiteral("--idle"), QStringLiteral("90")};
        return QByteArray(argv[2]) == "program"
                   ? bench::programChild(argc, argv, bench::ChildOptions::parse(args), settled)
                   : 1;
    }
    QCoreApplication app(argc, argv);
    bench::DemoRun demo;
    const auto r =
        bench::runChild(QCoreApplication::applicationFilePath(), demo.programArgs(), 180000);
    if (!r.contains("rss_before") || !r.contains("rss_after")) {
        std::fprintf(stderr, "bench_memory_return: the child did not finish its tour\n");
        return 1;
    }
    const double before = r["rss_before"] / 1024.0, after = r["rss_after"] / 1024.0;
    const bool met = after - before <= 40.0;
    std::printf("resident memory on the settled dashboard %.1f MB, after 15 pages and 5 lessons "
                "%.1f MB, difference %+.1f MB (goal <= +40 MB) %s; after the pages alone "
                "%.1f MB; threads %d then %d\n",
                before, after, after - before, met ? "met" : "NOT MET", r["rss_pages"] / 1024.0,
                int(r["threads_before"]), int(r["threads_after"]));
    return 0;
}
