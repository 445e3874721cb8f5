/*
 * Declares the API-backed support repository. The base template combines the interface with the
 * ticket API area and provides the `api_` member that the method bodies call through, so this
 * class adds no state of its own.
 */
#pragma once

#include "zuvo_api/src/api/ticket_api.h"
#include "zuvo_data/src/area_repository.h"
#include "zuvo_data/src/support/support_repository.h"

namespace zuvo::data {

class ApiSupportRepository final : public AreaRepository<SupportRepository, api::TicketApi> {
public:
    using AreaRepository::AreaRepository;

    // Default arguments are chosen by the static type of the caller's object, not by the override
    // that runs. The defaults here and below must therefore match those in SupportRepository, or
    // the same call would behave differently through the interface.
    Outcome<domain::TicketPage> tickets(int page = 1) override;
    Outcome<domain::TicketThread> thread(QString number) override;
    Outcome<domain::TicketThread> open(QString subject, QString body, QString category,
                                       QList<domain::TicketDraftFile> attachments = {},
                                       std::optional<qint64> courseId = std::nullopt,
                                       std::optional<qint64> orderId = std::nullopt) override;
    Outcome<domain::TicketMessage> reply(QString number, QString body,
                                         QList<domain::TicketDraftFile> attachments = {}) override;
    Outcome<domain::SupportTicket> close(QString number) override;
    Outcome<domain::SupportTicket> reopen(QString number) override;

    // The media type registered for the file name's extension (the name trimmed first);
    // "application/octet-stream" when there is none.
    static QByteArray mediaTypeOf(const QString& fileName);
};

} // namespace zuvo::data
