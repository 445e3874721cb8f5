/*
 * Declares the service-backed `MetaRepository`, which adds one call to the constructors and API
 * access of `AreaRepository`.
 */
#pragma once

#include "zuvo_api/src/api/meta_api.h"
#include "zuvo_data/src/area_repository.h"
#include "zuvo_data/src/meta/meta_repository.h"

namespace zuvo::data {

class ApiMetaRepository final : public AreaRepository<MetaRepository, api::MetaApi> {
public:
    using AreaRepository::AreaRepository;

    Outcome<domain::EnumLabels> enums() override;
};

} // namespace zuvo::data
