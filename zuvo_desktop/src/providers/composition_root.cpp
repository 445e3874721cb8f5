/*
 * Builds the list of overrides that joins the feature modules to the services of the desktop
 * build. The features know just their own ports; here each listed port is given a ready object,
 * tied to an implementation provider, or computed from another feature's state. Factories run
 * later, inside the container, and reach what they need through the Ref: watch ties the result to
 * its source, read takes the value once. Several ports share one object or one controller, so the
 * cart, the profile and the home summary look the same from each feature that shows them. Closures
 * that outlive their factory copy the Ref or hold weak pointers.
 */
#include "zuvo_desktop/src/providers/composition_root.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_desktop/src/app/zuvo_config.h"
#include "zuvo_desktop/src/live/live_providers.h"
#include "zuvo_desktop/src/platform/attachment_picking.h"
#include "zuvo_desktop/src/platform/desktop_downloads_sink.h"
#include "zuvo_desktop/src/platform/qt_platform_tray.h"
#include "zuvo_desktop/src/platform/reduced_motion.h"
#include "zuvo_desktop/src/platform/screen_saver_inhibitor.h"
#include "zuvo_desktop/src/platform/system_toaster.h"
#include "zuvo_desktop/src/player/player_providers.h"
#include "zuvo_desktop/src/providers/account_providers.h"
#include "zuvo_desktop/src/providers/core_providers.h"
#include "zuvo_desktop/src/providers/repository_providers.h"
#include "zuvo_desktop/src/providers/snack_area.h"
#include "zuvo_desktop/src/shell/desktop_overlays.h"
#include "zuvo_desktop/src/shell/notifications/desktop_notifications.h"
#include "zuvo_desktop/src/shell/shell_feeds.h"
#include "zuvo_desktop/src/tray/desktop_download_activity.h"
#include "zuvo_desktop/src/tray/desktop_tray.h"
#include "zuvo_desktop/src/wake/desktop_wake_lock.h"
#include "zuvo_feature_auth/src/auth_providers.h"
#include "zuvo_feature_blog/src/blog_providers.h"
#include "zuvo_feature_cart/src/cart_controller.h"
#include "zuvo_feature_cart/src/checkout_controller.h"
#include "zuvo_feature_catalog/src/catalog_providers.h"
#include "zuvo_feature_catalog/src/courses_controller.h"
#include "zuvo_feature_dashboard/src/dashboard_controller.h"
#include "zuvo_feature_dashboard/src/dashboard_providers.h"
#include "zuvo_feature_learn/src/downloads_providers.h"
#include "zuvo_feature_learn/src/learn_providers.h"
#include "zuvo_feature_learn/src/lesson_page.h"
#include "zuvo_feature_learn/src/offline_providers.h"
#include "zuvo_feature_learn/src/quiz_providers.h"
#include "zuvo_feature_learn/src/study_providers.h"
#include "zuvo_feature_orders/src/order_providers.h"
#include "zuvo_feature_orders/src/payment_providers.h"
#include "zuvo_feature_parts/src/parts_providers.h"
#include "zuvo_feature_profile/src/achievements_providers.h"
#include "zuvo_feature_profile/src/certificates_providers.h"
#include "zuvo_feature_profile/src/profile_providers.h"
#include "zuvo_feature_settings/src/appearance_providers.h"
#include "zuvo_feature_settings/src/contact_providers.h"
#include "zuvo_feature_settings/src/notification_providers.h"
#include "zuvo_feature_settings/src/privacy_providers.h"
#include "zuvo_feature_support/src/support_providers.h"
#include "zuvo_feature_wallet/src/wallet_page.h"
#include "zuvo_feature_wallet/src/wallet_providers.h"
#include "zuvo_tokens/src/theme.h"
#include "zuvo_ui/src/snack_queue.h"

