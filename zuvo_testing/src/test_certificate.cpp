#include "zuvo_testing/src/test_certificate.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>

namespace zuvo::testing {

TestCertificate TestCertificate::generate(const QString& directory, const QString& commonName,
                                          const QString& subjectAltName) {
    QDir().mkpath(directory);
    TestCertificate cert;
    cert.certificatePath = QDir(directory).filePath(QStringLiteral("cert.pem"));
    cert.keyPath = QDir(directory).filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                   QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-days"), QStringLiteral("30"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=") + commonName, QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=") + subjectAltName, QStringLiteral("-keyout"),
                   cert.keyPath, QStringLiteral("-out"), cert.certificatePath});
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0) {
        throw std::runtime_error("openssl req failed: " + openssl.readAll().toStdString());
    }
    QFile file(cert.certificatePath);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read the generated certificate");
    }
    cert.pem = QString::fromUtf8(file.readAll());
    return cert;
}

namespace {
QTemporaryDir& certificateFolder() {
    static QTemporaryDir dir;
    return dir;
}
} // namespace

const TestCertificate& TestCertificate::shared() {
    static const TestCertificate cert =
        generate(certificateFolder().filePath(QStringLiteral("service")));
    return cert;
}

const TestCertificate& TestCertificate::other() {
    static const TestCertificate cert =
        generate(certificateFolder().filePath(QStringLiteral("other")), QStringLiteral("other"));
    return cert;
}

} // namespace zuvo::testing
