#pragma once

#include "zuvo_data/src/files/attachment_sink.h"
#include "zuvo_data/src/study/study_repository.h"
#include "zuvo_state/src/container.h"

#include <memory>

namespace zuvo::feature::learn {

// None = notes, questions and attachments are not available on this device.
inline const auto studyRepositoryProvider =
    state::Provider<std::shared_ptr<data::StudyRepository>>::withDefault("studyRepositoryProvider");
// Where lesson attachments are saved; none = they cannot be saved.
inline const auto attachmentSinkProvider =
    state::Provider<std::shared_ptr<data::AttachmentSink>>::withDefault("attachmentSinkProvider");

} // namespace zuvo::feature::learn
