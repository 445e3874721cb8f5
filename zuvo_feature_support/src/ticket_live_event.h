#pragma once

#include "zuvo_domain/src/support/support.h"

#include <QString>
#include <variant>

namespace zuvo::feature::support {

// A new message on the ticket.
struct TicketLiveMessage {
    domain::TicketMessage message{};
};

// The ticket's state changed.
struct TicketLiveStatus {
    domain::TicketStatus status{};
    QString label{}; // the service's label of the state
};

using TicketLiveEvent = std::variant<TicketLiveMessage, TicketLiveStatus>;

} // namespace zuvo::feature::support
