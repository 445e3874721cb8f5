/*
 * Builds the desktop app's list of provider overrides, turns it into a container and checks what
 * the providers give and which requests reach a fake service. Tests that need other bindings push
 * them onto the list first, because make() builds the container from the list as it stands.
 * Signing in is done either by setting a profile directly or by running the account load. Answers
 * arrive on the event loop, so a test spins until a condition holds and then counts requests to
 * prove that a load was shared, repeated or left out. The later tests put a router over the same
 * container and drive the real page objects, following how a write on one page reaches the shell's
 * cart.
 */
#include "desktop_fixture.h"

#include "zuvo_desktop/src/platform/reduced_motion.h"
#include "zuvo_desktop/src/providers/account_providers.h"
#include "zuvo_desktop/src/providers/composition_root.h"
#include "zuvo_desktop/src/providers/snack_area.h"
#include "zuvo_desktop/src/router/desktop_router.h"
#include "zuvo_desktop/src/router/route_entry.h"
#include "zuvo_desktop/src/session/session_controller.h"
#include "zuvo_desktop/src/shell/notifications/desktop_notifications.h"
#include "zuvo_desktop/src/shell/shell_feeds.h"
#include "zuvo_desktop/src/tray/desktop_download_activity.h"
#include "zuvo_desktop/src/tray/desktop_tray.h"
#include "zuvo_desktop/src/wake/desktop_wake_lock.h"
#include "zuvo_feature_auth/src/auth_providers.h"
#include "zuvo_feature_blog/src/blog_providers.h"
#include "zuvo_feature_cart/src/cart_controller.h"
#include "zuvo_feature_cart/src/cart_page.h"
#include "zuvo_feature_cart/src/checkout_controller.h"
#include "zuvo_feature_catalog/src/catalog_providers.h"
#include "zuvo_feature_catalog/src/course_detail_page.h"
#include "zuvo_feature_catalog/src/courses_page.h"
#include "zuvo_feature_dashboard/src/dashboard_controller.h"
#include "zuvo_feature_dashboard/src/dashboard_providers.h"
#include "zuvo_feature_learn/src/downloads_controller.h"
#include "zuvo_feature_learn/src/downloads_rows.h"
#include "zuvo_feature_learn/src/learn_providers.h"
#include "zuvo_feature_learn/src/lesson_page.h"
#include "zuvo_feature_learn/src/offline_providers.h"
#include "zuvo_feature_learn/src/quiz_providers.h"
#include "zuvo_feature_learn/src/study_providers.h"
#include "zuvo_feature_orders/src/order_providers.h"
#include "zuvo_feature_orders/src/payment_providers.h"
#include "zuvo_feature_parts/src/part_detail_page.h"
#include "zuvo_feature_parts/src/parts_page.h"
#include "zuvo_feature_parts/src/parts_providers.h"
#include "zuvo_feature_profile/src/achievements_providers.h"
#include "zuvo_feature_profile/src/certificates_controller.h"
#include "zuvo_feature_profile/src/certificates_providers.h"
#include "zuvo_feature_profile/src/edit_profile_form.h"
#include "zuvo_feature_profile/src/profile_page.h"
#include "zuvo_feature_profile/src/profile_providers.h"
#include "zuvo_feature_settings/src/appearance_providers.h"
#include "zuvo_feature_settings/src/notification_providers.h"
#include "zuvo_feature_settings/src/privacy_providers.h"
#include "zuvo_feature_support/src/contact_providers.h"
#include "zuvo_feature_support/src/support_controller.h"
#include "zuvo_feature_support/src/support_providers.h"
#include "zuvo_feature_wallet/src/wallet_page.h"
#include "zuvo_feature_wallet/src/wallet_providers.h"
#include "zuvo_ui/src/snack_queue.h"

#include "zuvo_testing/src/fixture_answer.h"
#include "zuvo_testing/support/held_answers.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QFileInfo>
#include <nlohmann/json.hpp>

using namespace zuvo::desktop;
using zuvo::feature::profile::EditProfileForm;
using zuvo::feature::profile::ProfilePage;
using zuvo::testing::InMemoryTokenStore;
namespace f = zuvo::feature;
using f::catalog::addCourseFromList;
using f::catalog::CourseDetailPage;
using f::catalog::CourseDetailTab;

namespace {

// Holds one test's override list and the container made from it. Both are members, so unless a
// test resets the container it outlives the test body and is still there while TearDown runs.
// Being declared last, it is destroyed before the list.
class CompositionRoot : public zuvo::testing::DesktopTest {
protected:
    // The base set-up has to come first, since the list is built from the fixture's folder,
    // preferences and window store.
    void SetUp() override {
        DesktopTest::SetUp();
        // A token pair is present from the start but no profile is loaded, so providers that
        // depend on the profile still behave as signed out. The contact test finds the "T" again
        // in its Authorization header.
        tokens_ = std::make_shared<InMemoryTokenStore>(QString("T"), QString("R"));
        // The same preferences object fills five parameters. That sharing is what lets a later
        // test expect one address behind several ports.
        list = zuvoDesktopOverrides(dir.filePath("support"), prefs, prefs, prefs, prefs, prefs,
                                    windowStore);
    }
    // Can be called again for a second start over the same folder and stores. Reset the container
    // first in that case: a plain assignment builds the new container while the old one is still
    // alive.
    void make() { container = makeContainer(list); }

