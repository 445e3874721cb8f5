/*
 * Exercises the palette and privacy controllers against the local service and a real preferences
 * store, checking what is shown, what is stored on this machine and what is sent to the account. A
 * test scripts the service's answers, builds the container with make(), then calls a controller
 * and compares its state, the stored keys and the recorded requests. The store is shared by the
 * test and the controllers, so a test can plant a value before a controller is made or look at one
 * while a request is being answered. The last test goes through the account load and the sign-out,
 * which reach both controllers.
 */
#include "desktop_fixture.h"

#include "zuvo_feature_settings/src/appearance_controller.h"
#include "zuvo_feature_settings/src/appearance_providers.h"
#include "zuvo_feature_settings/src/privacy_controller.h"
#include "zuvo_feature_settings/src/privacy_providers.h"

#include <QFile>
#include <nlohmann/json.hpp>

using namespace zuvo::desktop;
using namespace zuvo::feature::settings;
using zuvo::testing::Answer;
using zuvo::testing::InMemoryTokenStore;
using zuvo::testing::RecordedRequest;
using zuvo::tokens::ZuvoPalette;

namespace {

// The palette chosen on this machine. The tests read and write these keys directly, so they have
// to match the ones the controllers use.
const QString paletteKey = "zuvo.palette";
// The palette last taken from the account. It is kept apart from the local one so that an account
// value already seen is not applied a second time.
const QString serverKey = "zuvo.palette_from_server";
// The inverse of the privacy state: true here means analytics are off.
const QString optedOutKey = "zuvo.analytics_opted_out";

// The shipped profile with another palette.
Answer profileWith(const std::string& paletteId) {
    QFile file(QStringLiteral(ZUVO_TESTING_FIXTURES_DIR) + "/GET/api/v1/me.json");
    file.open(QIODevice::ReadOnly);
    auto fixture = nlohmann::ordered_json::parse(file.readAll().toStdString());
    // Only this field changes. The fixture holds the answer under "body", and just that part is
    // sent back.
    fixture["body"]["data"]["preferred_palette"] = paletteId;
    return Answer::json(200, QByteArray::fromStdString(fixture["body"].dump()));
}

class SettingsControllers : public zuvo::testing::DesktopTest {
protected:
    void SetUp() override {
        // The base class makes the store and the preferences that make() later binds, so it has to
        // run first.
        DesktopTest::SetUp();
        tokens_ = std::make_shared<InMemoryTokenStore>(QString("T"), QString("R"));
    }
    // Signed in: the palette port holds the account.
    void make(bool signedIn) {
        // Replaces the fixture's privacy repository, which fails at once, with the one that talks
        // to the service. A test that calls make() again gets new controllers over the same store.
        container = makeContainer({
            privacyRepositoryProvider.overrideWith(
                [](zuvo::state::Ref& ref) { return ref.watch(privacyRepositoryImplProvider); }),
            paletteAccountProvider.overrideWith(
                [signedIn](zuvo::state::Ref& ref) -> std::shared_ptr<zuvo::data::AuthRepository> {
                    // A null repository stands for being signed out: the palette is then kept
                    // locally and no request is made. The tokens in the store play no part in that
                    // choice.
                    return signedIn ? ref.watch(authRepositoryImplProvider) : nullptr;
                }),
        });
    }
    std::shared_ptr<PaletteController> palette() { return container->read(paletteProvider); }
    std::shared_ptr<PrivacyController> privacy() { return container->read(privacyProvider); }
    std::optional<QString> stored(const QString& key) { return store->getString(key); }
    // Counts every such request since the service's record began, so a test that expects none also
    // covers its earlier steps.
    int patchesOfMe() { return int(service().requestsTo("PATCH", "/api/v1/me").size()); }

