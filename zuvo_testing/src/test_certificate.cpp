/*
 * Runs the openssl command line tool to write a key and a self-signed certificate, then reads the
 * certificate text back into the result. Reusing first asks openssl about the existing file and
 * falls back to generating; the two process-wide certificates are function statics that generate
 * into subfolders of one temporary directory.
 */
#include "zuvo_testing/src/test_certificate.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>

namespace zuvo::testing {

TestCertificate TestCertificate::generate(const QString& directory, const QString& commonName,
                                          const QString& subjectAltName, int days) {
    QDir().mkpath(directory);
    TestCertificate cert;
    cert.certificatePath = QDir(directory).filePath(QStringLiteral("cert.pem"));
    cert.keyPath = QDir(directory).filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    // Puts stderr into what readAll returns, so the exception below carries openssl's own message.
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                   QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-days"), QString::number(days), QStringLiteral("-subj"),
                   QStringLiteral("/CN=") + commonName, QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=") + subjectAltName, QStringLiteral("-keyout"),
                   cert.keyPath, QStringLiteral("-out"), cert.certificatePath});
    // The wait also returns false when openssl could not be started, so a missing tool ends here
    // as well as a timeout after 30 seconds.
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

TestCertificate TestCertificate::reuseOrGenerate(const QString& directory) {
    TestCertificate cert;
    cert.certificatePath = QDir(directory).filePath(QStringLiteral("cert.pem"));
    cert.keyPath = QDir(directory).filePath(QStringLiteral("key.pem"));
    QFile file(cert.certificatePath);
    // A certificate without its key is of no use to a server, so both files must be there.
    if (QFile::exists(cert.keyPath) && file.open(QIODevice::ReadOnly)) {
        QProcess check;
        check.start(QStringLiteral("openssl"),
                    {QStringLiteral("x509"), QStringLiteral("-noout"), QStringLiteral("-checkend"),
                     QStringLiteral("86400"), QStringLiteral("-in"), cert.certificatePath});
        // With -checkend 86400, openssl exits with 0 only if the certificate is still valid in
        // 86400 seconds, one day. Any other outcome, such as an unreadable file, leads to a new
        // pair.
        if (check.waitForFinished(30000) && check.exitStatus() == QProcess::NormalExit &&
            check.exitCode() == 0) {
            cert.pem = QString::fromUtf8(file.readAll());
            return cert;
        }
    }
    return generate(directory, QStringLiteral("localhost"),
                    QStringLiteral("IP:127.0.0.1,DNS:localhost"), 365);
}

namespace {
// Built while the first certificate is being made, so it is destroyed after it; its destructor
// removes the folder at process exit.
QTemporaryDir& certificateFolder() {
    static QTemporaryDir dir;
    return dir;
}
} // namespace

const TestCertificate& TestCertificate::shared() {
    // If generate throws, the static stays uninitialised and the next call tries again.
    static const TestCertificate cert =
        generate(certificateFolder().filePath(QStringLiteral("service")));
    return cert;
}

const TestCertificate& TestCertificate::other() {
    // Its own subfolder keeps it from overwriting the shared files. The alternative names stay at
    // their defaults, so it matches the same hosts and differs by key and common name.
    static const TestCertificate cert =
        generate(certificateFolder().filePath(QStringLiteral("other")), QStringLiteral("other"));
    return cert;
}

} // namespace zuvo::testing