    std::vector<zuvo::state::Override> list;
    std::unique_ptr<zuvo::state::ProviderContainer> container;
};

// Compares the addresses of the provider objects, so nothing is resolved here. Vector equality
// covers length and order: an override added, dropped, doubled or moved in the list fails until
// this table is changed at the same position. Ports with the same name in different features, such
// as the three paymentRepositoryProvider entries, are separate objects and need a row each.
TEST_F(CompositionRoot, BindsThePortsInTableOrder) {
    const std::vector<const void*> expected{
        &f::settings::appearanceStoreProvider,
        &f::settings::analyticsConsentProvider,
        &windowStoreProvider,
        &recentSearchStoreProvider,
        &searchRepositoryProvider,
        &f::settings::notificationPreferencesProvider,
        &notificationRepositoryProvider,
        &desktopToasterProvider,
        &f::settings::privacyRepositoryProvider,
        &f::support::contactRepositoryProvider,
        &f::dashboard::workshopRepositoryProvider,
        &f::profile::achievementRepositoryProvider,
        &f::auth::authRepositoryProvider,
        &f::auth::currentProfileProvider,
        &f::settings::paletteAccountProvider,
        &f::catalog::catalogRepositoryProvider,
        &f::catalog::reviewRepositoryProvider,
        &f::catalog::catalogCartProvider,
        &f::parts::partsCartProvider,
        &f::cart::cartRepositoryProvider,
        &f::cart::addressRepositoryProvider,
        &f::cart::paymentRepositoryProvider,
        &f::orders::paymentRepositoryProvider,
        &f::wallet::paymentRepositoryProvider,
        &f::blog::blogRepositoryProvider,
        &f::dashboard::bannerRepositoryProvider,
        &f::blog::blogLabelsProvider,
        &f::profile::myCoursesRepositoryProvider,
        &f::profile::certificateRepositoryProvider,
        &f::profile::certificateSinkProvider,
        &f::orders::maxPollsProvider,
        &f::learn::quizRepositoryProvider,
        &appSupportRootProvider,
        &desktopDownloadActivityProvider,
        &f::learn::offlineDownloadsProvider,
        &desktopWakeLockProvider,
        &desktopTrayProvider,
        &desktopReducedMotionProvider,
        &f::learn::watermarkMemoryProvider,
        &f::learn::studyRepositoryProvider,
        &f::learn::attachmentSinkProvider,
        &f::support::supportRepositoryProvider,
        &f::support::attachmentPickerProvider,
        &f::support::ticketLiveUpdatesProvider,
        &f::support::supportLabelsProvider,
        &f::profile::profileStatsProvider,
        &f::support::contactMessageRepositoryProvider,
        &f::wallet::statementSinkProvider,
        &f::blog::siteLinksProvider,
        &f::profile::profileUserProvider,
        &f::profile::profileLabelsProvider,
        &f::profile::signOutProvider,
        &f::cart::orderRepositoryProvider,
        &f::orders::orderRepositoryProvider,
        &f::wallet::walletRepositoryProvider,
        &f::orders::walletRepositoryProvider,
        &f::dashboard::homeRepositoryProvider,
        &f::dashboard::homeUserProvider,
        &f::catalog::cartCourseIdsProvider,
        &f::wallet::walletLabelsProvider,
        &f::orders::orderLabelsProvider,
        &f::orders::paymentBrowserProvider,
        &f::cart::gatewayMemoryProvider,
        &f::orders::gatewayMemoryProvider,
        &f::wallet::gatewayMemoryProvider,
        &f::parts::partRepositoryProvider,
        &f::catalog::metaRepositoryProvider,
        &f::learn::learnCatalogProvider,
        &f::learn::playbackRepositoryProvider,
        &f::learn::progressRepositoryProvider,
        &f::learn::playerFactoryProvider,
        &f::learn::cacheCapProvider,
        &f::learn::setCacheCapProvider,
        &snackAreaProvider,
        &shellCartCountProvider,
        &shellCourseTotalProvider,
        &shellStreakDaysProvider,
        &shellHasUnreadProvider,
        &notificationsPopoverProvider,
        &globalSearchLauncherProvider,
        &f::dashboard::siteLinksProvider,
        &f::auth::keepProfileProvider,
        &f::profile::reloadAccountProvider,
        &f::catalog::siteLinksProvider,
        &f::learn::lessonSiteLinksProvider,
    };
    std::vector<const void*> targets;
    for (const auto& o : list) {
        targets.push_back(o.target());
    }
    EXPECT_EQ(targets, expected);
}

// The dot is read before the controller is looked for, which proves that reading it while signed
// out does not create the notifications controller behind it.
TEST_F(CompositionRoot, TheBellsDotFollowsTheUnreadCountWhileSignedIn) {
    make();
    auto& c = *container;
    EXPECT_FALSE(c.read(shellHasUnreadProvider));
    EXPECT_FALSE(c.contains(desktopNotificationsProvider)); // nothing polls signed out
    // A default-constructed profile is enough to count as signed in, so no account request is
    // needed here.
    c.read(profileProvider)->setState(zuvo::domain::UserProfile{});
    // The count comes with an answer from the service, so the dot may still be off on the first
    // reads after sign-in.
    EXPECT_TRUE(spinUntil([&] { return c.read(shellHasUnreadProvider); }));
    EXPECT_EQ(c.read(desktopNotificationsProvider)->state().unreadCount, 7);
    // The loop above may read the dot many times, yet a single request goes out: reads share the
    // controller and do not fetch.
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/notifications").size(), 1);
}

// Checks identity, not type: two instances of the same repository class behind two ports would
// fail. The features have to share one object so that whatever it holds is common to them.
TEST_F(CompositionRoot, OneObjectServesEveryPortOfAnImplementation) {
    make();
    auto& c = *container;
    const auto payment = c.read(f::cart::paymentRepositoryProvider);
    EXPECT_EQ(payment, c.read(f::orders::paymentRepositoryProvider));
    EXPECT_EQ(payment, c.read(f::wallet::paymentRepositoryProvider));
    const auto cart = c.read(f::cart::cartRepositoryProvider);
    EXPECT_EQ(cart, c.read(f::catalog::catalogCartProvider));
    EXPECT_EQ(cart, c.read(f::parts::partsCartProvider));
    EXPECT_EQ(c.read(f::catalog::catalogRepositoryProvider),
              c.read(f::learn::learnCatalogProvider));

    // These ports have different interface types, and a pointer to a base part of an object may
    // differ from the object's own address. Casting to const void* with dynamic_cast gives the
    // start of the complete object, so all seven can be compared with one address.
    const void* preferences = prefs.get();
    for (const void* port : std::vector<const void*>{
             dynamic_cast<const void*>(c.read(f::settings::appearanceStoreProvider).get()),
             dynamic_cast<const void*>(c.read(f::settings::analyticsConsentProvider).get()),
             dynamic_cast<const void*>(c.read(recentSearchStoreProvider).get()),
             dynamic_cast<const void*>(c.read(f::learn::watermarkMemoryProvider).get()),
             dynamic_cast<const void*>(c.read(f::cart::gatewayMemoryProvider).get()),
             dynamic_cast<const void*>(c.read(f::orders::gatewayMemoryProvider).get()),
             dynamic_cast<const void*>(c.read(f::wallet::gatewayMemoryProvider).get())}) {
        EXPECT_EQ(port, preferences);
    }
    EXPECT_EQ(c.read(f::orders::maxPollsProvider), 200);
    // The shipped build has no live key: the ticket screens keep their periodic refresh.
    EXPECT_FALSE(c.read(f::support::ticketLiveUpdatesProvider));
}

// The first read gives an empty table at once and sets the load going, so code that uses labels
// has to cope with no groups. When the answer comes, the five label ports show the same groups.
TEST_F(CompositionRoot, LabelPortsAreEmptyUntilOneTableArrives) {
    make();
    auto& c = *container;
    EXPECT_TRUE(c.read(f::wallet::walletLabelsProvider).groups.isEmpty());
    EXPECT_TRUE(
        spinUntil([&] { return !c.read(f::wallet::walletLabelsProvider).groups.isEmpty(); }));
    const auto table = c.read(f::wallet::walletLabelsProvider);
    EXPECT_EQ(table.level(QString("beginner")), QString("مقدماتی"));
    EXPECT_EQ(c.read(f::blog::blogLabelsProvider).groups, table.groups);
    EXPECT_EQ(c.read(f::support::supportLabelsProvider).groups, table.groups);
    EXPECT_EQ(c.read(f::profile::profileLabelsProvider).groups, table.groups);
    EXPECT_EQ(c.read(f::orders::orderLabelsProvider).groups, table.groups);
    // One request for five ports: each draws on the shared table and does not fetch its own.
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/meta/enums").size(), 1);
}

// Signs in by setting a profile, waits for the dashboard's figures, then resets the account's
// providers and checks that their controllers were replaced.
TEST_F(CompositionRoot, TheStreakCountAndTheAccountResetFollowTheDashboard) {
    make();
    auto& c = *container;
    EXPECT_EQ(c.read(shellStreakDaysProvider), std::nullopt); // signed out
    c.read(profileProvider)->setState(zuvo::domain::UserProfile{});
    // The provider gives an optional, and an empty one never equals 4, so the loop keeps turning
    // until the figure is there.
    EXPECT_TRUE(spinUntil([&] { return c.read(shellStreakDaysProvider) == 4; }));
    // Read without a further wait: the learned hours have to be available as soon as the streak
    // is.
    EXPECT_EQ(c.read(f::profile::profileStatsProvider).hoursLearned, 14);
    // The controllers of the first account are kept for comparison. After the reset each of the
    // five providers must give a different object, so state held in the old ones cannot show up
    // for the next account.
    const auto home = c.read(f::dashboard::homeProvider);
    const auto achievements = c.read(f::profile::achievementsProvider);
    const auto certificates = c.read(f::profile::certificatesProvider);
    const auto wallet = c.read(f::wallet::walletProvider);
    const auto tickets = c.read(f::support::supportProvider);
    invalidateAccountScoped(c);
    EXPECT_NE(c.read(f::dashboard::homeProvider), home);
    EXPECT_NE(c.read(f::profile::achievementsProvider), achievements);
    EXPECT_NE(c.read(f::profile::certificatesProvider), certificates);
    EXPECT_NE(c.read(f::wallet::walletProvider), wallet);
    EXPECT_NE(c.read(f::support::supportProvider), tickets);
}

// make() runs but no provider is read, so any client, database, folder or request found here would
// come from putting the list together. contains() is used because read() would create the very
// thing it asks about.
TEST_F(CompositionRoot, BuildingTheListCreatesNothing) {
    make();
    EXPECT_FALSE(container->contains(apiClientProvider));
    EXPECT_FALSE(container->contains(zuvoDatabaseProvider));
    EXPECT_FALSE(container->contains(authRepositoryImplProvider));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("zuvo.sqlite")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("support")));
    EXPECT_TRUE(service().requests().isEmpty());
}

} // namespace

