// zuvo-fake-service: the local fake of the REST service on its own, answering from fixtures.
//
//   zuvo-fake-service [--port N] [--cert-out FILE] [--fixtures DIR] [--otp-code CODE]
//
// With --otp-code the token endpoint accepts only that one-time code.
//
// Prints the API base URL and the ZUVO_TLS_PINS value (Base64 of the certificate) to pin.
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
    std::optional<QString> otpCode;
    QString fixtures = zuvo::testing::FakeService::defaultFixturesDir();
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--port") && hasValue) {
            port = quint16(args[++i].toUShort());
        } else if (a == QLatin1String("--cert-out") && hasValue) {
            certOut = args[++i];
        } else if (a == QLatin1String("--fixtures") && hasValue) {
            fixtures = args[++i];
        } else if (a == QLatin1String("--otp-code") && hasValue) {
            otpCode = args[++i];
        } else {
            std::fprintf(stderr,
                         "usage: zuvo-fake-service [--port N] [--cert-out FILE] [--fixtures DIR] "
                         "[--otp-code CODE]\n");
            return 2;
        }
    }

    QTemporaryDir folder;
    try {
        const auto cert = zuvo::testing::TestCertificate::generate(folder.path());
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
        std::printf("listening on %s\nZUVO_TLS_PINS=%s\n",
                    qPrintable(service.apiBaseUrl().toString()),
                    cert.pem.toUtf8().toBase64().constData());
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
