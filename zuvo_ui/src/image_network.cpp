/*
 * Builds the network access managers that a QML engine asks for, each set up to keep no cookies
 * and to use the shared trust object's TLS configuration. The factory holds that trust by shared
 * pointer and hands it to every manager, so a manager can outlive the factory.
 */
#include "zuvo_ui/src/image_network.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkRequest>

namespace zuvo::ui {

namespace {

class NoCookies final : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    // Nothing is ever sent, and below nothing a reply sets is stored.
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

class ImageAccessManager final : public QNetworkAccessManager {
public:
    ImageAccessManager(std::shared_ptr<core::MediaTrust> trust, QObject* parent)
        : QNetworkAccessManager(parent), trust_(std::move(trust)) {
        setCookieJar(new NoCookies(this));
        // Follows redirects, except from https to http.
        setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& original,
                                 QIODevice* data) override {
        // The request arrives const, so the TLS configuration is set on a copy.
        QNetworkRequest request(original);
        request.setSslConfiguration(trust_->configuration());
        return QNetworkAccessManager::createRequest(op, request, data);
    }

private:
    std::shared_ptr<core::MediaTrust> trust_;
};

} // namespace

ImageNetwork::ImageNetwork(std::shared_ptr<core::MediaTrust> trust) : trust_(std::move(trust)) {}

ImageNetwork::ImageNetwork(const QByteArray& extraAuthoritiesPem)
    : ImageNetwork(core::MediaTrust::forAuthorities(extraAuthoritiesPem)) {}

QNetworkAccessManager* ImageNetwork::create(QObject* parent) {
    return new ImageAccessManager(trust_, parent);
}

} // namespace zuvo::ui