namespace {

TEST_F(CompositionRoot, ContactMessagesGoThroughTheSharedClient) {
    make();
    // The task is kept in a variable and then moved into waitFor, which runs it to its end and
    // gives back the receipt.
    auto submitTask = container->read(f::support::contactMessageRepositoryProvider)
                          ->submit("متن", "سارا", "09121234567", "پرسش");
    const auto receipt = zuvo::testing::waitFor(std::move(submitTask));
    ASSERT_TRUE(receipt.isOk());
    EXPECT_EQ(receipt.value().ticketNumber, QString("TK-2001"));
    const auto sent = service().requestsTo("POST", "/api/v1/contact");
    // Stops the test on any other count, because the next line indexes the first request.
    ASSERT_EQ(sent.size(), 1);
    // The bearer value is the token stored in SetUp, which shows that the message went out through
    // the client that signs requests for the session.
    EXPECT_EQ(sent[0].header("Authorization"), QByteArray("Bearer T"));
}

} // namespace

TEST_F(CompositionRoot, TheCacheCapIsStoredWhileThereIsNoDownloadServiceToKeepWithinIt) {
    // No profile is loaded, so there is no download service.
    run(windowStore->setCacheCapBytes(5368709120));
    make();
    EXPECT_FALSE(container->read(f::learn::offlineDownloadsProvider));
    EXPECT_FALSE(container->read(desktopDownloadActivityProvider));
    // The setter port is empty along with the download ports, while the stored value can still be
    // read.
    EXPECT_FALSE(container->read(f::learn::setCacheCapProvider));
    EXPECT_EQ(container->read(f::learn::cacheCapProvider), 5368709120);
}

