/*
 * Assembles the HTTP client: base options first, then pinned trust, then the interceptors. A bad
 * pin throws out of create, so the caller gets no client at all. Without pins the client's TLS
 * settings are left untouched.
 */
#include "zuvo_api/src/client/zuvo_api_client.h"

#include "zuvo_api/src/client/auth_interceptor.h"
#include "zuvo_api/src/client/idempotency_interceptor.h"
#include "zuvo_api/src/client/retry_interceptor.h"

#include <QSslCertificate>
#include <QSslSocket>
#include <stdexcept>

namespace zuvo::api {

QSslConfiguration CertificatePinning::buildContext() const {
    QList<QSslCertificate> trusted;
    for (const QString& pin : pins) {
        const auto certificates = QSslCertificate::fromData(pin.toUtf8(), QSsl::Pem);
        // Text without a PEM certificate gives an empty list. A pin holding several certificates
        // contributes them all.
        if (certificates.isEmpty() || certificates.first().isNull()) {
            throw std::invalid_argument("a pinned certificate is not a valid PEM certificate");
        }
        trusted += certificates;
    }
    // The default configuration is the starting point, so settings other than the roots and the
    // peer check stay as Qt has them.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Replaces the system roots (and turns off loading them on demand).
    configuration.setCaCertificates(trusted);
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return configuration;
}

void CertificatePinning::applyTo(HttpClient& client) const {
    if (!isEnabled()) {
        return;
    }
    client.setSslConfiguration(buildContext());
}

BaseOptions ZuvoApiClient::baseOptions(QUrl baseUrl, Timeouts timeouts) {
    BaseOptions options;
    options.baseUrl = std::move(baseUrl);
    options.timeouts = timeouts;
    options.headers = {{"Accept", "application/json, application/problem+json"}};
    return options;
}

std::shared_ptr<HttpClient>
ZuvoApiClient::create(QUrl baseUrl, SessionExpiredCallback sessionExpired,
                      CertificatePinning pinning, RefreshFunction refresh,
                      std::shared_ptr<TokenStore> tokenStore, Timeouts timeouts) {
    auto client = std::make_shared<HttpClient>(baseOptions(std::move(baseUrl), timeouts));
    pinning.applyTo(*client);
    // AuthInterceptor and RetryInterceptor are both given this function, so the first receives a
    // copy and it is not moved from.
    ReplayFunction replay = client->replayFunction();
    client->addInterceptor(std::make_shared<IdempotencyInterceptor>());
    client->addInterceptor(
        std::make_shared<AuthInterceptor>(std::move(tokenStore), std::move(refresh), replay,
                                          std::move(sessionExpired), client->origin()));
    client->addInterceptor(std::make_shared<RetryInterceptor>(replay));
    return client;
}

} // namespace zuvo::api
