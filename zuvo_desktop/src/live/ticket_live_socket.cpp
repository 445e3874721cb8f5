#include "zuvo_desktop/src/live/ticket_live_socket.h"

#include "zuvo_core/src/detached.h"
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
    if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) >= 9.2e18) {
        return std::nullopt;
    }
    return value.toInteger();
}

QList<domain::TicketAttachment> attachmentsOf(const QJsonValue& value) {
    QList<domain::TicketAttachment> list;
    if (!value.isArray()) {
        return list;
    }
    for (const auto& item : value.toArray()) {
        const auto o = item.toObject();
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
    return support::TicketLiveStatus{status.isString()
                                         ? domain::TicketStatus::fromWire(status.toString())
                                         : domain::TicketStatus(domain::TicketStatus::unknown),
                                     label.toString()};
}

struct Watching {
    std::shared_ptr<void> channel;
};

QCoro::Task<> follow(std::shared_ptr<ReverbSocket> socket, ChannelIdResolver resolver,
                     QString reference, std::weak_ptr<Watching> weak,
                     support::TicketLiveListener listener, std::function<void()> onDone) {
    auto resolving = resolver(reference);
    const auto id = co_await std::move(resolving);
    auto watching = weak.lock();
    if (!watching) {
        co_return;
    }
    if (!id) {
        if (onDone) {
            onDone();
        }
        co_return;
    }
    auto stream = socket->subscribe(QStringLiteral("private-tickets.") + QString::number(*id));
    watching->channel = stream->listen(
        [listener](const ReverbEvent& e) {
            if (auto event = toTicketLiveEvent(e)) {
                listener(*event);
            }
        },
        onDone);
}

} // namespace

std::shared_ptr<void> TicketLiveSocket::watch(QString reference,
                                              support::TicketLiveListener listener,
                                              std::function<void()> onDone) const {
    auto watching = std::make_shared<Watching>();
    core::runDetached(follow(socket_, resolver_, std::move(reference), watching,
                             std::move(listener), std::move(onDone)),
                      "ticket live updates");
    return watching;
}

QCoro::Task<std::optional<qint64>> unresolvableChannelId(QString) {
    co_return std::nullopt;
}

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
