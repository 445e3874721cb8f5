/*
 * Checks what the session host does when the session changes: which account loads it starts, when
 * account state is reset, what is announced and where the app is sent. SessionHost builds a
 * container whose navigation, snack area and account load only record, starts a host over it and
 * waits until it is routable. Tests then change the session through its controller and compare the
 * records. Stored tokens, the start location and further bindings have to be set before the host
 * is started, since the container is built at that point.
 */
#include "zuvo_desktop/src/session/desktop_session_host.h"

#include "desktop_fixture.h"
#include "zuvo_data/src/secure/secure_store.h"
#include "zuvo_desktop/src/providers/composition_root.h"
#include "zuvo_desktop/src/providers/snack_area.h"
#include "zuvo_feature_dashboard/src/dashboard_providers.h"
#include "zuvo_ui/src/snack_queue.h"

using namespace zuvo::desktop;
using zuvo::testing::InMemoryTokenStore;

namespace {

class RecordingNavigation final : public Navigation {
public:
    QString location() const override { return current; }
    void go(const QString& location) override {
        gone << location;
        // Updated before the signal, so a listener that asks for the location gets the new one.
        current = location;
        emit locationChanged();
    }
    QString current = "/dashboard";
    QStringList gone;
};

class RecordingSnackArea final : public SnackArea {
public:
    void clear() override { seen << "clear"; }
    void show(const QString& text) override { seen << text; }
    QStringList seen;
};

class SessionHost : public zuvo::testing::DesktopTest {
protected:
    // A host over a container whose account loads and resets are recorded.
    void startHost(bool withSnackArea = true) {
        std::vector<zuvo::state::Override> extra{
            routerProvider.overrideWithValue(navigation),
            loadAccountProvider.overrideWithValue([this](bool report) -> QCoro::Task<> {
                // Nothing here suspends, so the load is on record by the time the call returns and
                // a test can compare the list right after changing the session.
                loads.push_back(report);
                co_return;
            }),
        };
        if (withSnackArea) {
            extra.push_back(snackAreaProvider.overrideWithValue(snacks));
        }
        // Added last: bindings() lets a later override replace an earlier one of the same
        // provider, so a test's own binding wins over those above. Copied rather than moved, so
        // the list is still there for another start.
        for (auto& o : also) {
            extra.push_back(o);
        }
        container = makeContainer(std::move(extra));
        host = std::make_unique<DesktopSessionHost>(
            *container, [this](zuvo::state::ProviderContainer&) { ++resets; });
        host->start();
        ASSERT_TRUE(spinUntil([this] { return host->isRoutable(); }));
    }
    SessionController& session() { return *container->read(sessionControllerProvider); }

    std::shared_ptr<RecordingNavigation> navigation = std::make_shared<RecordingNavigation>();
    std::shared_ptr<RecordingSnackArea> snacks = std::make_shared<RecordingSnackArea>();
    std::unique_ptr<zuvo::state::ProviderContainer> container;
    // Built over the container and so declared after it: members are destroyed in reverse order,
    // and the host goes first.
    std::unique_ptr<DesktopSessionHost> host;
    std::vector<bool> loads;
    int resets = 0;
    // Further bindings of a test.
    std::vector<zuvo::state::Override> also;
};

} // namespace

TEST_F(SessionHost, AStoredTokenLoadsTheAccountOnceWithoutResettingOrMessages) {
    tokens_ = std::make_shared<InMemoryTokenStore>(QString("T"), QString("R"));
    startHost();
    // One load with the report flag off: a restored session is not treated as a new sign-in.
    EXPECT_EQ(loads, std::vector<bool>{false});
    EXPECT_EQ(resets, 0);
    EXPECT_TRUE(snacks->seen.isEmpty());
    EXPECT_TRUE(navigation->gone.isEmpty());
}

namespace {

// An empty home summary, counting the asks.
class CountedHome final : public zuvo::data::HomeRepository {
public:
    zuvo::data::Outcome<zuvo::domain::HomeSummary> home() override {
        ++asked;
        co_return zuvo::core::Ok{zuvo::domain::HomeSummary{}};
    }
    int asked = 0;
};

} // namespace

// Restored signed in on the dashboard, its summary is asked for before any page exists;
// elsewhere it waits for its page.
TEST_F(SessionHost, ARestoredSessionOnTheDashboardAsksForItsSummaryAtOnce) {
    for (const QString location : {"/dashboard", "/courses"}) {
        SCOPED_TRACE(location.toStdString());
        tokens_ = std::make_shared<InMemoryTokenStore>(QString("T"), QString("R"));
        navigation->current = location;
        auto home = std::make_shared<CountedHome>();
        // Assigned anew each round, so this round's container gets this round's counter and not
        // the previous one.
        also = {zuvo::feature::dashboard::homeRepositoryProvider.overrideWithValue(
            std::shared_ptr<zuvo::data::HomeRepository>(home))};
        startHost();
        // On the dashboard this ends at the first ask. For /courses it runs out the 300 ms, which
        // is the time an unwanted ask has to show up.
        spinUntil([&] { return home->asked > 0; }, 300);
        EXPECT_EQ(home->asked, location == "/dashboard" ? 1 : 0);
        // The host goes before the container it was built over; the next round starts both afresh.
        host.reset();
        container.reset();
    }
}

