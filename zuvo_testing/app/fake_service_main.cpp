// zuvo-fake-service: the local fake of the REST service on its own, answering from fixtures.
//
//   zuvo-fake-service [--port N] [--cert-dir DIR] [--cert-out FILE] [--fixtures DIR]...
//                     [--media DIR] [--otp-code CODE] [--log-bodies]
//
// --cert-dir keeps the certificate (cert.pem, key.pem) in DIR and reuses it while it is valid;
// without it a new one is made for this run. --cert-out writes a copy of the certificate's PEM.
// --fixtures may be given several times: the first folder holding an answer wins (default:
// the repository tests' fixtures). --media serves that folder under /media/ (default: the
// media the build makes). With --otp-code the token endpoint accepts only that one-time code.
//
// Prints "listening on <API base URL>", then one line per request (method, path, status;
// with --log-bodies also what it carried, see FakeService::setLogBodies).
#include "zuvo_testing/src/fake_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {
volatile std::sig_atomic_t stopRequested = 0;
void onSignal(int) {
    stopRequested = 1;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    quint16 port = 8443;
    QString certOut;
    QString certDir;
    std::optional<QString> otpCode;
    bool logBodies = false;
    QStringList fixtures;
    QString media = zuvo::testing::FakeService::defaultMediaDir();
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--port") && hasValue) {
            port = quint16(args[++i].toUShort());
        } else if (a == QLatin1String("--cert-dir") && hasValue) {
            certDir = args[++i];
        } else if (a == QLatin1String("--cert-out") && hasValue) {
            certOut = args[++i];
        } else if (a == QLatin1String("--fixtures") && hasValue) {
            fixtures << args[++i];
        } else if (a == QLatin1String("--media") && hasValue) {
            media = args[++i];
        } else if (a == QLatin1String("--otp-code") && hasValue) {
            otpCode = args[++i];
        } else if (a == QLatin1String("--log-bodies")) {
            logBodies = true;
        } else {
            std::fprintf(stderr,
                         "usage: zuvo-fake-service [--port N] [--cert-dir DIR] [--cert-out FILE] "
                         "[--fixtures DIR]... "
                         "[--media DIR] [--otp-code CODE] [--log-bodies]\n");
            return 2;
        }
    }

    if (fixtures.isEmpty()) {
        fixtures << zuvo::testing::FakeService::defaultFixturesDir();
    }
    QTemporaryDir folder;
    try {
        const auto cert = certDir.isEmpty()
                              ? zuvo::testing::TestCertificate::generate(folder.path())
                              : zuvo::testing::TestCertificate::reuseOrGenerate(certDir);
        if (!certOut.isEmpty()) {
            QFile out(certOut);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                out.write(cert.pem.toUtf8()) < 0) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(certOut));
                return 1;
            }
        }
        zuvo::testing::FakeService service(cert, port, fixtures);
        service.setOtpCode(otpCode);
        service.setMediaDir(media);
        service.setLogBodies(logBodies);
        service.setRequestLog([](const QByteArray& line) {
            std::printf("%s\n", line.constData());
            std::fflush(stdout);
        });
        std::printf("listening on %s\n", qPrintable(service.apiBaseUrl().toString()));
        std::fflush(stdout);
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
        while (!stopRequested) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        service.stop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zuvo-fake-service: %s\n", e.what());
        return 1;
    }
    return 0;
}
