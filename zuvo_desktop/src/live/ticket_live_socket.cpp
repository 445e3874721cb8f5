/*
 * Follows one ticket: a detached coroutine resolves the reference to a channel id, subscribes to
 * that channel and forwards what translates into a ticket event. The handle given to the caller
 * owns the subscription, and the coroutine holds it only weakly while it resolves.
 */
#include "zuvo_desktop/src/live/ticket_live_socket.h"

#include "zuvo_core/src/detached.h"

namespace zuvo::desktop {

namespace {

namespace support = feature::support;

struct Watching {
    std::shared_ptr<void> channel;
};

QCoro::Task<> follow(std::shared_ptr<ReverbSocket> socket, ChannelIdResolver resolver,
                     QString reference, std::weak_ptr<Watching> weak,
                     support::TicketLiveListener listener, std::function<void()> onDone) {
    auto resolving = resolver(reference);
    const auto id = co_await std::move(resolving);
    auto watching = weak.lock();
    // The handle was dropped during the resolving, so nothing is subscribed and onDone is not
    // called.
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
            // Error events have no ticket event and stop here, so the listener does not see them.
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

// With this resolver a watch ends before it subscribes, so it opens no connection.
QCoro::Task<std::optional<qint64>> unresolvableChannelId(QString) {
    co_return std::nullopt;
}

} // namespace zuvo::desktop