    std::unique_ptr<zuvo::state::ProviderContainer> container;
};

TEST_F(SettingsControllers, StartsInTheStoredPaletteOrClassic) {
    for (auto [storedId, expected] :
         std::vector<std::pair<QString, ZuvoPalette>>{{"", ZuvoPalette::classic},
                                                      {"neon", ZuvoPalette::classic},
                                                      {"emerald", ZuvoPalette::emerald}}) {
        // Stored before the container is made, because the controller takes its starting palette
        // from the store. An empty or unknown id such as "neon" gives classic.
        zuvo::testing::waitFor(store->setString(paletteKey, storedId));
        make(false);
        EXPECT_EQ(palette()->state(), expected) << storedId.toStdString();
    }
}

TEST_F(SettingsControllers, SignedOutChoiceStaysOnThisMachine) {
    make(false);
    zuvo::testing::waitFor(palette()->choose(ZuvoPalette::emerald));
    EXPECT_EQ(palette()->state(), ZuvoPalette::emerald);
    EXPECT_EQ(stored(paletteKey), "emerald");
    EXPECT_EQ(patchesOfMe(), 0);
    // The same palette again writes nothing.
    zuvo::testing::waitFor(store->remove(paletteKey));
    // The key was removed just above, so a write by this call would bring it back. Still missing,
    // it shows that choosing the current palette stops early.
    zuvo::testing::waitFor(palette()->choose(ZuvoPalette::emerald));
    EXPECT_EQ(stored(paletteKey), std::nullopt);
}

TEST_F(SettingsControllers, SignedInChoiceIsStoredLocallyBeforeTheAccount) {
    std::optional<QString> localWhenSent;
    // The handler runs when the request arrives and notes what is stored at that moment. Finding
    // "crimson" there shows that the local write came before the request.
    service().script("PATCH", "/api/v1/me", Answer::from([&](const RecordedRequest&) {
                         localWhenSent = store->getString(paletteKey);
                         return profileWith("crimson");
                     }));
    make(true);
    zuvo::testing::waitFor(palette()->choose(ZuvoPalette::crimson));
    ASSERT_EQ(patchesOfMe(), 1);
    // Compared as parsed JSON, so spacing does not matter, but an additional field would fail the
    // test.
    EXPECT_EQ(nlohmann::json::parse(service().requestsTo("PATCH", "/api/v1/me")[0].body),
              nlohmann::json::parse(R"({"preferred_palette":"crimson"})"));
    EXPECT_EQ(localWhenSent, "crimson");
    EXPECT_EQ(stored(serverKey), "crimson");

    // A refused update leaves the remembered account palette.
    service().script("PATCH", "/api/v1/me", Answer::problem(500, "server"));
    zuvo::testing::waitFor(palette()->choose(ZuvoPalette::electric));
    // After the 500 the choice stands on this machine: electric is shown and stored, while the
    // account key keeps crimson, the last palette the account accepted.
    EXPECT_EQ(palette()->state(), ZuvoPalette::electric);
    EXPECT_EQ(stored(paletteKey), "electric");
    EXPECT_EQ(stored(serverKey), "crimson");
}

TEST_F(SettingsControllers, OverlappingChoicesGoOutInOrderAndTheLastOneShows) {
    service().script("PATCH", "/api/v1/me", Answer::from([](const RecordedRequest& r) {
                         // Echoes the palette that was sent, so each answer confirms its own
                         // choice and the account key ends up with whichever was answered last.
                         return profileWith(
                             nlohmann::json::parse(r.body)["preferred_palette"].get<std::string>());
                     }));
    make(true);
    // Neither task is awaited before the other is started, so the two choices overlap. The second
    // already shows, while the requests still have to go out as crimson, then emerald.
    auto first = palette()->choose(ZuvoPalette::crimson);
    auto second = palette()->choose(ZuvoPalette::emerald);
    EXPECT_EQ(palette()->state(), ZuvoPalette::emerald);
    zuvo::testing::waitFor(std::move(first));
    zuvo::testing::waitFor(std::move(second));
    const auto sent = service().requestsTo("PATCH", "/api/v1/me");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(nlohmann::json::parse(sent[0].body)["preferred_palette"], "crimson");
    EXPECT_EQ(nlohmann::json::parse(sent[1].body)["preferred_palette"], "emerald");
    EXPECT_EQ(stored(paletteKey), "emerald");
    EXPECT_EQ(stored(serverKey), "emerald");
}

TEST_F(SettingsControllers, AnAccountPaletteIsTakenOverOncePerSignIn) {
    make(true);
    auto controller = palette();
    int redraws = 0;
    QObject::connect(controller.get(), &PaletteController::stateChanged, [&] { ++redraws; });
    // The account's crimson is marked as already seen, so following it again does nothing. A
    // missing or empty account palette is ignored as well, and classic stays without a redraw.
    zuvo::testing::waitFor(store->setString(serverKey, "crimson"));
    zuvo::testing::waitFor(controller->followAccount(QString("crimson")));
    zuvo::testing::waitFor(controller->followAccount(std::nullopt));
    zuvo::testing::waitFor(controller->followAccount(QString()));
    EXPECT_EQ(controller->state(), ZuvoPalette::classic);
    EXPECT_EQ(redraws, 0);

    // Drops the remembered account palette, so the same "crimson" now counts as new: it is
    // applied, stored under both keys and redrawn once.
    zuvo::testing::waitFor(controller->forgetAccount());
    EXPECT_EQ(stored(serverKey), std::nullopt);
    zuvo::testing::waitFor(controller->followAccount(QString("crimson")));
    EXPECT_EQ(controller->state(), ZuvoPalette::crimson);
    EXPECT_EQ(stored(paletteKey), "crimson");
    EXPECT_EQ(stored(serverKey), "crimson");
    EXPECT_EQ(redraws, 1);

    // An unknown id is remembered as the account's but not applied, so crimson stays on screen and
    // in the local key.
    zuvo::testing::waitFor(controller->followAccount(QString("neon")));
    EXPECT_EQ(controller->state(), ZuvoPalette::crimson);
    EXPECT_EQ(stored(paletteKey), "crimson");
    EXPECT_EQ(stored(serverKey), "neon");
    // Following the account only takes its value over; it does not send one back.
    EXPECT_EQ(patchesOfMe(), 0);
}

TEST_F(SettingsControllers, PrivacyStartsFromTheLocalFlagAndLoadsTheAccount) {
    make(true);
    // No flag has been stored, so analytics start as enabled, and not synced because the account
    // has not been asked. Making the controller sends no request by itself.
    EXPECT_TRUE(privacy()->state().enabled);
    EXPECT_FALSE(privacy()->state().synced);
    EXPECT_TRUE(service().requestsTo("GET", "/api/v1/me/privacy").isEmpty());

    service().script("GET", "/api/v1/me/privacy",
                     Answer::json(200, R"({"data":{"analytics_enabled":false,
                         "opted_out_at":"2024-03-20T08:30:00Z","operational_events":[]}})"));
    zuvo::testing::waitFor(privacy()->load());
    const auto& s = privacy()->state();
    EXPECT_FALSE(s.enabled);
    EXPECT_TRUE(s.synced);
    // The timestamp of 20 March 2024 is shown in the Persian calendar, where that day is 1
    // Farvardin 1403.
    EXPECT_EQ(s.offSinceText(), QString("از ۱ فروردین ۱۴۰۳ خاموش است"));
    EXPECT_EQ(store->getBool(optedOutKey), true);

