#include "zuvo_data/src/workshops/api_workshop_repository.h"
#include "zuvo_data/src/repository_frame.h"

namespace zuvo::data {

Outcome<domain::Workshop> ApiWorkshopRepository::workshop(qint64 workshopId) {
    using Workshop = domain::Workshop;
    return guarded<Workshop>([this, workshopId]() -> QCoro::Task<Workshop> {
        auto pending = api_.workshopsShow(workshopId);
        const auto r = requireData(co_await std::move(pending)).data;
        Workshop w;
        w.id = r.id;
        w.title = r.title;
        w.description = r.description;
        w.startsAt = localDateOrEpoch(r.startsAt);
        w.durationMinutes = int(r.durationMinutes);
        w.status = domain::WorkshopStatus::fromWire(r.status);
        w.statusLabel = r.statusLabel;
        w.isFree = r.isFree;
        if (r.capacity) {
            w.capacity = int(*r.capacity);
        }
        w.hasReminder = r.hasReminder;
        w.joinUrl = r.joinUrl;
        w.joinOpensAt = localDateOrEpoch(r.joinUrlAvailableAt);
        if (r.course) {
            w.course = domain::WorkshopCourseRef{r.course->id, r.course->slug};
        }
        if (r.instructor) {
            w.instructorName = r.instructor->name;
        }
        if (r.recording) {
            w.recording = domain::WorkshopRecordingRef{r.recording->lessonId, r.recording->title,
                                                       r.recording->courseId};
        }
        co_return w;
    });
}

Outcome<bool> ApiWorkshopRepository::setReminder(qint64 workshopId, bool on) {
    return guarded<bool>([this, workshopId, on]() -> QCoro::Task<bool> {
        auto pending =
            on ? api_.workshopsReminderSet(workshopId) : api_.workshopsReminderClear(workshopId);
        co_return requireData(co_await std::move(pending)).data.hasReminder;
    });
}

} // namespace zuvo::data
