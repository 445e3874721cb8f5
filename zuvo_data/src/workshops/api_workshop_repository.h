/*
 * Implements the workshop interface over the workshop API, with constructors inherited from the
 * area base. Both overrides name the workshop by its id.
 */
#pragma once

#include "zuvo_api/src/api/workshop_api.h"
#include "zuvo_data/src/area_repository.h"
#include "zuvo_data/src/workshops/workshop_repository.h"

namespace zuvo::data {

class ApiWorkshopRepository final : public AreaRepository<WorkshopRepository, api::WorkshopApi> {
public:
    using AreaRepository::AreaRepository;

    Outcome<domain::Workshop> workshop(qint64 workshopId) override;
    Outcome<bool> setReminder(qint64 workshopId, bool on) override;
};

} // namespace zuvo::data
