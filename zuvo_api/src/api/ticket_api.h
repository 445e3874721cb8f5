#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/ticket_records.h"

#include <QByteArray>
#include <memory>
#include <optional>

namespace zuvo::api {

// A file attached to a new ticket or a reply, prepared by the caller.
struct TicketFilePart {
    QString fileName{};
    QByteArray bytes{};
    // "application/pdf"; empty sends "application/octet-stream".
    QByteArray mediaType{};
};

// The form of a new ticket.
struct TicketsStoreForm {
    QString subject{};
    TicketCategory category = TicketCategory::other;
    QString body{};
    std::optional<qint64> courseId{};
    std::optional<qint64> orderId{};
    QList<TicketFilePart> attachments{};
};

// The form of a reply.
struct TicketsMessagesStoreForm {
    QString body{};
    QList<TicketFilePart> attachments{};
};

// The multipart parts of a form, in the order sent: "subject", "category" (its wire value),
// "body", "course_id" and "order_id" when given, then one "attachments[]" part per file. Text
// parts carry UTF-8.
QList<MultipartPart> ticketFormParts(const TicketsStoreForm& form);
// "body", then one "attachments[]" part per file.
QList<MultipartPart> ticketFormParts(const TicketsMessagesStoreForm& form);

// What each call of TicketApi sends.
struct TicketEndpoints {
    static constexpr Endpoint<TicketsIndex200Response> ticketsIndex{"GET", "/v1/tickets",
                                                                    Access::bearer};
    static constexpr Endpoint<TicketsStore201Response> ticketsStore{"POST", "/v1/tickets",
                                                                    Access::bearer};
    static constexpr Endpoint<TicketsStore201Response> ticketsShow{"GET", "/v1/tickets/{number}",
                                                                   Access::bearer};
    static constexpr Endpoint<TicketsClose200Response> ticketsClose{
        "POST", "/v1/tickets/{number}/close", Access::bearer};
    static constexpr Endpoint<TicketsClose200Response> ticketsReopen{
        "POST", "/v1/tickets/{number}/reopen", Access::bearer};
    static constexpr Endpoint<TicketsMessagesStore201Response> ticketsMessagesStore{
        "POST", "/v1/tickets/{number}/messages", Access::bearer};
    static constexpr EndpointInfo all[]{ticketsIndex, ticketsStore,  ticketsShow,
                                        ticketsClose, ticketsReopen, ticketsMessagesStore};
};

// The signed-in user's support tickets. Every call carries the token.
class TicketApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<TicketsIndex200Response> ticketsIndex(qint64 page) const {
        return call(TicketEndpoints::ticketsIndex, {}, QueryBuilder().always("page", page));
    }
    // A multipart form.
    PendingAnswer<TicketsStore201Response> ticketsStore(TicketsStoreForm form) const {
        return call(TicketEndpoints::ticketsStore, {}, ticketFormParts(form));
    }
    PendingAnswer<TicketsStore201Response> ticketsShow(QString number) const {
        return call(TicketEndpoints::ticketsShow, {number});
    }
    // Without a body
    PendingAnswer<TicketsClose200Response> ticketsClose(QString number) const {
        return call(TicketEndpoints::ticketsClose, {number});
    }
    // Without a body
    PendingAnswer<TicketsClose200Response> ticketsReopen(QString number) const {
        return call(TicketEndpoints::ticketsReopen, {number});
    }
    // A multipart form (the body part alone when nothing is attached).
    PendingAnswer<TicketsMessagesStore201Response>
    ticketsMessagesStore(QString number, TicketsMessagesStoreForm form) const {
        return call(TicketEndpoints::ticketsMessagesStore, {number}, ticketFormParts(form));
    }
};

} // namespace zuvo::api
