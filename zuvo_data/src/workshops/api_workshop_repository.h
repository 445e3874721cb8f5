#pragma once

#include "zuvo_api/src/api/workshop_api.h"
#include "zuvo_data/src/workshops/workshop_repository.h"

namespace zuvo::data {

class ApiWorkshopRepository final : public WorkshopRepository {
public:
    explicit ApiWorkshopRepository(api::WorkshopApi api) : api_(std::move(api)) {}

    Outcome<domain::Workshop> workshop(qint64 workshopId) override;
    Outcome<bool> setReminder(qint64 workshopId, bool on) override;

private:
    api::WorkshopApi api_;
};

} // namespace zuvo::data
