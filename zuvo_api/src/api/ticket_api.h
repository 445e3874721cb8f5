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

// The signed-in user's support tickets. Every call carries the token.
class TicketApi {
public:
    explicit TicketApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/tickets?page=...
    QCoro::Task<ApiResponse<TicketsIndex200Response>> ticketsIndex(qint64 page);
    // POST /v1/tickets, a multipart form
    QCoro::Task<ApiResponse<TicketsStore201Response>> ticketsStore(TicketsStoreForm form);
    // GET /v1/tickets/{number}
    QCoro::Task<ApiResponse<TicketsStore201Response>> ticketsShow(QString number);
    // POST /v1/tickets/{number}/close, without a body
    QCoro::Task<ApiResponse<TicketsClose200Response>> ticketsClose(QString number);
    // POST /v1/tickets/{number}/reopen, without a body
    QCoro::Task<ApiResponse<TicketsClose200Response>> ticketsReopen(QString number);
    // POST /v1/tickets/{number}/messages, a multipart form (the body part alone when nothing
    // is attached)
    QCoro::Task<ApiResponse<TicketsMessagesStore201Response>>
    ticketsMessagesStore(QString number, TicketsMessagesStoreForm form);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
