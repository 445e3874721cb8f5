#pragma once

#include "zuvo_data/src/repository.h"
#include "zuvo_domain/src/workshops/workshops.h"

namespace zuvo::data {

// One live workshop and its reminder.
class WorkshopRepository {
public:
    virtual ~WorkshopRepository() = default;

    virtual Outcome<domain::Workshop> workshop(qint64 workshopId) = 0;
    // The reminder state the service now holds, which may differ from what was asked.
    virtual Outcome<bool> setReminder(qint64 workshopId, bool on) = 0;
};

} // namespace zuvo::data
