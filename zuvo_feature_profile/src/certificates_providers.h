#pragma once

#include "zuvo_data/src/certificates/certificate_repository.h"
#include "zuvo_data/src/files/attachment_sink.h"
#include "zuvo_state/src/container.h"

#include <memory>

namespace zuvo::feature::profile {

// None = certificates are not available on this device.
inline const auto certificateRepositoryProvider =
    state::Provider<std::shared_ptr<data::CertificateRepository>>::withDefault(
        "certificateRepositoryProvider");
// Where certificate files are saved; none = they cannot be saved.
inline const auto certificateSinkProvider =
    state::Provider<std::shared_ptr<data::AttachmentSink>>::withDefault("certificateSinkProvider");

} // namespace zuvo::feature::profile