    // Not a date: off, without the line.
    service().script("GET", "/api/v1/me/privacy",
                     Answer::json(200, R"({"data":{"analytics_enabled":false,
                         "opted_out_at":"yesterday","operational_events":[]}})"));
    zuvo::testing::waitFor(privacy()->load());
    EXPECT_FALSE(privacy()->state().enabled);
    EXPECT_EQ(privacy()->state().offSinceText(), QString());

    // A failed load changes nothing.
    service().script("GET", "/api/v1/me/privacy", Answer::problem(500, "server"));
    zuvo::testing::waitFor(privacy()->load());
    // Still synced from the load before, which a failed one does not undo.
    EXPECT_TRUE(privacy()->state().synced);
}

TEST_F(SettingsControllers, PrivacyChangeWritesTheFlagFirstAndKeepsItOnFailure) {
    make(true);
    std::optional<bool> flagWhenSent;
    service().script("PATCH", "/api/v1/me/privacy", Answer::from([&](const RecordedRequest&) {
                         flagWhenSent = store->getBool(optedOutKey);
                         return Answer::problem(422, "invalid");
                     }));
    // Started but not awaited, so the checks below see the state while the request is in flight:
    // already off, saving, and with an "off since" line before the account has answered.
    auto change = privacy()->setEnabled(false);
    EXPECT_FALSE(privacy()->state().enabled);
    EXPECT_TRUE(privacy()->state().saving);
    EXPECT_FALSE(privacy()->state().offSinceText().isEmpty());
    // Ignored while the first is in flight.
    zuvo::testing::waitFor(privacy()->setEnabled(true));
    zuvo::testing::waitFor(std::move(change));
    EXPECT_EQ(flagWhenSent, true);
    EXPECT_EQ(service().requestsTo("PATCH", "/api/v1/me/privacy").size(), 1);
    // A refusal does not turn analytics back on. The choice stays off here and in the flag, and
    // synced is false because the account did not confirm it.
    EXPECT_FALSE(privacy()->state().enabled);
    EXPECT_FALSE(privacy()->state().synced);
    EXPECT_FALSE(privacy()->state().saving);
    EXPECT_EQ(store->getBool(optedOutKey), true);

    // Back on: the account's answer is shown, the flag stays as written.
    service().clearScripts();
    zuvo::testing::waitFor(privacy()->setEnabled(true));
    EXPECT_TRUE(privacy()->state().enabled);
    EXPECT_TRUE(privacy()->state().synced);
    EXPECT_EQ(store->getBool(optedOutKey), false);
}

TEST_F(SettingsControllers, LoadingTheAccountFollowsItsPaletteAndPrivacy) {
    service().script("GET", "/api/v1/me/privacy",
                     Answer::json(200, R"({"data":{"analytics_enabled":false,
                         "opted_out_at":null,"operational_events":[]}})"));
    make(true);
    // A different remembered palette, so the profile's emerald counts as new and is followed.
    zuvo::testing::waitFor(store->setString(serverKey, "crimson"));
    zuvo::testing::waitFor(container->read(loadAccountProvider)(false));
    // The shipped profile's palette is emerald.
    EXPECT_EQ(stored(serverKey), "emerald");
    EXPECT_EQ(palette()->state(), ZuvoPalette::emerald);
    // The account load starts the privacy load without waiting for it, so its result has to be
    // waited for separately.
    EXPECT_TRUE(spinUntil([&] { return privacy()->state().synced; }));
    EXPECT_FALSE(privacy()->state().enabled);

    zuvo::testing::waitFor(container->read(signOutEverywhereProvider)());
    // With the key gone, the next sign-in takes the account's palette over again, even if it is
    // the same one.
    EXPECT_EQ(stored(serverKey), std::nullopt);
}

} // namespace
