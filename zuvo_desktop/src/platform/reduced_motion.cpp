/*
 * Reads the desktop portal's animation settings over D-Bus and turns them into one reduce-motion
 * flag. The constructor subscribes to changes and starts two asynchronous reads; replies and
 * change signals both go through take, which updates the GNOME or KDE half, and then deliver sends
 * out the two halves joined by "or". A key that is not one of the two delivers nothing.
 */
#include "zuvo_desktop/src/platform/reduced_motion.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace zuvo::desktop {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString gnomeGroup = QStringLiteral("org.gnome.desktop.interface");
const QString gnomeKey = QStringLiteral("enable-animations");
const QString kdeGroup = QStringLiteral("org.kde.kdeglobals.KDE");
const QString kdeKey = QStringLiteral("AnimationDurationFactor");

// The portal answers a variant inside a variant (newer ones one level less).
QVariant unwrap(QVariant value) {
    // For a boolean wrapped once more, read() has taken off the outer layer and one pass here
    // reaches the boolean; a bare value passes unchanged. The bound of 4 ends the loop on deeper
    // nesting.
    for (int depth = 0; depth < 4 && value.canConvert<QDBusVariant>() &&
                        value.userType() == qMetaTypeId<QDBusVariant>();
         ++depth) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

} // namespace

void ReducedMotionSource::deliver(bool reduced) {
    // Kept before the signal, so a slot that calls latest() sees the new value.
    latest_ = reduced;
    emit delivered(reduced);
}

const state::Provider<std::shared_ptr<ReducedMotionSource>> desktopReducedMotionProvider{
    "desktopReducedMotionProvider",
    [](state::Ref&) { return std::make_shared<ReducedMotionSource>(); }};

PortalReducedMotion::PortalReducedMotion(QDBusConnection bus, QObject* parent)
    : ReducedMotionSource(parent), bus_(std::move(bus)) {
    if (!bus_.isConnected()) {
        return;
    }
    // Subscribed before the reads, so a change made while they are under way is still heard.
    bus_.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"),
                 this, SLOT(onSettingChanged(QDBusMessage)));
    read(gnomeGroup, gnomeKey);
    read(kdeGroup, kdeKey);
}

void PortalReducedMotion::read(const QString& group, const QString& key) {
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface,
                                                       QStringLiteral("Read"));
    call << group << key;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, group, key](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                const QDBusPendingReply<QDBusVariant> reply = *w;
                if (reply.isError()) {
                    return;
                }
                if (take(group, key, reply.value().variant())) {
                    deliver(gnomeReduces_ || kdeReduces_);
                }
            });
}

void PortalReducedMotion::onSettingChanged(const QDBusMessage& message) {
    const QList<QVariant> args = message.arguments();
    if (args.size() != 3) {
        return;
    }
    if (take(args[0].toString(), args[1].toString(), args[2])) {
        deliver(gnomeReduces_ || kdeReduces_);
    }
}

bool PortalReducedMotion::take(const QString& group, const QString& key, const QVariant& value) {
    const QVariant v = unwrap(value);
    if (group == gnomeGroup && key == gnomeKey) {
        gnomeReduces_ = v.typeId() == QMetaType::Bool && !v.toBool();
        return true;
    }
    if (group == kdeGroup && key == kdeKey) {
        bool ok = false;
        const double factor = v.toDouble(&ok);
        kdeReduces_ = ok && v.typeId() != QMetaType::Bool && v.typeId() != QMetaType::QString &&
                      factor == 0.0;
        return true;
    }
    return false;
}

} // namespace zuvo::desktop
