#include "zuvo_api/src/api/ticket_api.h"

namespace zuvo::api {

namespace {

MultipartPart textPart(const char* name, const QString& text) {
    MultipartPart part;
    part.name = name;
    part.data = text.toUtf8();
    return part;
}

void appendFiles(QList<MultipartPart>& parts, const QList<TicketFilePart>& files) {
    for (const auto& file : files) {
        MultipartPart part;
        part.name = "attachments[]";
        part.data = file.bytes;
        part.fileName = file.fileName;
        part.contentType =
            file.mediaType.isEmpty() ? QByteArray("application/octet-stream") : file.mediaType;
        parts.append(std::move(part));
    }
}

} // namespace

QList<MultipartPart> ticketFormParts(const TicketsStoreForm& form) {
    QList<MultipartPart> parts;
    parts.append(textPart("subject", form.subject));
    parts.append(textPart("category", wire::wireValue(form.category)));
    parts.append(textPart("body", form.body));
    if (form.courseId) {
        parts.append(textPart("course_id", QString::number(*form.courseId)));
    }
    if (form.orderId) {
        parts.append(textPart("order_id", QString::number(*form.orderId)));
    }
    appendFiles(parts, form.attachments);
    return parts;
}

QList<MultipartPart> ticketFormParts(const TicketsMessagesStoreForm& form) {
    QList<MultipartPart> parts;
    parts.append(textPart("body", form.body));
    appendFiles(parts, form.attachments);
    return parts;
}

QCoro::Task<ApiResponse<TicketsIndex200Response>> TicketApi::ticketsIndex(qint64 page) {
    Operation op = protectedOperation("GET", QStringLiteral("/v1/tickets"));
    op.query.always("page", page);
    co_return co_await send<TicketsIndex200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<TicketsStore201Response>> TicketApi::ticketsStore(TicketsStoreForm form) {
    Operation op = protectedOperation("POST", QStringLiteral("/v1/tickets"));
    op.multipart = ticketFormParts(form);
    co_return co_await send<TicketsStore201Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<TicketsStore201Response>> TicketApi::ticketsShow(QString number) {
    Operation op = protectedOperation("GET", QStringLiteral("/v1/tickets/{number}"), {number});
    co_return co_await send<TicketsStore201Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<TicketsClose200Response>> TicketApi::ticketsClose(QString number) {
    Operation op =
        protectedOperation("POST", QStringLiteral("/v1/tickets/{number}/close"), {number});
    co_return co_await send<TicketsClose200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<TicketsClose200Response>> TicketApi::ticketsReopen(QString number) {
    Operation op =
        protectedOperation("POST", QStringLiteral("/v1/tickets/{number}/reopen"), {number});
    co_return co_await send<TicketsClose200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<TicketsMessagesStore201Response>>
TicketApi::ticketsMessagesStore(QString number, TicketsMessagesStoreForm form) {
    Operation op =
        protectedOperation("POST", QStringLiteral("/v1/tickets/{number}/messages"), {number});
    op.multipart = ticketFormParts(form);
    co_return co_await send<TicketsMessagesStore201Response>(client_, std::move(op));
}

} // namespace zuvo::api
