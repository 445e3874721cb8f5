#include "zuvo_desktop/src/app/reduced_motion_host.h"
#include "zuvo_desktop/src/platform/reduced_motion.h"

#include "zuvo_testing/support/private_session_bus.h"

#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace zuvo::desktop;

namespace {

const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString iface = QStringLiteral("org.freedesktop.portal.Settings");

// The portal's Settings interface with a few stored values.
class FakePortal : public QDBusVirtualObject {
public:
    QMap<QString, QVariant> values; // "group key" → value

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != iface || message.member() != QStringLiteral("Read") ||
            message.arguments().size() != 2) {
            // False tells Qt that this object did not handle the message; a lookup that finds
            // nothing is still handled, with an error reply.
            return false;
        }
        const QString name = message.arguments().at(0).toString() + QLatin1Char(' ') +
                             message.arguments().at(1).toString();
        const auto it = values.find(name);
        if (it == values.end()) {
            connection.send(message.createErrorReply(
                QStringLiteral("org.freedesktop.portal.Error.NotFound"), name));
        } else {
            // Read answers with a variant inside a variant, so the reader has to unwrap twice to
            // reach the value.
            connection.send(message.createReply(
                QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(*it))))));
        }
        return true;
    }
    QString introspect(const QString&) const override { return {}; }
};

// Members are destroyed in reverse order, so the bus outlives the service connection made on it.
struct Portal {
    Portal() {
        service = bus.newConnection(QStringLiteral("portal"));
        service.registerVirtualObject(path, &fake);
        // The name is claimed last, so that whoever sees it finds the object already registered.
        service.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
    void change(const char* group, const char* key, const QVariant& value) {
        QDBusMessage signal =
            QDBusMessage::createSignal(path, iface, QStringLiteral("SettingChanged"));
        // The signal carries its value in one variant, unlike the two of a Read reply.
        signal << QString::fromLatin1(group) << QString::fromLatin1(key)
               << QVariant::fromValue(QDBusVariant(value));
        service.send(signal);
    }
    PrivateSessionBus bus;
    QDBusConnection service{QString()};
    FakePortal fake;
};

// Waits for the next delivery; false when none came.
bool nextDelivery(ReducedMotionSource& source) {
    // The spy counts only from here, so call this straight after the trigger, before an event loop
    // has run.
    QSignalSpy spy(&source, &ReducedMotionSource::delivered);
    return spy.wait(5000);
}

} // namespace

TEST(PortalReducedMotion, FollowsTheGnomeSettingAndItsChanges) {
    Portal portal;
    ASSERT_TRUE(portal.bus.isRunning()) << portal.bus.error().toStdString();
    portal.fake.values.insert(QStringLiteral("org.gnome.desktop.interface enable-animations"),
                              false);
    auto source = std::make_shared<PortalReducedMotion>(portal.bus.connection());
    ReducedMotionHost host(source);
    QSignalSpy hostChanges(&host, &ReducedMotionHost::reducedChanged);
    ASSERT_TRUE(nextDelivery(*source));
    // The setting is inverted: animations off (false) is delivered as reduced motion (true).
    EXPECT_EQ(source->latest(), true);
    EXPECT_TRUE(host.reduced());

    portal.change("org.gnome.desktop.interface", "enable-animations", true);
    ASSERT_TRUE(nextDelivery(*source));
    EXPECT_EQ(source->latest(), false);
    EXPECT_FALSE(host.reduced());

    // The toolkit's own switch holds against a false from the system.
    host.setToolkitReduced(true);
    portal.change("org.gnome.desktop.interface", "enable-animations", true);
    ASSERT_TRUE(nextDelivery(*source));
    EXPECT_TRUE(host.reduced());
    // The three are true from the first read, false from the signal and true from the toolkit
    // switch; the repeated setting left the result alone and added none.
    EXPECT_EQ(hostChanges.size(), 3);

    // Settings of others and values of another type change nothing / do not reduce.
    host.setToolkitReduced(false);
    portal.change("org.kde.kdeglobals.KDE", "AnimationDurationFactor", 0.0);
    ASSERT_TRUE(nextDelivery(*source));
    EXPECT_TRUE(host.reduced());
    portal.change("org.kde.kdeglobals.KDE", "AnimationDurationFactor", 0.5);
    ASSERT_TRUE(nextDelivery(*source));
    EXPECT_FALSE(host.reduced());
    // The text "false" is not a boolean: it is still delivered, but does not count as animations
    // being off.
    portal.change("org.gnome.desktop.interface", "enable-animations", QStringLiteral("false"));
    ASSERT_TRUE(nextDelivery(*source));
    EXPECT_FALSE(host.reduced());
}

TEST(PortalReducedMotion, WithoutAPortalNothingIsDelivered) {
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    PortalReducedMotion source(bus.connection());
    QSignalSpy spy(&source, &ReducedMotionSource::delivered);
    QTest::qWait(300);
    EXPECT_TRUE(spy.isEmpty());
    ReducedMotionHost host(std::make_shared<ReducedMotionSource>());
    EXPECT_FALSE(host.reduced());
}