TEST_F(CompositionRoot, OnceSignedInEveryDownloadGoesThroughTheOneActivity) {
    // The account load starts a privacy load nobody waits for: one that ends at once.
    list.push_back(f::settings::privacyRepositoryProvider.overrideWithValue(
        std::make_shared<zuvo::testing::NoPrivacy>()));
    make();
    zuvo::testing::waitFor(container->read(loadAccountProvider)(false));
    const auto activity = container->read(desktopDownloadActivityProvider);
    ASSERT_TRUE(activity);
    // The two ports hold different pointer types, so the raw addresses are compared. The download
    // port has to hand out the activity itself; a separate service beside it would let downloads
    // pass unseen by the activity.
    EXPECT_EQ(container->read(f::learn::offlineDownloadsProvider).get(), activity.get());
}

// Follows one cart through two consumers, the shell's badge and the catalogue's course marks, and
// then through a reset of the account.
TEST_F(CompositionRoot, TheCartFeedsTheBadgeAndTheCourseMarksAndStartsOverPerAccount) {
    make();
    auto& c = *container;
    EXPECT_EQ(c.read(shellCartCountProvider), 0) << "no cart yet";
    // Before the cart arrives the set of course ids is absent and not merely empty, so "not known
    // yet" differs from "no course in the cart".
    EXPECT_FALSE(c.read(f::catalog::cartCourseIdsProvider));
    EXPECT_TRUE(spinUntil([&] { return c.read(shellCartCountProvider) == 3; }));
    // The badge shows 3 while only course 42 is marked: the badge is not a count of marked
    // courses.
    EXPECT_EQ(c.read(f::catalog::cartCourseIdsProvider), std::optional(QSet<qint64>{42}));

    const auto first = c.read(f::cart::cartProvider);
    invalidateAccountScoped(c);
    // The badge drops to 0 straight after the reset and does not keep the previous account's 3
    // until the new answer comes.
    EXPECT_EQ(c.read(shellCartCountProvider), 0);
    EXPECT_NE(c.read(f::cart::cartProvider), first);
    EXPECT_TRUE(spinUntil([&] { return c.read(shellCartCountProvider) == 3; }));
    // One load before the reset and one after it. The many reads in the two loops add none.
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/cart").size(), 2);
}

TEST_F(CompositionRoot, DownloadsALessonIntoTheAccountsFolderAndKeepsItWithinTheChosenCap) {
    // The demo answer of lesson 102: the build's ten 360p segments, fetched from the service.
    QFile demo(zuvo::testing::FakeService::defaultDemoDir() +
               "/POST/api/v1/lessons/102/download.json");
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    const auto file = nlohmann::json::parse(demo.readAll().toStdString());
    // The recorded body holds placeholders for the service's address, which is only known at run
    // time. They are filled with this service's origin so that the segments are fetched from it.
    const QByteArray body = zuvo::testing::fillPlaceholders(
        QByteArray::fromStdString(file.at("body").dump()), service().origin().toString().toUtf8());
    service().script("POST", "/api/v1/lessons/102/download",
                     zuvo::testing::Answer::json(201, body));
    // The media fetches check certificates, so the fake service's own one is handed in as an
    // authority. It has to be in the list before make().
    list.push_back(mediaAuthoritiesProvider.overrideWithValue(service().certificatePem().toUtf8()));
    make();
    // The download service exists only once an owner is known, so the account is loaded before the
    // port is read.
    zuvo::testing::waitFor(container->read(loadAccountProvider)(false));

    auto downloads = container->read(f::learn::offlineDownloadsProvider);
    ASSERT_TRUE(downloads);
    auto downloadTask = downloads->download(
        {102, "نصب و راه‌اندازی آردوینو", "arduino-basics", "مبانی آردوینو"},
        [](const auto&) {});
    const auto result = run(std::move(downloadTask));
    ASSERT_TRUE(result.isOk());
    EXPECT_EQ(result.value().done, 10);
    // The path is made of the support folder, the account's id and the lesson's id. Here that is
    // account 42 and lesson 102, so two accounts never share a folder.
    const QString folder = dir.filePath("support/offline/account-42/102");
    EXPECT_TRUE(QFileInfo::exists(folder + "/index.m3u8"));
    // Segments are numbered from 0, so the last of ten is seg-9. Its size is checked because a
    // file that exists could still be empty.
    EXPECT_TRUE(QFileInfo(folder + "/seg-9.ts").size() > 0);

    // The downloads screen lists the copy; choosing 5 GiB stores the cap and selects it.
    auto screen = container->read(f::learn::downloadsCapProvider);
    // Works out the summary from the screen's current state at every call. A summary kept in a
    // variable would still show the old cap after setCap().
    const auto summary = [&] {
        const auto s = screen->state();
        return f::learn::DownloadsSummary::of(s.copies, s.cap, s.capSettable);
    };
    auto refreshTask = container->read(f::learn::downloadsProvider)->refresh();
    run(std::move(refreshTask));
    ASSERT_EQ(screen->state().copies.copies.size(), 1);
    EXPECT_TRUE(summary().capSettable);
    // selectedCap is a position among the offered caps, not a size: the cap in force at first is
    // at 2, and the 5 GiB chosen below is at 0.
    EXPECT_EQ(summary().selectedCap, 2);
    auto capTask = screen->setCap(5368709120);
    run(std::move(capTask));
    EXPECT_EQ(windowStore->cacheCapBytes(), 5368709120);
    EXPECT_EQ(summary().selectedCap, 0);
    // The lesson fits within 5 GiB, so applying the new cap removes nothing.
    EXPECT_EQ(screen->state().copies.copies.size(), 1);
}

