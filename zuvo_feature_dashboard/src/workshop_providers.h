/*
 * Declares the provider through which the dashboard reaches the workshop repository; tests
 * override it with a fake.
 */
#pragma once

#include "zuvo_data/src/workshops/workshop_repository.h"
#include "zuvo_state/src/container.h"

#include <memory>

namespace zuvo::feature::dashboard {

inline const auto workshopRepositoryProvider =
    state::Provider<std::shared_ptr<data::WorkshopRepository>>::port("workshopRepositoryProvider");

} // namespace zuvo::feature::dashboard
