#pragma once

#include "zuvo_desktop/src/live/live_frames.h"
#include "zuvo_feature_support/src/ticket_live_event.h"

#include <optional>

namespace zuvo::desktop {

// "ticket.message" and "ticket.status" as live events; nothing for anything else or for a
// payload that lacks what the event needs.
std::optional<feature::support::TicketLiveEvent> toTicketLiveEvent(const ReverbEvent& event);

} // namespace zuvo::desktop