// Started again without the service: the profile cannot load, yet the stored owner names
// the account's folder, so the copy is listed as ready and its local playlist plays, naming
// only files beside it.
TEST_F(CompositionRoot, AfterAStartWithoutTheServiceTheCopiesAreListedAndPlay) {
    QFile demo(zuvo::testing::FakeService::defaultDemoDir() +
               "/POST/api/v1/lessons/102/download.json");
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    const auto file = nlohmann::json::parse(demo.readAll().toStdString());
    service().script(
        "POST", "/api/v1/lessons/102/download",
        zuvo::testing::Answer::json(
            201, zuvo::testing::fillPlaceholders(QByteArray::fromStdString(file.at("body").dump()),
                                                 service().origin().toString().toUtf8())));
    list.push_back(mediaAuthoritiesProvider.overrideWithValue(service().certificatePem().toUtf8()));
    make();
    // The session is restored before the account load, and the second start below keeps the same
    // order.
    run(container->read(sessionControllerProvider)->restore());
    zuvo::testing::waitFor(container->read(loadAccountProvider)(false));
    auto downloadTask = container->read(f::learn::offlineDownloadsProvider)
                            ->download({102, "نصب و راه‌اندازی آردوینو",
                                        "arduino-basics", "مبانی آردوینو"},
                                       [](const auto&) {});
    ASSERT_TRUE(run(std::move(downloadTask)).isOk());
    // Ends the first run completely before the second one opens the same support folder and
    // stores. The service is stopped only after that, so the first run never sees it go away.
    container.reset();

    service().stop();
    make();
    run(container->read(sessionControllerProvider)->restore());
    zuvo::testing::waitFor(container->read(loadAccountProvider)(false));
    // Shows that the load really failed. The download service found next therefore cannot owe its
    // account to a loaded profile.
    EXPECT_FALSE(container->read(profileProvider)->state().has_value());
    auto downloads = container->read(f::learn::offlineDownloadsProvider);
    ASSERT_TRUE(downloads);
    const auto copies = run(downloads->list());
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(copies.first().status, zuvo::domain::DownloadStatus::ready);
    const auto path = run(downloads->playablePath(102));
    // path is an optional, and an empty one does not equal the expected string. The test therefore
    // stops here before *path is used.
    ASSERT_EQ(path, dir.filePath("support/offline/account-42/102/index.m3u8"));
    QFile index(*path);
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QByteArray playlist = index.readAll();
    // An absolute address in the playlist would send the player back to the service, which is
    // stopped.
    EXPECT_FALSE(playlist.contains("://")) << playlist.constData();
    // In an m3u8 playlist, lines that start with # are tags or comments and the other non-empty
    // ones name media. Each name is resolved against the playlist's own folder, so seg-9.ts
    // becomes support/offline/account-42/102/seg-9.ts. QFileInfo gives size 0 for a missing file,
    // so one check covers both missing and empty segments.
    for (const QByteArray& line : playlist.split('\n')) {
        if (!line.isEmpty() && !line.startsWith('#')) {
            EXPECT_TRUE(QFileInfo(QFileInfo(*path).dir().filePath(QString::fromUtf8(line))).size() >
                        0)
                << line.constData();
        }
    }
    // The account load's requests to the stopped service end their retries before the
    // container goes.
    spin(1500);
}

