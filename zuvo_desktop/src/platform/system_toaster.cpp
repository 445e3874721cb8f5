/*
 * Sends desktop notifications over D-Bus and runs a click action when the service reports one.
 * show sets up the service on first use, then sends Notify or calls the fallback, as mode_ says.
 * The id in the reply links the toast to its action in actions_; onActionInvoked looks it up and
 * onClosed drops it. After a wait, a QPointer tells whether the toaster still exists, because it
 * may have been destroyed meanwhile.
 */
#include "zuvo_desktop/src/platform/system_toaster.h"

#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QPointer>
#include <QUuid>
#include <qcoro/qcorodbuspendingreply.h>
#include <stdexcept>

namespace zuvo::desktop {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

// The body as the service's markup shows it: the texts are plain, so "&", "<" and ">" are
// written as entities.
QString plainBody(const QString& body) {
    // One pass over the source, so the ampersand of an entity just written is not escaped again.
    QString out;
    out.reserve(body.size());
    for (const QChar c : body) {
        if (c == u'&') {
            out += QLatin1String("&amp;");
        } else if (c == u'<') {
            out += QLatin1String("&lt;");
        } else if (c == u'>') {
            out += QLatin1String("&gt;");
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

SystemToaster::SystemToaster(QDBusConnection bus, Fallback fallback, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), fallback_(std::move(fallback)) {
    bus_.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                 SLOT(onActionInvoked(uint, QString)));
    bus_.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                 SLOT(onClosed(uint, uint)));
}

QCoro::Task<> SystemToaster::setUp() {
    QPointer<SystemToaster> self(this);
    auto call = QDBusMessage::createMethodCall(service, path, interface,
                                               QStringLiteral("GetServerInformation"));
    QDBusPendingReply<QString, QString, QString, QString> reply = bus_.asyncCall(call);
    co_await reply;
    if (!self) {
        co_return;
    }
    if (reply.isValid()) {
        // A service that cannot tell its capabilities is taken to show plain text.
        QDBusPendingReply<QStringList> capabilities = bus_.asyncCall(QDBusMessage::createMethodCall(
            service, path, interface, QStringLiteral("GetCapabilities")));
        co_await capabilities;
        if (!self) {
            co_return;
        }
        bodyMarkup_ =
            capabilities.isValid() && capabilities.value().contains(QLatin1String("body-markup"));
        // Set only once both answers are in; the exception below leaves mode_ empty.
        mode_ = Mode::service;
    } else if (fallback_) {
        mode_ = Mode::fallback;
    } else {
        throw std::runtime_error("no desktop notification service: " +
                                 reply.error().message().toStdString());
    }
}

QCoro::Task<> SystemToaster::show(QString title, QString body, Action onClick) {
    QPointer<SystemToaster> self(this);
    if (!mode_) {
        auto setUpTask = setUp();
        co_await std::move(setUpTask);
        if (!self) {
            co_return;
        }
    }
    if (mode_ == Mode::fallback) {
        if (!fallback_(title, body)) {
            throw std::runtime_error("the toast could not be shown");
        }
        co_return;
    }
    auto call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // Each toast is its own: a fresh identifier in the hints, nothing replaced.
    QVariantMap hints{
        {QStringLiteral("x-zuvo-id"), QUuid::createUuid().toString(QUuid::WithoutBraces)}};
    // Actions go as pairs of key and label; "default" is the key the protocol gives to a click on
    // the notification itself. With no onClick the list is empty, so no action is offered.
    const QStringList actions =
        onClick ? QStringList{QStringLiteral("default"), QString()} : QStringList{};
    // The summary is plain text in the notification protocol; only the body may be markup.
    call << QString::fromLatin1(appName) << uint(0) << QString() << title
         << (bodyMarkup_ ? plainBody(body) : body) << actions << hints << int(-1);
    QDBusPendingReply<uint> reply = bus_.asyncCall(call);
    co_await reply;
    if (!reply.isValid()) {
        throw std::runtime_error("the toast could not be shown: " +
                                 reply.error().message().toStdString());
    }
    // The id is known only from the reply, so the action can be stored no earlier. Without the
    // toaster there is no table to store it in, but the toast stays shown.
    if (self && onClick) {
        self->actions_.insert(reply.value(), std::move(onClick));
    }
}

void SystemToaster::onActionInvoked(uint id, const QString& action) {
    if (action != QLatin1String("default")) {
        return;
    }
    if (auto it = actions_.find(id); it != actions_.end()) {
        // A copy runs, since the action may lead to changes in actions_ that would invalidate the
        // iterator and destroy the stored function.
        auto run = it.value();
        run();
    }
}

void SystemToaster::onClosed(uint id, uint) {
    // Without this the actions of closed toasts would pile up for the life of the toaster.
    actions_.remove(id);
}

} // namespace zuvo::desktop
