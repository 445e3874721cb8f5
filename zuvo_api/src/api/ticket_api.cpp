/*
 * Turns a new ticket or a reply into the list of multipart parts to send. Text fields come first;
 * the files follow through a helper that both overloads share, so attachments are built alike in
 * either form.
 */
#include "zuvo_api/src/api/ticket_api.h"

namespace zuvo::api {

namespace {

MultipartPart textPart(const char* name, const QString& text) {
    MultipartPart part;
    part.name = name;
    part.data = text.toUtf8();
    return part;
}

// Appends to the caller's list, so the place of this call decides where the files go; without
// files the list stays as it is.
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
    // An absent id leaves its part out altogether, while a given id of 0 is still sent as "0".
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

} // namespace zuvo::api
