#pragma once

#include <QString>

namespace zuvo::testing {

// A self-signed P-256 certificate for 127.0.0.1 and localhost, made with the openssl tool.
struct TestCertificate {
    QString certificatePath;
    QString keyPath;
    // The certificate's PEM text (what a client pins).
    QString pem;

    // Writes cert.pem and key.pem into `directory`. Throws std::runtime_error when openssl fails.
    static TestCertificate
    generate(const QString& directory, const QString& commonName = QStringLiteral("localhost"),
             const QString& subjectAltName = QStringLiteral("IP:127.0.0.1,DNS:localhost"),
             int days = 30);
    // The certificate in `directory` when it is there and valid for another day, else a new
    // one written there (a demo keeps one certificate across starts).
    static TestCertificate reuseOrGenerate(const QString& directory);
    // One certificate per process, made on first use in a temporary folder.
    static const TestCertificate& shared();
    // A second, unrelated certificate (for "pinned to another certificate").
    static const TestCertificate& other();
};

} // namespace zuvo::testing
