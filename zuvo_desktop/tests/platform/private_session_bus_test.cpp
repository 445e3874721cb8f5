/*
 * Checks that a name registered over one connection to a private session bus is seen by a second
 * connection opened separately on the same bus.
 */
#include "zuvo_testing/support/private_session_bus.h"

#include <QDBusConnectionInterface>
#include <gtest/gtest.h>

TEST(PrivateSessionBus, TwoPeersSeeEachOthersNames) {
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    auto service = bus.newConnection("service");
    ASSERT_TRUE(service.isConnected());
    ASSERT_TRUE(service.registerService("org.example.Fake"));
    auto client = bus.connection();
    EXPECT_TRUE(client.interface()->isServiceRegistered("org.example.Fake").value());
}