namespace {

using Recorder = zuvo::testing::TelemetryRecorder;

// Hands the Ref that a provider's builder receives out to the test, which needs one to call
// addCourseFromList the way a page does.
const zuvo::state::Provider<std::optional<zuvo::state::Ref>> keptRefProvider{
    "keptRefProvider", [](zuvo::state::Ref& ref) { return std::optional(ref); }};

// Adds the same course twice, first with the page open and then with it closed before the answer.
// The write and the cart's reload happen both times; the event and the message only the first
// time.
TEST_F(CompositionRoot, AddingFromTheCatalogueRecordsAndSaysSoWhileShownAndTheCartHearsIt) {
    zuvo::ui::SnackQueue queue(std::make_unique<zuvo::ui::TimerSnackClock>());
    list.push_back(zuvo::ui::snackQueueProvider.overrideWithValue(&queue));
    make();
    // The recorder is installed before the cart is first read, so that the first cart.viewed is
    // caught. This local hub hides the fixture's member of the same name.
    auto recorder = std::make_shared<Recorder>();
    auto hub = std::make_shared<zuvo::core::TelemetryHub>();
    hub->setSink(recorder);
    zuvo::core::Telemetry::install(hub);
    const auto ref = *container->read(keptRefProvider);
    container->read(f::cart::cartProvider);
    ASSERT_TRUE(spinUntil([&] { return recorder->names().contains("cart.viewed"); }));
    // Forgets the first load's events, so that the exact lists checked below hold only what the
    // add causes.
    recorder->events.clear();

    auto page = std::make_unique<QObject>();
    zuvo::testing::waitFor(addCourseFromList(ref, QPointer<QObject>(page.get()), 42));
    ASSERT_EQ(recorder->names(), (QStringList{"cart.item.added"}));
    // The props are compared as text, so the order of the keys counts as well as their values.
    EXPECT_EQ(recorder->events[0].props.dump(),
              R"({"type":"course","id":42,"qty":1,"source":"list"})");
    EXPECT_EQ(service().requestsTo("POST", "/api/v1/cart/items").size(), 1);
    EXPECT_EQ(queue.text(), QString("به سبد اضافه شد"));
    // The cart heard the write and loads again.
    ASSERT_TRUE(spinUntil([&] { return recorder->names().contains("cart.viewed"); }));
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/cart").size(), 2) << "one reload";

    queue.clear();
    recorder->events.clear();
    auto gone = std::make_unique<QObject>();
    // The task starts while the page is alive. The QPointer turns null when the page is deleted,
    // which is how the code can tell after the answer that nobody is left to inform.
    auto adding = addCourseFromList(ref, QPointer<QObject>(gone.get()), 42);
    gone.reset(); // the page closes before the answer
    zuvo::testing::waitFor(std::move(adding));
    EXPECT_FALSE(queue.showing());
    // The page records and says nothing; the cart still follows the accepted write.
    ASSERT_TRUE(spinUntil([&] { return recorder->names().contains("cart.viewed"); }));
    // An exact list: cart.item.added is missing although the service accepted the write.
    EXPECT_EQ(recorder->names(), (QStringList{"cart.viewed"}));
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/cart").size(), 3);
    // install() sets the hub for the whole process, so it is taken out again before another test
    // runs.
    zuvo::core::Telemetry::install(nullptr);
}

} // namespace

// Drives the router through repeats, a push, a pop and an unknown page, then reads the recorded
// views back from the event buffer.
TEST_F(CompositionRoot, EachPageTheRouterShowsIsRecordedInTheTelemetryBufferOnce) {
    make();
    hub->setSink(container->read(telemetrySinkProvider));
    auto router = std::dynamic_pointer_cast<DesktopRouter>(container->read(routerProvider));
    ASSERT_TRUE(router);
    // The start page's pattern is taken from the router, so the expected list below does not
    // depend on which page that is.
    const QString first = router->top()->pattern();
    router->go("/courses");
    router->go("/courses?category=3"); // the same page: nothing new
    router->push("/courses/arduino-basics");
    router->pop();
    router->go("/no-such-page"); // the error page has no name
    router->go("/courses");      // the last one reported
    auto dueTask = container->read(eventBufferProvider)->due();
    const auto rows = run(std::move(dueTask));
    QStringList shown;
    for (const auto& row : rows) {
        if (row.name == "screen.viewed") {
            const auto props = nlohmann::json::parse(row.properties.toStdString());
            // Turns each row into "route < referrer". Routes are recorded as patterns, so the
            // course appears as /courses/:slug without its slug. The first view has a null
            // referrer, written here as "none".
            shown << QString::fromStdString(props["route"].get<std::string>() + " < " +
                                            (props["referrer_route"].is_null()
                                                 ? std::string("none")
                                                 : props["referrer_route"].get<std::string>()));
            EXPECT_TRUE(row.isOptOutable) << "a product event";
        }
    }
    // Six moves give three rows after the start page's own: the first /courses, the course, and
    // /courses again through pop(). The changed query, the unknown page and the final go() to the
    // route last reported add none.
    EXPECT_EQ(shown, (QStringList{first + " < none", "/courses < " + first,
                                  "/courses/:slug < /courses", "/courses < /courses/:slug"}));
    hub->reset();
}

// A signed-in router over the composed container, at `location`.
class RoutedPages : public CompositionRoot {
protected:
    // Uses a session of its own, marked signed in with a completed profile, and no account is
    // loaded. The router needs a Ref, so it is built inside a provider read from the container. It
    // starts on /dashboard and goes to the wanted location only after the shell's cart has loaded,
    // so a test begins with exactly one cart load counted.
    void open(const QString& location) {
        make();
        session = std::make_shared<SessionController>(std::make_shared<InMemoryTokenStore>());
        session->signedIn();
        session->profileCompleted(true);
        const zuvo::state::Provider<std::shared_ptr<DesktopRouter>> probe{
            "probe", [this](zuvo::state::Ref& ref) {
                auto r = std::make_shared<DesktopRouter>(QString("/dashboard"), session, ref);
                r->setContainer(container.get());
                return r;
            }};
        router = container->read(probe);
        // The shell shows the cart's count from the start.
        container->read(f::cart::cartProvider);
        ASSERT_TRUE(spinUntil([&] { return cartLoads() == 1; }));
        router->go(location);
    }
    void TearDown() override {
        spin(100); // the last reload's answers
        CompositionRoot::TearDown();
    }
    // Gives null when the top page's object is of another type. The pointer belongs to the page on
    // top at the time of the call, so fetch it again after moving to another page.
    template <class T> T* actions() { return qobject_cast<T*>(router->top()->actions()); }
    // Loads of the shell's cart: each ends with its quote (the parts grid's count read has none).
    qsizetype cartLoads() { return service().requestsTo("POST", "/api/v1/cart/quote").size(); }

