// Arbitrary text as a message of the live socket: the frame reader, and the frame's payload as
// each ticket event.

#include "zuvo_desktop/src/live/live_frames.h"
#include "zuvo_desktop/src/live/ticket_live_events.h"

#include <QJsonDocument>
#include <cstdint>
#include <cstdlib>

using namespace zuvo;
using namespace zuvo::desktop;

namespace {

// Aborts so that the fuzzer records the input as a crash; unlike assert, it still works in builds
// with NDEBUG.
void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// Random input seldom spells a real event name, so the payload is also tried under both ticket
// names.
void asEvents(const QString& name, const QJsonObject& payload) {
    for (const QString& event :
         {name, QStringLiteral("ticket.message"), QStringLiteral("ticket.status")}) {
        const ReverbEvent e{event, payload};
        const auto live = toTicketLiveEvent(e);
        if (live && std::holds_alternative<feature::support::TicketLiveMessage>(*live)) {
            const auto& m = std::get<feature::support::TicketLiveMessage>(*live).message;
            // Whatever the payload holds, a message that decodes must carry a usable time.
            check(m.createdAt.isValid());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto frame = readLiveFrame(text)) {
        const auto timeout = activityTimeoutOf(frame->payload);
        // The peer's timeout is untrusted: it must come out between 1 s and the default, whatever
        // the payload says.
        check(timeout >= std::chrono::seconds(1) && timeout <= defaultActivityTimeout);
        (void)ReverbEvent{frame->event, frame->payload}.isError();
        asEvents(frame->event, frame->payload);
    }
    // The input as a payload by itself.
    const auto doc =
        QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    // Text that is not JSON gives a null document, which is not an object, so it stops here.
    // Skipping the frame lets simple inputs reach the event decoders.
    if (doc.isObject()) {
        asEvents(QString(), doc.object());
    }
    return 0;
}
