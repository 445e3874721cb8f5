#pragma once

// Support tickets: the ticket list row, the ticket with its conversation, a message with its
// attachment chips, the answers of the ticket operations and the ticket categories. Codes,
// labels and dates travel as text and are kept unparsed.

#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/shared_records.h"
#include "zuvo_api/src/model/wire_record.h"

namespace zuvo::api {

// The category of a new ticket. No record holds one: on the wire a category is a text code.
enum class TicketCategory { technical, financial, course, other };
[[maybe_unused]] constexpr auto zuvoWireEnum(TicketCategory) {
    return wire::makeEnumTable<TicketCategory>(
        "TicketCategory",
        std::to_array<wire::EnumEntry<TicketCategory>>({{TicketCategory::technical, "technical"},
                                                        {TicketCategory::financial, "financial"},
                                                        {TicketCategory::course, "course"},
                                                        {TicketCategory::other, "other"}}));
}
// "TicketCategory.other" (the wire value is `wire::wireValue`).
[[maybe_unused]] inline QString toString(TicketCategory member) {
    return QStringLiteral("TicketCategory.") + wire::wireValue(member);
}

struct TicketAttachmentChip {
    ZUVO_WIRE_FIELDS(TicketAttachmentChip);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, name, "name");
    ZUVO_WIRE_REQUIRED(qint64, sizeBytes, "size_bytes");
    ZUVO_WIRE_REQUIRED(QString, mime, "mime");
};

// One message of a ticket (also the answer to a new message).
struct TicketsMessagesStore201ResponseData {
    ZUVO_WIRE_FIELDS(TicketsMessagesStore201ResponseData);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    // "staff" marks the support team.
    ZUVO_WIRE_REQUIRED(QString, senderRole, "sender_role");
    ZUVO_WIRE_REQUIRED(QString, senderLabel, "sender_label");
    ZUVO_WIRE_REQUIRED(QString, body, "body");
    ZUVO_WIRE_REQUIRED(QString, createdAt, "created_at");
    ZUVO_WIRE_REQUIRED(QList<TicketAttachmentChip>, attachments, "attachments");
};

// One ticket of the list, without its messages.
struct TicketSummaryResource {
    ZUVO_WIRE_FIELDS(TicketSummaryResource);
    ZUVO_WIRE_REQUIRED(QString, number, "number");
    ZUVO_WIRE_REQUIRED(QString, subject, "subject");
    ZUVO_WIRE_REQUIRED(QString, category, "category");
    ZUVO_WIRE_REQUIRED(QString, categoryLabel, "category_label");
    ZUVO_WIRE_REQUIRED(QString, status, "status");
    ZUVO_WIRE_REQUIRED(QString, statusLabel, "status_label");
    ZUVO_WIRE_REQUIRED(QString, lastReplyAt, "last_reply_at");
    // None while the ticket is open.
    ZUVO_WIRE_NULLABLE(QString, closedAt, "closed_at");
    ZUVO_WIRE_REQUIRED(QString, createdAt, "created_at");
};

// One ticket with every message.
struct TicketResource : TicketSummaryResource {
    ZUVO_WIRE_FIELDS_ON(TicketResource, TicketSummaryResource);
    ZUVO_WIRE_REQUIRED(QList<TicketsMessagesStore201ResponseData>, messages, "messages");
};

using TicketsIndex200Response =
    DataMetaReply<"TicketsIndex200Response", QList<TicketSummaryResource>,
                  LessonsQuestionsIndex200ResponseMeta>;

// A new ticket, and one ticket read.
using TicketsStore201Response = DataReply<"TicketsStore201Response", TicketResource>;

// A closed or reopened ticket.
using TicketsClose200Response = DataReply<"TicketsClose200Response", TicketSummaryResource>;

using TicketsMessagesStore201Response =
    DataReply<"TicketsMessagesStore201Response", TicketsMessagesStore201ResponseData>;

} // namespace zuvo::api
