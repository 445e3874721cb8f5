#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/ticket_records.h"

#include <QByteArray>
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

// The signed-in user's support tickets. Every call carries the token.
struct TicketApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<TicketsIndex200Response, Path<>, QueryBuilder> ticketsIndex{
        "GET", "/v1/tickets", Access::bearer};
    // A multipart form.
    static constexpr Endpoint<TicketsStore201Response, Path<>, QList<MultipartPart>> ticketsStore{
        "POST", "/v1/tickets", Access::bearer};
    static constexpr Endpoint<TicketsStore201Response, Path<QString>> ticketsShow{
        "GET", "/v1/tickets/{number}", Access::bearer};
    static constexpr Endpoint<TicketsClose200Response, Path<QString>> ticketsClose{
        "POST", "/v1/tickets/{number}/close", Access::bearer};
    static constexpr Endpoint<TicketsClose200Response, Path<QString>> ticketsReopen{
        "POST", "/v1/tickets/{number}/reopen", Access::bearer};
    // A multipart form (the body part alone when nothing is attached).
    static constexpr Endpoint<TicketsMessagesStore201Response, Path<QString>, QList<MultipartPart>>
        ticketsMessagesStore{"POST", "/v1/tickets/{number}/messages", Access::bearer};
    static constexpr EndpointInfo all[]{ticketsIndex, ticketsStore,  ticketsShow,
                                        ticketsClose, ticketsReopen, ticketsMessagesStore};
};

} // namespace zuvo::api
