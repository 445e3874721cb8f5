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
    qint64 id = 0;
    QString name{};
    qint64 sizeBytes = 0;
    QString mime{};

    ZUVO_WIRE_RECORD(TicketAttachmentChip, w::required("id", &TicketAttachmentChip::id),
                     w::required("name", &TicketAttachmentChip::name),
                     w::required("size_bytes", &TicketAttachmentChip::sizeBytes),
                     w::required("mime", &TicketAttachmentChip::mime))
};

// One message of a ticket (also the answer to a new message).
struct TicketsMessagesStore201ResponseData {
    qint64 id = 0;
    // "staff" marks the support team.
    QString senderRole{};
    QString senderLabel{};
    QString body{};
    QString createdAt{};
    QList<TicketAttachmentChip> attachments{};

    ZUVO_WIRE_RECORD(TicketsMessagesStore201ResponseData,
                     w::required("id", &TicketsMessagesStore201ResponseData::id),
                     w::required("sender_role", &TicketsMessagesStore201ResponseData::senderRole),
                     w::required("sender_label", &TicketsMessagesStore201ResponseData::senderLabel),
                     w::required("body", &TicketsMessagesStore201ResponseData::body),
                     w::required("created_at", &TicketsMessagesStore201ResponseData::createdAt),
                     w::required("attachments", &TicketsMessagesStore201ResponseData::attachments))
};

// One ticket of the list, without its messages.
struct TicketSummaryResource {
    QString number{};
    QString subject{};
    QString category{};
    QString categoryLabel{};
    QString status{};
    QString statusLabel{};
    QString lastReplyAt{};
    // None while the ticket is open.
    std::optional<QString> closedAt{};
    QString createdAt{};

    ZUVO_WIRE_RECORD(TicketSummaryResource, w::required("number", &TicketSummaryResource::number),
                     w::required("subject", &TicketSummaryResource::subject),
                     w::required("category", &TicketSummaryResource::category),
                     w::required("category_label", &TicketSummaryResource::categoryLabel),
                     w::required("status", &TicketSummaryResource::status),
                     w::required("status_label", &TicketSummaryResource::statusLabel),
                     w::required("last_reply_at", &TicketSummaryResource::lastReplyAt),
                     w::nullable("closed_at", &TicketSummaryResource::closedAt),
                     w::required("created_at", &TicketSummaryResource::createdAt))
};

// One ticket with every message.
struct TicketResource : TicketSummaryResource {
    QList<TicketsMessagesStore201ResponseData> messages{};

    ZUVO_WIRE_RECORD_ON(TicketResource, TicketSummaryResource,
                        w::required("messages", &TicketResource::messages))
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
