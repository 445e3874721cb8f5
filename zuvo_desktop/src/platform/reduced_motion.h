#pragma once

#include "zuvo_state/src/container.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace zuvo::desktop {

// The system's reduce-motion flag as a stream whose latest value is kept.
class ReducedMotionSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // None until the system has said anything.
    std::optional<bool> latest() const { return latest_; }

signals:
    void delivered(bool reduced);

protected:
    void deliver(bool reduced);

private:
    std::optional<bool> latest_;
};

// By default a stream that never delivers; the composition root binds the system's.
extern const state::Provider<std::shared_ptr<ReducedMotionSource>> desktopReducedMotionProvider;

// The flag from the desktop portal's settings: GNOME's "enable-animations" false or KDE's
// "AnimationDurationFactor" 0 asks for reduced motion; any other value does not. Without a
// portal nothing is delivered; a failed read changes nothing.
class PortalReducedMotion : public ReducedMotionSource {
    Q_OBJECT
public:
    explicit PortalReducedMotion(QDBusConnection bus = QDBusConnection::sessionBus(),
                                 QObject* parent = nullptr);

private slots:
    void onSettingChanged(const QDBusMessage& message);

private:
    void read(const QString& group, const QString& key);
    // Whether (group, key) is one of ours; sets its part of the flag from `value`.
    bool take(const QString& group, const QString& key, const QVariant& value);

    QDBusConnection bus_;
    bool gnomeReduces_ = false;
    bool kdeReduces_ = false;
};

} // namespace zuvo::desktop
