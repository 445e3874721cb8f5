#pragma once

#include <QByteArray>
#include <QQmlNetworkAccessManagerFactory>
#include <QSslConfiguration>

#include <mutex>
#include <optional>

namespace zuvo::ui {

// The network of QML images: pictures come from the service's media hosts, so they trust the
// system's authorities plus the media ones (the build setting, or the ones given), and keep
// no cookies. Install it on an engine before anything loads. The TLS set-up waits for the
// first picture, off the start-up path.
class ImageNetwork final : public QQmlNetworkAccessManagerFactory {
public:
    ImageNetwork();
    explicit ImageNetwork(const QByteArray& extraAuthoritiesPem);

    QNetworkAccessManager* create(QObject* parent) override;

private:
    // The engine may ask from its loader threads too.
    QSslConfiguration ssl();

    QByteArray extraAuthoritiesPem_;
    std::once_flag once_;
    // Even an empty configuration starts the TLS backend.
    std::optional<QSslConfiguration> ssl_;
};

} // namespace zuvo::ui
