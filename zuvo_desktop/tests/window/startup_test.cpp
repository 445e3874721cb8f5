#include "zuvo_desktop/src/app/startup.h"
#include "zuvo_desktop/src/app/zuvo_config.h"

#include "test_support/wait_for.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace zuvo::desktop;

TEST(StartUp, WithoutPinsStopsBeforeAnyWindowExists) {
    if (!ZuvoConfig::pinning().pins.isEmpty()) {
        GTEST_SKIP() << "this build has pinned certificates";
    }
    const auto windowsBefore = QGuiApplication::topLevelWindows().size();
    try {
        zuvo::test::waitFor(startUp({"zuvo://courses/x"}));
        FAIL() << "start-up went on without pins";
    } catch (const PinningOffError& e) {
        EXPECT_STREQ(e.what(), "release build has no ZUVO_TLS_PINS; certificate pinning is off");
    }
    EXPECT_EQ(QGuiApplication::topLevelWindows().size(), windowsBefore);
}
