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
        : QNetworkAccessManager(parent), ssl_(std::move(ssl)) {
        setCookieJar(new NoCookies(this));
        setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& original,
                                 QIODevice* data) override {
        QNetworkRequest request(original);
        request.setSslConfiguration(ssl_);
        return QNetworkAccessManager::createRequest(op, request, data);
    }

private:
    QSslConfiguration ssl_;
};

} // namespace

ImageNetwork::ImageNetwork() : ImageNetwork(core::mediaCertificateAuthoritiesPem()) {}

ImageNetwork::ImageNetwork(const QByteArray& extraAuthoritiesPem)
    : extraAuthoritiesPem_(extraAuthoritiesPem) {}

QSslConfiguration ImageNetwork::ssl() {
    std::call_once(once_, [this] { ssl_ = api::mediaSslConfiguration(extraAuthoritiesPem_); });
    return *ssl_;
}

QNetworkAccessManager* ImageNetwork::create(QObject* parent) {
    return new ImageAccessManager(ssl(), parent);
}

} // namespace zuvo::ui