namespace zuvo::desktop {

using state::Override;
using state::Provider;
using state::Ref;

namespace {

namespace auth = feature::auth;
namespace blog = feature::blog;
namespace cart = feature::cart;
namespace catalog = feature::catalog;
namespace dashboard = feature::dashboard;
namespace learn = feature::learn;
namespace orders = feature::orders;
namespace parts = feature::parts;
namespace profile = feature::profile;
namespace settings = feature::settings;
namespace support = feature::support;
namespace wallet = feature::wallet;

// The port yields what `impl` yields; one object serves every port bound to it.
template <class T> Override bind(const Provider<T>& port, const Provider<T>& impl) {
    // The lambda keeps impl by reference, so bind needs a provider that outlives the override,
    // such as a namespace-scope constant; a temporary would dangle by the time the port is read.
    // Because it forwards to impl instead of building anything, the three cart ports bound to
    // cartRepositoryImplProvider end up with the same repository object.
    return port.overrideWith([&impl](Ref& ref) { return ref.watch(impl); });
}

// The loaded profile.
template <class T> Override profileOf(const Provider<T>& port) {
    // The state is empty until an account has been loaded, so T must be able to hold "no profile".
    // Watching makes the port follow sign-in, sign-out and edits of the profile.
    return port.overrideWith([](Ref& ref) -> T { return ref.watch(profileProvider)->state(); });
}

// The service's labels, or an empty table while they load; one request for all five ports.
Override labelsOf(const Provider<domain::EnumLabels>& port) {
    return port.overrideWith([](Ref& ref) {
        // The empty table lets a page be built before the labels arrive. The watch then recomputes
        // the port when they do, so nobody has to await the request.
        return ref.watch(catalog::enumLabelsProvider)->value().valueOr(domain::EnumLabels{});
    });
}

// A plain message is a failure text of the queue: shown 4 s.
class QueueSnackArea final : public SnackArea {
public:
    // The queue is not owned: it belongs to its provider and must outlive this area.
    explicit QueueSnackArea(ui::SnackQueue* queue) : queue_(queue) {}
    void clear() override { queue_->clear(); }
    void show(const QString& text) override { queue_->announce(text, QString()); }

private:
    ui::SnackQueue* queue_;
};

// Stores the cap, shows it, then keeps the copies within it.
QCoro::Task<> storeCacheCap(std::shared_ptr<DesktopWindowStore> store, Ref ref,
                            std::shared_ptr<data::OfflineDownloads> downloads, qint64 bytes) {
    // The coroutine takes its parameters by value, so its frame owns the store, the ref and the
    // downloads across both suspensions; references could dangle once the caller returns. The cap
    // is written first because cacheCapProvider reads it back from this store. If the write
    // throws, neither of the later steps runs.
    auto save = store->setCacheCapBytes(bytes);
    co_await std::move(save);
    try {
        // Drops the cached cap, so the next read asks the store again and shows the new amount. An
        // exception here is swallowed because the cap is already stored and the copies must still
        // be trimmed below.
        ref.invalidate(learn::cacheCapProvider);
    } catch (...) { // the account changed meanwhile; the next read sees the stored value
    }
    // Runs last because it is given no amount: the new cap has to be in the store before the
    // copies are measured against it.
    auto enforce = downloads->enforceCacheCap();
    co_await std::move(enforce);
}

} // namespace

Override snackAreaOnQueue() {
    return snackAreaProvider.overrideWith([](Ref& ref) -> std::shared_ptr<SnackArea> {
        // The queue is watched, not read, so that a replaced queue leads to a new area instead of
        // one that still points at the old queue.
        return std::make_shared<QueueSnackArea>(ref.watch(ui::snackQueueProvider));
    });
}

// The stores come in as parameters because they exist before the container does; they are bound as
// ready values. The result is put together from three pieces, the first literal, the poll
// overrides of the orders feature and the second literal, in that order. The trailing numbers are
// labels, not indexes: some bindings carry none, so don't count by them.
std::vector<Override> zuvoDesktopOverrides(QString appSupportFolder,
                                           std::shared_ptr<data::AppearanceStore> appearance,
                                           std::shared_ptr<data::AnalyticsConsent> consent,
                                           std::shared_ptr<data::GatewayMemory> gateway,
                                           std::shared_ptr<data::RecentSearchStore> recentSearches,
                                           std::shared_ptr<data::WatermarkMemory> watermark,
                                           std::shared_ptr<DesktopWindowStore> windowStore) {
    // One sink serves three ports: certificates, lesson attachments and wallet statements. It is
    // typed as the base AttachmentSink, the form in which it is handed to all three.
    const std::shared_ptr<data::AttachmentSink> downloadsSink =
        std::make_shared<DesktopDownloadsSink>();
    // Three forms appear below. overrideWithValue hands over an object that already exists, bind
    // forwards to an implementation provider, and overrideWith runs a factory when the port is
    // read. Use the last one when the value depends on other providers or should not be made
    // before it is needed.
    std::vector<Override> list{
        settings::appearanceStoreProvider.overrideWithValue(appearance), // 1
        settings::analyticsConsentProvider.overrideWithValue(consent),   // 2
        windowStoreProvider.overrideWithValue(windowStore),              // 3
        recentSearchStoreProvider.overrideWithValue(recentSearches),     // 4
        bind(searchRepositoryProvider, searchRepositoryImplProvider),    // 5
        bind(settings::notificationPreferencesProvider, notificationPreferencesImplProvider),
        bind(notificationRepositoryProvider, notificationRepositoryImplProvider), // 7
        desktopToasterProvider.overrideWith([](Ref&) -> std::shared_ptr<DesktopToaster> {
            return std::make_shared<SystemToaster>(); // 8
        }),
        bind(settings::privacyRepositoryProvider, privacyRepositoryImplProvider),        // 9
        bind(settings::contactRepositoryProvider, contactRepositoryImplProvider),        // 10
        bind(dashboard::workshopRepositoryProvider, workshopRepositoryImplProvider),     // 11
        bind(profile::achievementRepositoryProvider, achievementRepositoryImplProvider), // 12
        bind(auth::authRepositoryProvider, authRepositoryImplProvider),                  // 13
        profileOf(auth::currentProfileProvider),                                         // 14
        settings::paletteAccountProvider.overrideWith(                                   // 15
            [](Ref& ref) -> std::shared_ptr<data::AuthRepository> {
                // While nobody is signed in the palette gets no account repository, so it has
                // nowhere to send a change. Watching the profile turns the null into the
                // repository on sign-in and back again on sign-out.
                if (!ref.watch(profileProvider)->state()) {
                    return nullptr;
                }
                return ref.watch(authRepositoryImplProvider);
            }),
        bind(catalog::catalogRepositoryProvider, catalogRepositoryImplProvider),         // 16
        bind(catalog::reviewRepositoryProvider, reviewRepositoryImplProvider),           // 17
        bind(catalog::catalogCartProvider, cartRepositoryImplProvider),                  // 18
        bind(parts::partsCartProvider, cartRepositoryImplProvider),                      // 19
        bind(cart::cartRepositoryProvider, cartRepositoryImplProvider),                  // 20
        bind(cart::addressRepositoryProvider, addressRepositoryImplProvider),            // 21
        bind(cart::paymentRepositoryProvider, paymentRepositoryImplProvider),            // 22
        bind(orders::paymentRepositoryProvider, paymentRepositoryImplProvider),          // 23
        bind(wallet::paymentRepositoryProvider, paymentRepositoryImplProvider),          // 24
        bind(blog::blogRepositoryProvider, blogRepositoryImplProvider),                  // 25
        bind(dashboard::bannerRepositoryProvider, bannerRepositoryImplProvider),         // 26
        labelsOf(blog::blogLabelsProvider),                                              // 27
        bind(profile::myCoursesRepositoryProvider, myCoursesRepositoryImplProvider),     // 28
        bind(profile::certificateRepositoryProvider, certificateRepositoryImplProvider), // 29
        profile::certificateSinkProvider.overrideWithValue(downloadsSink),               // 30
    };
    // The orders feature supplies these overrides itself. They are moved in one by one, since
    // their number is decided there.
    for (auto& o : orders::desktopPollOverrides()) { // 31
        list.push_back(std::move(o));
    }
    std::vector<Override> rest{
        bind(learn::quizRepositoryProvider, quizRepositoryImplProvider),           // 32
        appSupportRootProvider.overrideWithValue(std::optional(appSupportFolder)), // 33
        desktopDownloadActivityProvider.overrideWith(                              // 34
            [](Ref& ref) -> std::shared_ptr<DesktopDownloadActivity> {
                auto service = ref.watch(offlineDownloadsImplProvider);
                // A missing service travels on as null: this port yields null,
                // offlineDownloadsProvider passes it on, and setCacheCapProvider then answers with
                // nullopt. Code that reads any of these ports has to check before use.
                if (!service) {
                    return nullptr;
                }
                // The activity takes over this reference to the service and shares the wake lock
                // with the players, because both watch desktopWakeLockProvider.
                auto activity = std::make_shared<DesktopDownloadActivity>(
                    std::move(service), ref.watch(desktopWakeLockProvider));
                // The callback holds its own shared pointer, so the activity is still alive when
                // dispose is called, whatever has been released before.
                ref.onDispose([activity] { activity->dispose(); });
                return activity;
            }),
        learn::offlineDownloadsProvider.overrideWith( // 35
            [](Ref& ref) -> std::shared_ptr<data::OfflineDownloads> {
                // The lesson feature gets the activity that wraps the service, not the bare
                // service. Downloads started from a lesson therefore pass through the same object
                // that desktopDownloadActivityProvider gives to the rest of the shell.
                return ref.watch(desktopDownloadActivityProvider);
            }),
        desktopWakeLockProvider.overrideWith([](Ref&) { // 36
            // One lock for the whole container. If the player and the downloads each created their
            // own, neither would know that the other still needs the machine awake.
            return DesktopWakeLock::create(platformKeepAwake);
        }),
        desktopTrayProvider.overrideWith([](Ref& ref) -> std::shared_ptr<DesktopTray> { // 37
            // The theme is read, not watched: the primary colour is taken once, when the tray is
            // made. A watch would build a second tray object at each change of theme.
            return std::make_shared<SystemTray>(std::make_shared<QtPlatformTray>(),
                                                ref.read(tokens::themeProvider)->colors().primary);
        }),
        desktopReducedMotionProvider.overrideWith( // 38
            [](Ref&) -> std::shared_ptr<ReducedMotionSource> {
                return std::make_shared<PortalReducedMotion>();
            }),
        learn::watermarkMemoryProvider.overrideWithValue(watermark),             // 39
        bind(learn::studyRepositoryProvider, studyRepositoryImplProvider),       // 40
        learn::attachmentSinkProvider.overrideWithValue(downloadsSink),          // 41
        bind(support::supportRepositoryProvider, supportRepositoryImplProvider), // 42
        support::attachmentPickerProvider.overrideWithValue(                     // 43
            support::AttachmentPicker([] { return pickAttachments(); })),
        bind(support::ticketLiveUpdatesProvider, desktopTicketLiveUpdatesProvider), // 44
        labelsOf(support::supportLabelsProvider),                                   // 45
        profile::profileStatsProvider.overrideWith([](Ref& ref) {                   // 46
            // The profile page takes its figures from the dashboard's home state instead of asking
            // for them itself. The streak count of the shell comes from the same summary, so the
            // two cannot disagree.
            return ref.watch(dashboard::homeProvider)->state().summary.stats;
        }),
        bind(support::contactMessageRepositoryProvider, contactMessageRepositoryImplProvider),
        wallet::statementSinkProvider.overrideWithValue(downloadsSink),
        blog::siteLinksProvider.overrideWithValue(BuildSettings::siteLinks()),
        profileOf(profile::profileUserProvider),             // 47
        labelsOf(profile::profileLabelsProvider),            // 48
        profile::signOutProvider.overrideWith([](Ref& ref) { // 49
            // The action is called long after this factory has returned, so it captures a copy of
            // the Ref. Capturing by reference would leave it with a dangling parameter.
            return profile::SignOut([ref] { return signOutEverywhere(ref); });
        }),
        bind(cart::orderRepositoryProvider, orderRepositoryImplProvider),     // 50
        bind(orders::orderRepositoryProvider, orderRepositoryImplProvider),   // 51
        bind(wallet::walletRepositoryProvider, walletRepositoryImplProvider), // 52
        bind(orders::walletRepositoryProvider, walletRepositoryImplProvider),
        bind(dashboard::homeRepositoryProvider, homeRepositoryImplProvider), // 53
        profileOf(dashboard::homeUserProvider),                              // 54
        catalog::cartCourseIdsProvider.overrideWith([](Ref& ref) {           // 55
            // The catalog learns which courses are in the cart without depending on the cart
            // feature. The set follows the cart controller, so adding or removing a course updates
            // the catalog too.
            return ref.watch(cart::cartProvider)->state().courseIds();
        }),
        labelsOf(wallet::walletLabelsProvider),           // 56
        labelsOf(orders::orderLabelsProvider),            // 57
        orders::paymentBrowserProvider.overrideWithValue( // 58
            std::shared_ptr<orders::PaymentBrowser>(std::make_shared<SystemPaymentBrowser>())),
        cart::gatewayMemoryProvider.overrideWithValue(gateway),                  // 59
        orders::gatewayMemoryProvider.overrideWithValue(gateway),                // 60
        wallet::gatewayMemoryProvider.overrideWithValue(gateway),                // 61
        bind(parts::partRepositoryProvider, partRepositoryImplProvider),         // 62
        bind(catalog::metaRepositoryProvider, metaRepositoryImplProvider),       // 63
        bind(learn::learnCatalogProvider, catalogRepositoryImplProvider),        // 64
        bind(learn::playbackRepositoryProvider, playbackRepositoryImplProvider), // 65
        bind(learn::progressRepositoryProvider, progressRepositoryImplProvider), // 66
        learn::playerFactoryProvider.overrideWith(
            [](state::Ref& ref) -> learn::PlayerFactory { // 67
                // The engine settings are read once, when the factory is made; a later change does
                // not replace a factory already handed out.
                auto make = mpvPlayerFactory(ref.read(mediaEngineConfigProvider));
                auto lock = ref.watch(desktopWakeLockProvider);
                return [make, lock]() -> std::shared_ptr<player::ZuvoPlayer> {
                    // Each call makes a new player and wraps it together with the shared lock. The
                    // closure owns copies of make and lock, so it stays usable after the
                    // provider's own factory has returned.
                    return std::make_shared<AwakeWhilePlaying>(make(), lock);
                };
            }),
        learn::cacheCapProvider.overrideWith( // 68
            [](Ref& ref) { return ref.watch(windowStoreProvider)->cacheCapBytes(); }),
        learn::setCacheCapProvider.overrideWith(
            [](Ref& ref) -> std::optional<learn::SetCacheCap> { // 69
                auto downloads = ref.watch(learn::offlineDownloadsProvider);
                if (!downloads) {
                    // Without a downloads service there are no copies to keep within a cap, so the
                    // setter itself is absent and the caller can tell that the cap cannot be
                    // changed.
                    return std::nullopt;
                }
                return learn::SetCacheCap([ref, downloads](qint64 bytes) {
                    // The window store is looked up at the moment of the call, while the downloads
                    // are the ones watched above; a new downloads object yields a new setter. ref
                    // is a copy, and storeCacheCap copies it again into its frame.
                    return storeCacheCap(ref.read(windowStoreProvider), ref, downloads, bytes);
                });
            }),
        snackAreaOnQueue(),                                // 70
        shellCartCountProvider.overrideWith([](Ref& ref) { // 71
            return ref.watch(cart::cartProvider)->state().count();
        }),
        shellCourseTotalProvider.overrideWith([](Ref& ref) -> std::optional<int> { // 72
            const auto& s = ref.watch(catalog::coursesProvider)->state();
            // No total is given while loading, or when a load failed with nothing to show. With 20
            // courses held and a failed load, the second test is false and the total stays; with 0
            // courses and a failure the answer is none. A successful but empty list still yields
            // its total.
            if (s.isLoading || (s.failure && s.courses.isEmpty())) {
                return std::nullopt;
            }
            return s.total;
        }),
        // The shell's streak count follows the dashboard while signed in.
        shellStreakDaysProvider.overrideWith([](Ref& ref) -> std::optional<int> { // 73
            // The profile is tested first, so while signed out this provider returns before it
            // touches homeProvider and does not cause the dashboard to load.
            if (!ref.watch(profileProvider)->state()) {
                return std::nullopt;
            }
            return ref.watch(dashboard::homeProvider)->state().summary.streak.current;
        }),
        // The bell's dot; the shell asks only while signed in, which starts the poll.
        shellHasUnreadProvider.overrideWith([](Ref& ref) { // 74
            // The order matters: returning here leaves desktopNotificationsProvider unwatched
            // while signed out, so this port does not start the poll for a guest.
            if (!ref.watch(profileProvider)->state()) {
                return false;
            }
            return ref.watch(desktopNotificationsProvider)->state().unreadCount > 0;
        }),
        notificationsPopoverProvider.overrideWith([](Ref& ref) -> NotificationsPopover { // 75
            // The closure holds the overlays weakly, so a button that keeps it does not keep them
            // alive. Once they are gone a click does nothing.
            return [overlays = std::weak_ptr(ref.watch(desktopOverlaysProvider))](QRectF bar) {
                if (auto o = overlays.lock()) {
                    // A rectangle without positive width and height is not valid and passes -1 in
                    // place of a position. A bar at y 10 with height 40 passes 50, since
                    // QRectF::bottom() is y plus height.
                    o->openNotifications(bar.isValid() ? bar.bottom() : -1);
                }
            };
        }),
        globalSearchLauncherProvider.overrideWith([](Ref& ref) -> GlobalSearchLauncher { // 76
            // Weak for the same reason as the popover above: a launcher kept too long turns into a
            // no-op.
            return [overlays = std::weak_ptr(ref.watch(desktopOverlaysProvider))] {
                if (auto o = overlays.lock()) {
                    o->openSearch();
                }
            };
        }),
        dashboard::siteLinksProvider.overrideWithValue(BuildSettings::siteLinks()), // 77
        auth::keepProfileProvider.overrideWith([](Ref& ref) {                       // 78
            return auth::KeepProfile(
                [controller = ref.read(profileProvider)](const domain::UserProfile& p) {
                    // Writes into the controller that the profileOf ports watch, so a profile kept
                    // by the auth feature reaches the dashboard and the profile page without
                    // another load.
                    controller->setState(p);
                });
        }),
        profile::reloadAccountProvider.overrideWith([](Ref& ref) { // 79
            // Adapts the loader, which takes a flag, to the feature's action without arguments.
            // The loader is fetched once, when the port is first read.
            return profile::ReloadAccount(
                [load = ref.read(loadAccountProvider)] { return load(false); });
        }),
        catalog::siteLinksProvider.overrideWithValue(BuildSettings::siteLinks()),     // 80
        learn::lessonSiteLinksProvider.overrideWithValue(BuildSettings::siteLinks()), // 81
    };
    // The second literal is appended by moving; rest holds only moved-from entries afterwards and
    // must not be used again.
    for (auto& o : rest) {
        list.push_back(std::move(o));
    }
    return list;
}

} // namespace zuvo::desktop