    std::shared_ptr<SessionController> session;
    std::shared_ptr<DesktopRouter> router;
};

// Selecting a tab changes the location's query, and the page takes its tab from there. The path
// stays the same, so the router keeps the page object and the pointer remains good throughout.
TEST_F(RoutedPages, TheCourseTabsFollowTheLocationAndTheReviewListLivesOnlyInItsTab) {
    open("/courses/arduino-basics");
    auto* course = actions<CourseDetailPage>();
    ASSERT_NE(course, nullptr);
    auto* page = course;
    int tabChanges = 0;
    QObject::connect(course, &CourseDetailPage::tabChanged, [&] { ++tabChanges; });
    EXPECT_EQ(course->tab(), CourseDetailTab::chapters);

    course->selectTab(CourseDetailTab::reviews);
    EXPECT_EQ(router->location(), "/courses/arduino-basics?tab=reviews");
    EXPECT_EQ(actions<CourseDetailPage>(), course) << "the same page";
    EXPECT_EQ(course->tab(), CourseDetailTab::reviews);
    // One change gives one signal, even though the tab passes through the location on its way back
    // to the page.
    EXPECT_EQ(tabChanges, 1);
    ASSERT_NE(page->reviewList(), nullptr);
    // The reviews provider is looked up by the course's slug, so the same argument is needed to
    // find the list here and to see it gone below.
    EXPECT_TRUE(container->contains(f::catalog::courseReviewsProvider("arduino-basics")));

    course->selectTab(CourseDetailTab::about);
    EXPECT_EQ(course->tab(), CourseDetailTab::about);
    EXPECT_EQ(page->reviewList(), nullptr);
    spin(20); // the unwatched list is let go on the event loop
    EXPECT_FALSE(container->contains(f::catalog::courseReviewsProvider("arduino-basics")));
    EXPECT_FALSE(router->canPop()) << "tabs replace the location";
}

// Counts the course's own requests to show that coming back from the cart loads it again, while
// opening it a second time over itself does not.
TEST_F(RoutedPages, TheCoursePageLoadsAgainOnReturnFromTheCartAndItsWritesReloadTheBadge) {
    open("/courses/arduino-basics");
    auto* course = actions<CourseDetailPage>();
    ASSERT_NE(course, nullptr);
    const auto courseLoads = [&] {
        return service().requestsTo("GET", "/api/v1/courses/arduino-basics").size();
    };
    ASSERT_TRUE(spinUntil([&] { return courseLoads() == 1; }));
    course->openCart();
    EXPECT_EQ(router->location(), "/cart");
    // No condition can signal that a request did not happen, so the loop simply runs for a fixed
    // time before the count is checked.
    spin(50);
    EXPECT_EQ(courseLoads(), 1) << "nothing while the cart is shown";
    router->pop();
    EXPECT_TRUE(spinUntil([&] { return courseLoads() == 2; }));
    router->push("/courses/arduino-basics?tab=about");
    spin(50);
    EXPECT_EQ(courseLoads(), 2) << "only a return from the cart";

    router->go("/courses/arduino-basics");
    // go() may have put up a new page object, so the old pointer is not used again.
    course = actions<CourseDetailPage>();
    // Counted right before the write, so the check does not depend on how many carts the earlier
    // steps loaded.
    const auto before = cartLoads();
    course->addToCart();
    EXPECT_TRUE(spinUntil([&] { return cartLoads() == before + 1; }));
    EXPECT_EQ(service().requestsTo("POST", "/api/v1/cart/items").size(), 1);
}

TEST_F(RoutedPages, TheCartPageLoadsTheCartOnEntryAndAnnouncesAFailedRemovalOnce) {
    zuvo::ui::SnackQueue queue(std::make_unique<zuvo::ui::TimerSnackClock>());
    list.push_back(zuvo::ui::snackQueueProvider.overrideWithValue(&queue));
    open("/cart");
    // The first load belongs to open() and the second to the page's entry.
    EXPECT_TRUE(spinUntil([&] { return cartLoads() == 2; })) << "once the page is in";
    auto* cart = actions<f::cart::CartPage>()->cart();
    ASSERT_NE(cart, nullptr);
    ASSERT_EQ(cart->state().lines().size(), 3);

    service().script("DELETE", "/api/v1/cart/items/501",
                     zuvo::testing::Answer::problem(404, "not_found", "پیدا نشد"));
    cart->requestRemove(501);
    ASSERT_TRUE(spinUntil([&] { return queue.showing(); }));
    EXPECT_FALSE(cart->state().actionFailure) << "shown, then forgotten";
    EXPECT_EQ(queue.waiting(), 0);
    // A refused removal leaves the cart with its three lines.
    EXPECT_EQ(cart->state().lines().size(), 3);
    // The queue is a local and ends with the test body, while the router and the container are
    // members that would live on into TearDown. The container was given the queue's address, so
    // both are released here.
    router.reset(); // before the queue goes
    container.reset();
}

