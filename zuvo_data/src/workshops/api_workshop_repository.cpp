/*
 * Fetches one workshop and switches its reminder through the workshop API. Each method hands
 * `fetched` two things, how to make the call and how to turn the reply into a domain value, and
 * gets an Outcome back. toWorkshop is the one place where wire fields become domain fields.
 */
#include "zuvo_data/src/workshops/api_workshop_repository.h"
#include "zuvo_data/src/repository_frame.h"

namespace zuvo::data {

namespace {

domain::Workshop toWorkshop(const api::WorkshopResource& r) {
    domain::Workshop w;
    w.id = r.id;
    w.title = r.title;
    w.description = r.description;
    w.startsAt = localDateOrEpoch(r.startsAt);
    w.durationMinutes = int(r.durationMinutes);
    w.status = domain::WorkshopStatus::fromWire(r.status);
    w.statusLabel = r.statusLabel;
    w.isFree = r.isFree;
    // Left unset when the reply has no capacity, so an absent value stays distinct from 0.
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
    return w;
}

} // namespace

Outcome<domain::Workshop> ApiWorkshopRepository::workshop(qint64 workshopId) {
    return fetched<domain::Workshop>(calling(api_, api::WorkshopApi::workshopsShow, workshopId),
                                     [](const auto& reply) { return toWorkshop(reply.data); });
}

Outcome<bool> ApiWorkshopRepository::setReminder(qint64 workshopId, bool on) {
    return fetched<bool>(
        [this, workshopId, on] {
            // Both endpoints must give the same reply type for this conditional, which lets one
            // decoder serve setting and clearing.
            return on ? api_.call(api::WorkshopApi::workshopsReminderSet, workshopId)
                      : api_.call(api::WorkshopApi::workshopsReminderClear, workshopId);
        },
        [](const auto& reply) { return reply.data.hasReminder; });
}

} // namespace zuvo::data
