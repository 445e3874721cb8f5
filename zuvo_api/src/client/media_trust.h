#pragma once

#include "zuvo_core/src/media_trust.h"

#include <QByteArray>
#include <QSslConfiguration>

namespace zuvo::api {

// TLS settings for pictures and media (not API requests, which trust only their pins): the
// system's certificate authorities plus those in `extraPem`, peer and host name verified.
// Text in `extraPem` that is no PEM certificate is left out.
QSslConfiguration
mediaSslConfiguration(const QByteArray& extraPem = core::mediaCertificateAuthoritiesPem());

} // namespace zuvo::api
