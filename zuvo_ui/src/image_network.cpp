#include "zuvo_ui/src/image_network.h"

#include "zuvo_api/src/client/media_trust.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkRequest>

namespace zuvo::ui {

namespace {

class NoCookies final : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

class ImageAccessManager final : public QNetworkAccessManager {
public:
    ImageAccessManager(QSslConfiguration ssl, QObject* parent)
        : QNetworkAccessManager(parent), _ssl(std::move(ssl)) {
        setCookieJar(new NoCookies(this));
        setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& original,
                                 QIODevice* data) override {
        QNetworkRequest request(original);
        request.setSslConfiguration(_ssl);
        return QNetworkAccessManager::createRequest(op, request, data);
    }

private:
    QSslConfiguration _ssl;
};

} // namespace

ImageNetwork::ImageNetwork() : ImageNetwork(core::mediaCertificateAuthoritiesPem()) {}

ImageNetwork::ImageNetwork(const QByteArray& extraAuthoritiesPem)
    : _extraAuthoritiesPem(extraAuthoritiesPem) {}

QSslConfiguration ImageNetwork::ssl() {
    std::call_once(_once, [this] { _ssl = api::mediaSslConfiguration(_extraAuthoritiesPem); });
    return *_ssl;
}

QNetworkAccessManager* ImageNetwork::create(QObject* parent) {
    return new ImageAccessManager(ssl(), parent);
}

} // namespace zuvo::ui
