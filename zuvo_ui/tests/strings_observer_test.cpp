/*
 * Covers the Persian string table with its locale lookup, and the observer that turns route
 * changes into telemetry events. The observer is given no hub, so the telemetry test installs one
 * globally, plays a series of route changes and then compares what the sink recorded.
 */
#include "zuvo_core/src/telemetry.h"
#include "zuvo_ui/src/telemetry_observer.h"
#include "zuvo_ui/src/zuvo_strings.h"

#include <gtest/gtest.h>

namespace zuvo::ui {
namespace {

// The texts are compared exactly, so a zero-width non-joiner lost or replaced by a space in the
// table fails here although the words look almost the same.
TEST(ZuvoStringsTest, PersianTableWithItsNonJoiners) {
    const ZuvoStrings& fa = lookupZuvoStrings(QLocale(QLocale::Persian, QLocale::Iran));
    EXPECT_EQ(fa.appTitle(), QStringLiteral("آکادمی ولمار"));
    EXPECT_EQ(fa.updateRequiredTitle(), QStringLiteral("به‌روزرسانی لازم است"));
    EXPECT_EQ(fa.updateAction(), QStringLiteral("به‌روزرسانی"));
    EXPECT_EQ(fa.updateRequiredBody(),
              QStringLiteral(
                  "این نسخه از برنامه دیگر پشتیبانی نمی‌شود. "
                  "برای ادامه، نسخهٔ جدید "
                  "را نصب کنید."));
    EXPECT_EQ(fa.updateAvailable(), QStringLiteral("نسخهٔ جدید برنامه منتشر شده است"));
    EXPECT_EQ(fa.getNewVersion(), QStringLiteral("دریافت نسخهٔ جدید"));
    EXPECT_EQ(fa.dismiss(), QStringLiteral("بستن"));
}

TEST(ZuvoStringsTest, OnlyPersianLocalesLoad) {
    const ZuvoStringsDelegate& delegate = ZuvoStrings::delegate();
    // The language alone decides support: the bare code and both countries load the same table.
    for (const char* name : {"fa", "fa_IR", "fa_AF"}) {
        const QLocale locale(QString::fromLatin1(name));
        EXPECT_TRUE(delegate.isSupported(locale)) << name;
        // A pointer cast yields null for another type, where a reference cast would throw and end
        // the test.
        EXPECT_NE(dynamic_cast<const ZuvoStringsFa*>(&delegate.load(locale)), nullptr) << name;
    }
    const QLocale english(QStringLiteral("en_US"));
    EXPECT_FALSE(delegate.isSupported(english));
    // The exception is caught by hand so that its message can be read; only the opening of the
    // text is compared, leaving the rest free to change.
    try {
        delegate.load(english);
        ADD_FAILURE() << "en_US loaded";
    } catch (const ZuvoStringsError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
            QStringLiteral("ZuvoStrings.delegate failed to load unsupported locale \"en_US\".")))
            << e.what();
    }
    EXPECT_FALSE(delegate.shouldReload(delegate));
}

class RecordingSink : public core::TelemetrySink {
public:
    void record(core::TelemetryEvent event) override { events.push_back(std::move(event)); }
    std::vector<core::TelemetryEvent> events;
};

TEST(TelemetryObserverTest, ReportsEachNewlyShownNamedRouteOnce) {
    // The test keeps its own share of the sink, so the events can still be read after the hub is
    // uninstalled.
    auto sink = std::make_shared<RecordingSink>();
    auto hub = std::make_shared<core::TelemetryHub>();
    hub->setSink(sink);
    core::Telemetry::install(hub);
    TelemetryObserver observer;
    observer.pushed("A", "");    // A over an unnamed route
    observer.pushed("B", "A");   // B over A
    observer.pushed("", "B");    // an unnamed dialog
    // B was the last route reported and the dialog added no event, so returning to B is not a new
    // view.
    observer.popped("", "B");    // the dialog goes, B again
    observer.replaced("B", "B"); // B by B
    observer.popped("B", "A");   // B goes, A again
    // The installed hub is global state, so it is removed before the checks to keep it from
    // reaching other tests.
    core::Telemetry::install(nullptr);

    std::vector<std::pair<std::string, nlohmann::ordered_json>> seen;
    for (const core::TelemetryEvent& e : sink->events) {
        EXPECT_EQ(e.name, QStringLiteral("screen.viewed"));
        EXPECT_EQ(e.category, core::TelemetryCategory::product);
        seen.emplace_back(e.props["route"].get<std::string>(), e.props["referrer_route"]);
    }
    // Six route changes give three events. The first has a null referrer, and each later one names
    // the route reported before it: A, then B from A, then A from B.
    const std::vector<std::pair<std::string, nlohmann::ordered_json>> expected = {
        {"A", nullptr}, {"B", "A"}, {"A", "B"}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(observer.lastRoute(), QStringLiteral("A"));
}

} // namespace
} // namespace zuvo::ui
