#pragma once

#include <QByteArray>
#include <QQmlNetworkAccessManagerFactory>
#include <QSslConfiguration>

namespace zuvo::ui {

// The network of QML images: pictures come from the service's media hosts, so they trust the
// system's authorities plus the media ones (the build setting, or the ones given), and keep
// no cookies. Install it on an engine before anything loads.
class ImageNetwork final : public QQmlNetworkAccessManagerFactory {
public:
    ImageNetwork();
    explicit ImageNetwork(const QByteArray& extraAuthoritiesPem);

    QNetworkAccessManager* create(QObject* parent) override;

private:
    QSslConfiguration _ssl;
};

} // namespace zuvo::ui
