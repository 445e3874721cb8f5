#pragma once

#include <QByteArray>

namespace zuvo::core {

// PEM text of the certificate authorities that pictures and media trust besides the
// system's (the build setting ZUVO_MEDIA_CA; empty in release builds). API requests never
// use it: they trust only their pins.
QByteArray mediaCertificateAuthoritiesPem();

} // namespace zuvo::core
