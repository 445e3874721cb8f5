#include "zuvo_core/src/media_trust.h"

#include "zuvo_core_media_ca.h"

namespace zuvo::core {

QByteArray mediaCertificateAuthoritiesPem() {
    return QByteArray(build::kMediaCaPem).trimmed();
}

} // namespace zuvo::core
