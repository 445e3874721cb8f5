/*
 * Translates events of the socket into the ticket events of the support feature. The event name
 * picks the reader: a message needs a whole-number id, a text body and a readable time, and a
 * status needs only its label. When one of these is missing the result is empty, while flaws in
 * the other fields are replaced by defaults.
 */
#include "zuvo_desktop/src/live/ticket_live_events.h"

#include "zuvo_core/src/iso_time.h"

#include <QJsonArray>
#include <cmath>

namespace zuvo::desktop {

namespace {

namespace support = feature::support;

std::optional<qint64> integerOf(const QJsonValue& value) {
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double d = value.toDouble();
    // 42 and 42.0 pass, 42.5 does not. The bound lies just below 2^63, about 9.223e18, so the
    // value fits a qint64.
    if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) >= 9.2e18) {
        return std::nullopt;
    }
    // Taken from the JSON value and not from d, because Qt 6 keeps whole numbers as 64-bit
    // integers, while a double loses exactness above 2^53.
    return value.toInteger();
}

QList<domain::TicketAttachment> attachmentsOf(const QJsonValue& value) {
    QList<domain::TicketAttachment> list;
    if (!value.isArray()) {
        return list;
    }
    for (const auto& item : value.toArray()) {
        const auto o = item.toObject();
        // A broken entry is skipped and the rest of the message is kept. The id is required but
        // not stored, and an unusable size becomes 0.
        if (!item.isObject() || !integerOf(o.value(QLatin1String("id"))) ||
            !o.value(QLatin1String("name")).isString()) {
            continue;
        }
        list.append({o.value(QLatin1String("name")).toString(),
                     integerOf(o.value(QLatin1String("size_bytes"))).value_or(0)});
    }
    return list;
}

std::optional<support::TicketLiveEvent> messageOf(const QJsonValue& value) {
    if (!value.isObject()) {
        return std::nullopt;
    }
    const auto o = value.toObject();
    const auto id = integerOf(o.value(QLatin1String("id")));
    const auto body = o.value(QLatin1String("body"));
    const auto created = o.value(QLatin1String("created_at"));
    if (!id || !body.isString() || !created.isString()) {
        return std::nullopt;
    }
    const auto at = core::parseIsoDateTime(created.toString());
    if (!at) {
        return std::nullopt;
    }
    domain::TicketMessage m;
    m.id = *id;
    m.body = body.toString();
    m.createdAt = *at;
    // A label or role that is missing or not text reads as an empty string and does not reject the
    // message.
    m.senderLabel = o.value(QLatin1String("sender_label")).toString();
    m.isStaff =
        domain::TicketMessage::isStaffRole(o.value(QLatin1String("sender_role")).toString());
    m.attachments = attachmentsOf(o.value(QLatin1String("attachments")));
    return support::TicketLiveMessage{m};
}

std::optional<support::TicketLiveEvent> statusOf(const QJsonObject& payload) {
    const auto label = payload.value(QLatin1String("status_label"));
    if (!label.isString()) {
        return std::nullopt;
    }
    const auto status = payload.value(QLatin1String("status"));
    // A missing status code becomes unknown, and the label still reaches the listener.
    return support::TicketLiveStatus{status.isString()
                                         ? domain::TicketStatus::fromWire(status.toString())
                                         : domain::TicketStatus(domain::TicketStatus::unknown),
                                     label.toString()};
}

} // namespace

std::optional<support::TicketLiveEvent> toTicketLiveEvent(const ReverbEvent& event) {
    if (event.event == QLatin1String("ticket.message")) {
        return messageOf(event.data.value(QLatin1String("message")));
    }
    if (event.event == QLatin1String("ticket.status")) {
        return statusOf(event.data);
    }
    return std::nullopt;
}

} // namespace zuvo::desktop
