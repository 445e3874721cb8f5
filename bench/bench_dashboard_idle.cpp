// The dashboard at rest with the live dot in view: the program's own start (signed in as the
// demo learner, whose dashboard has a live workshop coming), settled, then 30 s untouched,
// against an empty Qt Quick window for as long, the two alternating, three of each. Reports
// the processor time of each as a share of one core and the frames each drew.
#include "bench/desktop_child.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

template <typename T> T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? T{} : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && QByteArray(argv[1]) == "--child") {
        QStringList args;
        for (int i = 3; i < argc; ++i) {
            args.append(QString::fromLocal8Bit(argv[i]));
        }
        const auto o = bench::ChildOptions::parse(args);
        return QByteArray(argv[2]) == "program" ? bench::programChild(argc, argv, o) : 1;
    }
    QCoreApplication app(argc, argv);
    const QString program = QCoreApplication::applicationFilePath();
    constexpr int seconds = 30;
    bench::DemoRun demo;
    if (qEnvironmentVariableIsSet("BENCH_SERVICE_LOG")) {
        demo.service.setRequestLog(
            [](const QByteArray& line) { std::fprintf(stderr, "%s\n", line.constData()); });
    }
    const QString idle = QString::number(seconds);
    const QStringList programArgs =
        demo.programArgs() + QStringList{QStringLiteral("--idle"), idle};
    const QStringList bareArgs = {QStringLiteral("--idle"), idle};
    std::vector<double> programCpu, bareCpu;
    std::vector<int> programFrames, bareFrames;
    for (int i = 0; i < 3; ++i) {
        const auto p = bench::runChild(program, programArgs, 120000);
        const auto b = bench::runChild(bench::emptyWindowProgram(), bareArgs, 120000);
        if (!p.contains("cpu") || !b.contains("cpu")) {
            std::fprintf(stderr, "bench_dashboard_idle: a child did not settle\n");
            return 1;
        }
        programCpu.push_back(p["cpu"]);
        bareCpu.push_back(b["cpu"]);
        programFrames.push_back(int(p["frames"]));
        bareFrames.push_back(int(b["frames"]));
    }
    const double p = median(programCpu) / (seconds * 10.0);
    const double b = median(bareCpu) / (seconds * 10.0);
    const bool met = p <= 5.0;
    std::printf("dashboard at rest with the live dot, median of 3 x %d s: %.2f %% of one core "
                "(%d frames), empty window %.2f %% (%d frames), difference %.2f points "
                "(goal <= 5 %% of one core) %s\n",
                seconds, p, median(programFrames), b, median(bareFrames), p - b,
                met ? "met" : "NOT MET");
    return met ? 0 : 1;
}
