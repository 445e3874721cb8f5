#include "zuvo_api/src/client/media_trust.h"

#include <QSslCertificate>
#include <QSslSocket>

namespace zuvo::api {

QSslConfiguration mediaSslConfiguration(const QByteArray& extraPem) {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    const auto extra = QSslCertificate::fromData(extraPem, QSsl::Pem);
    if (!extra.isEmpty()) {
        // Setting authorities turns off loading the system's on demand: name them too.
        configuration.setCaCertificates(QSslConfiguration::systemCaCertificates() + extra);
    }
    return configuration;
}

} // namespace zuvo::api