// Adds a part in two places, each time waiting for its data before the add and then for one more
// load of the shell's cart.
TEST_F(RoutedPages, APartAddedFromItsPageOrTheGridReloadsTheShellsCart) {
    open("/parts/UNO-R3");
    auto* part = actions<f::parts::PartDetailPage>();
    ASSERT_NE(part, nullptr);
    ASSERT_TRUE(spinUntil([&] { return part->hasPart(); }));
    auto before = cartLoads();
    part->addToCart();
    EXPECT_TRUE(spinUntil([&] { return cartLoads() == before + 1; }));

    router->go("/parts");
    auto* grid = actions<f::parts::PartsPage>();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(spinUntil([&] { return grid->total() > 0; }));
    // Taken again, because the add from the part's page has already caused a reload.
    before = cartLoads();
    grid->addToCart(7);
    // The count of 2 includes the add made from the part's page.
    EXPECT_TRUE(
        spinUntil([&] { return service().requestsTo("POST", "/api/v1/cart/items").size() == 2; }));
    EXPECT_TRUE(spinUntil([&] { return cartLoads() == before + 1; }));
}

namespace {

// Submits the form twice, once untouched and once with a new name. Each submit ends in an account
// load, but only the second sends a PATCH.
TEST_F(CompositionRoot, TheProfileDialogSendsOnlyWhatChangedAndThenLoadsTheAccount) {
    make();
    auto session = std::make_shared<SessionController>(std::make_shared<InMemoryTokenStore>());
    session->signedIn();
    session->profileCompleted(true);
    const zuvo::state::Provider<std::shared_ptr<DesktopRouter>> probe{
        "probe", [&](zuvo::state::Ref& ref) {
            return std::make_shared<DesktopRouter>(QString("/profile"), session, ref);
        }};
    auto router = container->read(probe);
    auto* actions = qobject_cast<ProfilePage*>(router->top()->actions());
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->editProfile(), nullptr); // no profile yet: nothing to edit
    zuvo::testing::waitFor(container->read(loadAccountProvider)(false));
    // Counts account loads by their GET of /api/v1/me. The privacy request has a path of its own
    // and is not included.
    const auto loads = [&] { return service().requestsTo("GET", "/api/v1/me").size(); };

    // Nothing changed: saved at once, nothing sent, the account loaded again.
    auto* form = qobject_cast<EditProfileForm*>(actions->editProfile());
    ASSERT_NE(form, nullptr);
    const auto before = loads();
    form->submit();
    EXPECT_TRUE(spinUntil([&] { return loads() == before + 1; }));
    EXPECT_TRUE(service().requestsTo("PATCH", "/api/v1/me").isEmpty());
    form->close();

    // The closed form is done with, so a second one is asked for. It starts from the account as
    // loaded now.
    form = qobject_cast<EditProfileForm*>(actions->editProfile());
    form->setName(QString::fromUtf8("سارا رضایی"));
    form->submit();
    // One load for each submit since the count was taken.
    EXPECT_TRUE(spinUntil([&] { return loads() == before + 2; }));
    const auto sent = service().requestsTo("PATCH", "/api/v1/me");
    ASSERT_EQ(sent.size(), 1);
    const auto body = nlohmann::json::parse(sent[0].body.toStdString());
    // The body holds the name alone. Fields the user did not touch are left out and so cannot
    // overwrite what the service has.
    EXPECT_EQ(body.size(), 1u);
    EXPECT_EQ(body["name"], "سارا رضایی");
    // Each load reads the privacy settings and stores them: let the last one finish.
    EXPECT_TRUE(spinUntil(
        [&] { return service().requestsTo("GET", "/api/v1/me/privacy").size() == loads(); }));
    // The count above rises when a request arrives, which is before its answer has been handled.
    // This gives the last answer time to be read and stored.
    spin(100);
}

// The profile page's lists hold what the account loads, each a sound model on the way.
TEST_F(CompositionRoot, TheProfilePagesListsFillFromTheAccount) {
    make();
    auto session = std::make_shared<SessionController>(std::make_shared<InMemoryTokenStore>());
    session->signedIn();
    session->profileCompleted(true);
    const zuvo::state::Provider<std::shared_ptr<DesktopRouter>> probe{
        "probe", [&](zuvo::state::Ref& ref) {
            return std::make_shared<DesktopRouter>(QString("/profile"), session, ref);
        }};
    auto router = container->read(probe);
    auto* page = qobject_cast<ProfilePage*>(router->top()->actions());
    ASSERT_NE(page, nullptr);
    // Fatal mode aborts at the first inconsistent model signal. The testers are attached while the
    // lists are still empty, so that they watch the rows being inserted and not just the final
    // content.
    const auto fatal = QAbstractItemModelTester::FailureReportingMode::Fatal;
    QAbstractItemModelTester courses(page->courses(), fatal);
    QAbstractItemModelTester account(page->account(), fatal);
    QAbstractItemModelTester badges(page->badges(), fatal);
    QAbstractItemModelTester channels(page->channelRows(), fatal);
    EXPECT_FALSE(page->hero().signedIn);
    EXPECT_EQ(page->account()->count(), 0);
    zuvo::testing::waitFor(container->read(loadAccountProvider)(false));
    // The lists fill from answers that may come in any order, so the conditions are waited for
    // together.
    EXPECT_TRUE(spinUntil([&] {
        return page->hero().signedIn && page->account()->count() >= 3 &&
               page->courses()->count() > 0 && page->badges()->count() > 0 &&
               page->channelRows()->count() > 0;
    }));
    // Once the courses are in, the page must no longer say that it is loading them.
    EXPECT_FALSE(page->hero().coursesLoading);
    spin(100);
}

} // namespace
