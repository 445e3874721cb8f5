#pragma once

#include "zuvo_api/src/client/zuvo_api_client.h"
#include "zuvo_core/src/routes.h"

#include <QByteArray>
#include <QStringList>
#include <QUrl>

#include <stdexcept>

namespace zuvo::desktop {

// The build settings the host reads, fixed when the program is built.
struct BuildSettings {
    static QUrl apiBaseUrl();
    static QUrl liveBaseUrl();
    static QString liveAppKey();
    static QByteArray tlsPins();
    static QString oauthClientId();
    static QString appVersion();
    static QString appIdentifier();
    static QString webHost();
    // The links of the web site at `webHost()`: ours to open in the program, and shared.
    static core::ZuvoDeepLink siteLinks();
};

// Start-up stops with this when the program was built without pinned certificates.
class PinningOffError : public std::logic_error {
public:
    PinningOffError()
        : std::logic_error("release build has no ZUVO_TLS_PINS; certificate pinning is off") {}
};

class ZuvoConfig {
public:
    // The pinned certificates of the build.
    static api::CertificatePinning pinning();
    // Base64 of PEM texts joined by "|": decoded, split, trimmed, empty pieces dropped. Text
    // that is not Base64 or not UTF-8 gives no pins.
    static api::CertificatePinning pinningFrom(const QByteArray& base64);

    // Throws PinningOffError when there are no pins.
    static void assertUsable();
    static void assertUsable(const api::CertificatePinning& pins);

    // "/broadcasting/auth" at the origin of the API base URL.
    static QUrl broadcastAuthUrl();
    static QUrl broadcastAuthUrlOf(const QUrl& apiBaseUrl);
};

// The first argument that parses as a URI with the scheme "zuvo", else the empty URI.
QUrl launchUriFrom(const QStringList& arguments);

} // namespace zuvo::desktop
