#pragma once

#include "zuvo_domain/src/domain_enum.h"
#include "zuvo_domain/src/page.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace zuvo::domain {

// fromWire: "open" and "pending" are both in progress.
ZUVO_ENUM_MEMBERS(TicketStatus, inProgress, answered, closed, unknown)
class TicketStatus : public DomainEnum<enums::TicketStatus, TicketStatus> {
public:
    using DomainEnum::DomainEnum;
    static constexpr EnumText<Value> texts[]{
        {inProgress, u"open"}, {inProgress, u"pending"}, {unknown}};
    static constexpr Value fallback = unknown;
};

// A ticket row, and the head of a ticket page.
struct SupportTicket {
    QString number{};
    QString subject{};
    QString category{};
    QString categoryLabel{};
    TicketStatus status{};
    QString statusLabel{};
    QDateTime lastReplyAt{};
    QDateTime createdAt{};
    std::optional<QDateTime> closedAt{};
};

using TicketPage = Page<SupportTicket>;

// An attachment chip of a message.
struct TicketAttachment {
    QString name{};
    qint64 sizeBytes = 0;
};

struct TicketMessage {
    qint64 id = 0;
    QString body{};
    QDateTime createdAt{};
    QString senderLabel{};
    bool isStaff = false; // written by the support team
    QList<TicketAttachment> attachments{};

    // The role that marks a staff message, compared exactly.
    static bool isStaffRole(QStringView role) { return role == u"staff"; }
};

struct TicketThread {
    SupportTicket ticket{};
    QList<TicketMessage> messages{};
};

// The largest attachment a ticket accepts, in bytes.
inline constexpr qint64 maxTicketAttachmentBytes = 10485760;

// A file picked for a new ticket or a reply. A file above the limit is picked with its name and
// size only (no bytes are read), so that staging can refuse it.
struct TicketDraftFile {
    QString name{};
    QByteArray bytes{};
    qint64 sizeBytes = 0;
};

} // namespace zuvo::domain
