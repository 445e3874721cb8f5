/*
 * Turns the build's raw settings into typed values and picks the launch link out of the command
 * line. The pin text goes through pinningFrom, which gives an empty set on malformed input, and
 * assertUsable turns an empty set into an exception, so a bad pin text and an absent one end the
 * same way. The overloads that take arguments do the work; those without feed them the build's
 * values.
 */
#include "zuvo_desktop/src/app/zuvo_config.h"

#include "zuvo_desktop_build_settings.h"

#include <QStringDecoder>

namespace zuvo::desktop {

QUrl BuildSettings::apiBaseUrl() {
    return QUrl(QString::fromUtf8(build::kApiBaseUrl));
}
QUrl BuildSettings::liveBaseUrl() {
    return QUrl(QString::fromUtf8(build::kLiveBaseUrl));
}
QString BuildSettings::liveAppKey() {
    return QString::fromUtf8(build::kLiveAppKey);
}
QByteArray BuildSettings::tlsPins() {
    return QByteArray(build::kTlsPins);
}
QString BuildSettings::oauthClientId() {
    return QString::fromUtf8(build::kOAuthClientId);
}
QString BuildSettings::appVersion() {
    return QString::fromUtf8(build::kAppVersion);
}
QString BuildSettings::appIdentifier() {
    return QString::fromUtf8(build::kAppId);
}
QString BuildSettings::webHost() {
    return QString::fromUtf8(build::kWebHost);
}

core::ZuvoDeepLink BuildSettings::siteLinks() {
    return core::ZuvoDeepLink(webHost());
}

api::CertificatePinning ZuvoConfig::pinning() {
    return pinningFrom(BuildSettings::tlsPins());
}

api::CertificatePinning ZuvoConfig::pinningFrom(const QByteArray& base64) {
    // An empty text passes here, decodes to nothing and ends as an empty pin set.
    if (base64.size() % 4 != 0) {
        return {}; // standard Base64 comes padded
    }
    auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        return {};
    }
    // Stateless makes a UTF-8 sequence cut off at the end count as an error rather than wait for
    // more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(*decoded);
    if (utf8.hasError()) {
        return {};
    }
    api::CertificatePinning pins;
    for (const QString& piece : text.split(QLatin1Char('|'))) {
        const QString pem = piece.trimmed();
        if (!pem.isEmpty()) {
            pins.pins.append(pem);
        }
    }
    return pins;
}

void ZuvoConfig::assertUsable() {
    assertUsable(pinning());
}

void ZuvoConfig::assertUsable(const api::CertificatePinning& pins) {
    if (pins.pins.isEmpty()) {
        throw PinningOffError();
    }
}

QUrl ZuvoConfig::broadcastAuthUrl() {
    return broadcastAuthUrlOf(BuildSettings::apiBaseUrl());
}

QUrl ZuvoConfig::broadcastAuthUrlOf(const QUrl& apiBaseUrl) {
    // The leading slash replaces the whole base path, so a base path of /api/v1 leaves no trace in
    // the result.
    return apiBaseUrl.resolved(QUrl(QStringLiteral("/broadcasting/auth")));
}

QUrl launchUriFrom(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        const QUrl uri(argument, QUrl::StrictMode);
        if (uri.isValid() &&
            uri.scheme().compare(QLatin1String("zuvo"), Qt::CaseInsensitive) == 0) {
            return uri;
        }
    }
    return QUrl();
}

} // namespace zuvo::desktop
