/*
 * Names the port from which the contact feature gets its shared repository; no implementation is
 * built here.
 */
#pragma once

#include "zuvo_data/src/contact/contact_repository.h"
#include "zuvo_state/src/container.h"

#include <memory>

namespace zuvo::feature::support {

inline const auto contactRepositoryProvider =
    state::Provider<std::shared_ptr<data::ContactRepository>>::port("contactRepositoryProvider");

} // namespace zuvo::feature::support
