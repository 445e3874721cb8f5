/*
 * Keeps the display on through D-Bus calls that wait without blocking the thread. An on stores the
 * cookie from Inhibit, and the next off hands that cookie to UnInhibit; while a cookie is held,
 * another on sends nothing.
 */
#include "zuvo_desktop/src/platform/screen_saver_inhibitor.h"

#include "zuvo_desktop/src/app/zuvo_app_info.h"

#include <QDBusMessage>
#include <QDBusPendingReply>
#include <qcoro/qcorodbuspendingreply.h>

namespace zuvo::desktop {

namespace {

const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString path = QStringLiteral("/org/freedesktop/ScreenSaver");

QDBusMessage callOf(const QString& method) {
    return QDBusMessage::createMethodCall(service, path, service, method);
}

} // namespace

QCoro::Task<> ScreenSaverInhibitor::keepAwake(bool awake) {
    if (!bus_.isConnected()) {
        co_return;
    }
    if (awake) {
        if (cookie_) {
            co_return;
        }
        auto call = callOf(QStringLiteral("Inhibit"));
        call << ZuvoAppInfo::displayName() << QStringLiteral("پخش یا دانلود درس");
        QDBusPendingReply<uint> reply = bus_.asyncCall(call);
        co_await reply;
        // An error leaves cookie_ empty, so the next on asks again.
        if (reply.isValid()) {
            cookie_ = reply.value();
        }
        co_return;
    }
    // Taken out before the wait: a second off during the call finds no cookie and does not send it
    // twice.
    const auto cookie = std::exchange(cookie_, std::nullopt);
    if (!cookie) {
        co_return;
    }
    auto call = callOf(QStringLiteral("UnInhibit"));
    call << *cookie;
    QDBusPendingReply<> reply = bus_.asyncCall(call);
    co_await reply;
}

QCoro::Task<> platformKeepAwake(bool awake) {
    // One for the run, so the cookie of an on reaches the off; never destroyed after the
    // application object.
    static auto* inhibitor = new ScreenSaverInhibitor();
    auto call = inhibitor->keepAwake(awake);
    co_await std::move(call);
}

} // namespace zuvo::desktop
