#pragma once

#include "zuvo_data/src/repository.h"
#include "zuvo_domain/src/support/support.h"

#include <QList>
#include <QString>
#include <optional>

namespace zuvo::data {

// The signed-in user's support tickets.
class SupportRepository {
public:
    virtual ~SupportRepository() = default;

    virtual Outcome<domain::TicketPage> tickets(int page = 1) = 0;
    // One ticket with its conversation.
    virtual Outcome<domain::TicketThread> thread(QString number) = 0;
    // Opens a ticket. `category` is a category code; one that names no category is sent as
    // "other".
    virtual Outcome<domain::TicketThread> open(QString subject, QString body, QString category,
                                               QList<domain::TicketDraftFile> attachments = {},
                                               std::optional<qint64> courseId = std::nullopt,
                                               std::optional<qint64> orderId = std::nullopt) = 0;
    virtual Outcome<domain::TicketMessage>
    reply(QString number, QString body, QList<domain::TicketDraftFile> attachments = {}) = 0;
    virtual Outcome<domain::SupportTicket> close(QString number) = 0;
    virtual Outcome<domain::SupportTicket> reopen(QString number) = 0;
};

} // namespace zuvo::data
