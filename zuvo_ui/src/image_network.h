#pragma once

#include "zuvo_core/src/media_trust.h"

#include <QByteArray>
#include <QQmlNetworkAccessManagerFactory>

#include <memory>

namespace zuvo::ui {

// The network of QML images: pictures come from the service's media hosts, so they trust the
// system's authorities plus the media ones (the program's trust, or the one given), and keep
// no cookies. Install it on an engine before anything loads. The TLS settings are taken at
// the first picture's request, on the thread that sends it.
class ImageNetwork final : public QQmlNetworkAccessManagerFactory {
public:
    explicit ImageNetwork(std::shared_ptr<core::MediaTrust> trust = core::MediaTrust::program());
    explicit ImageNetwork(const QByteArray& extraAuthoritiesPem);

    // The engine may ask from its loader threads too.
    QNetworkAccessManager* create(QObject* parent) override;

private:
    std::shared_ptr<core::MediaTrust> trust_;
};

} // namespace zuvo::ui