TEST_F(SessionHost, NoTokensMakeItRoutableWithNothingLoaded) {
    startHost();
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(resets, 0);
}

TEST_F(SessionHost, ASignInResetsThenReportsTheSignupAndLaterChangesReloadWithoutIt) {
    startHost();
    session().signedIn();
    EXPECT_EQ(resets, 1);
    session().profileCompleted(false);
    EXPECT_EQ(resets, 1);
    // The sign-in loads with the report flag on. The profile report then loads once more with it
    // off, and without a second reset.
    EXPECT_EQ(loads, (std::vector<bool>{true, false}));
}

TEST_F(SessionHost, EachExpiryClearsTheAreaAnnouncesAndGoesToSignIn) {
    tokens_ = std::make_shared<InMemoryTokenStore>(QString("T"), QString("R"));
    startHost();
    session().expired();
    session().expired();
    const QString message = "نشست شما پایان یافت";
    EXPECT_EQ(snacks->seen, (QStringList{"clear", message, "clear", message}));
    // The first expiry already moved the location to /auth/phone, and the second still navigates
    // there again.
    EXPECT_EQ(navigation->gone, (QStringList{"/auth/phone", "/auth/phone"}));
    EXPECT_EQ(resets, 1); // only the first left a signed-in session
}

TEST_F(SessionHost, TheAppRootsAreaShowsAnExpiryInTheSnackQueueInPlaceOfWhatWasThere) {
    zuvo::ui::SnackQueue queue(std::make_unique<zuvo::ui::TimerSnackClock>());
    tokens_ = std::make_shared<InMemoryTokenStore>(QString("T"), QString("R"));
    container = makeContainer({
        routerProvider.overrideWithValue(navigation),
        loadAccountProvider.overrideWithValue([](bool) -> QCoro::Task<> { co_return; }),
        zuvo::ui::snackQueueProvider.overrideWithValue(&queue),
        snackAreaOnQueue(),
    });
    host = std::make_unique<DesktopSessionHost>(*container, [](zuvo::state::ProviderContainer&) {});
    host->start();
    ASSERT_TRUE(spinUntil([this] { return host->isRoutable(); }));
    // Two messages are in the queue when the session expires. Afterwards the expiry text shows and
    // none is waiting, so neither the shown nor the queued one comes back after it.
    queue.announce(QString(), QString("لینک کپی شد"));
    queue.announce(QString(), QString("ذخیره شد"));
    session().expired();
    EXPECT_EQ(queue.text(), QString("نشست شما پایان یافت"));
    EXPECT_EQ(queue.waiting(), 0);
}

namespace {

// A stored session whose key cannot be had now (the keyring is away).
class AwayTokenStore final : public zuvo::api::TokenStore {
public:
    QCoro::Task<std::optional<QString>> readAccessToken() override {
        throw zuvo::data::SecureStoreKeyUnavailable(
            zuvo::data::SecureStoreKeyUnavailable::secretServiceText(), "no Secret Service");
        // Not reached, but a co_return is what makes this function a coroutine: the exception is
        // kept in the task and surfaces where the task is awaited, not at the call.
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<QString>> readRefreshToken() override { return readAccessToken(); }

protected:
    QCoro::Task<> storePair(QString, QString) override { co_return; }
    QCoro::Task<> erasePair() override { co_return; }
};

} // namespace

// A session that cannot be read at the start is routable (signed out) and says why.
TEST_F(SessionHost, ARestoreThatCannotReachTheKeySaysSo) {
    // Takes the place of the fixture's in-memory token store, because it overrides the same
    // provider.
    also = {tokenStoreProvider.overrideWithValue(
        std::shared_ptr<zuvo::api::TokenStore>(std::make_shared<AwayTokenStore>()))};
    startHost();
    EXPECT_FALSE(session().isSignedIn());
    EXPECT_EQ(snacks->seen,
              QStringList{zuvo::data::SecureStoreKeyUnavailable::secretServiceText()});
    EXPECT_TRUE(loads.empty());
}

TEST_F(SessionHost, WithoutASnackAreaAnExpiryOnlyNavigates) {
    // Leaves the snack area without a binding of this test, so only the navigation is there to
    // record the expiry.
    startHost(false);
    session().expired();
    EXPECT_EQ(navigation->gone, QStringList{"/auth/phone"});
}

TEST_F(SessionHost, SigningOutResetsOnceWithoutMessageOrNavigation) {
    tokens_ = std::make_shared<InMemoryTokenStore>(QString("T"), QString("R"));
    startHost();
    zuvo::testing::waitFor(session().signOut());
    // Signing out leaves a signed-in session just as an expiry does, so account state is reset,
    // but there is nothing to announce.
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(snacks->seen.isEmpty());
    EXPECT_TRUE(navigation->gone.isEmpty());
}
