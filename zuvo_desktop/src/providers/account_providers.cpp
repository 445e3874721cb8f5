#include "zuvo_desktop/src/providers/account_providers.h"

#include "zuvo_feature_orders/src/order_providers.h"
#include "zuvo_feature_orders/src/orders_controller.h"
#include "zuvo_feature_profile/src/certificates_controller.h"
#include "zuvo_feature_profile/src/my_courses_controller.h"

#include "zuvo_core/src/telemetry.h"
#include "zuvo_desktop/src/providers/core_providers.h"
#include "zuvo_desktop/src/providers/host_providers.h"
#include "zuvo_desktop/src/shell/notifications/desktop_notifications.h"
#include "zuvo_desktop/src/shell/search/desktop_search.h"
#include "zuvo_feature_auth/src/auth_providers.h"
#include "zuvo_feature_cart/src/address_book_controller.h"
#include "zuvo_feature_cart/src/cart_controller.h"
#include "zuvo_feature_cart/src/checkout_controller.h"
#include "zuvo_feature_dashboard/src/dashboard_controller.h"
#include "zuvo_feature_learn/src/offline_providers.h"
#include "zuvo_feature_learn/src/quiz_controller.h"
#include "zuvo_feature_profile/src/achievements_providers.h"
#include "zuvo_feature_settings/src/appearance_controller.h"
#include "zuvo_feature_settings/src/appearance_providers.h"
#include "zuvo_feature_settings/src/notification_providers.h"
#include "zuvo_feature_settings/src/notifications_controller.h"
#include "zuvo_feature_settings/src/privacy_controller.h"
#include "zuvo_feature_settings/src/privacy_providers.h"
#include "zuvo_feature_support/src/support_controller.h"
#include "zuvo_feature_wallet/src/wallet_controller.h"

#include "zuvo_data/src/db/background_worker.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <exception>

namespace zuvo::desktop {

using state::Provider;
using state::Ref;

const Provider<std::shared_ptr<ProfileController>> profileProvider{
    "profileProvider", [](Ref& ref) {
        auto controller = std::make_shared<ProfileController>();
        ref.notifyOn(controller.get(), &ProfileController::changed);
        return controller;
    }};

std::optional<QString> desktopDownloadRoot(const std::optional<QString>& appSupportRoot,
                                           const std::optional<QString>& accountId) {
    static const QRegularExpression usable(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!appSupportRoot || !accountId || !usable.match(*accountId).hasMatch()) {
        return std::nullopt;
    }
    return QDir(*appSupportRoot).filePath(QStringLiteral("offline/account-") + *accountId);
}

const Provider<std::optional<QString>> sessionAccountProvider{
    "sessionAccountProvider", [](Ref& ref) -> std::optional<QString> {
        const auto& profile = ref.watch(profileProvider)->state();
        if (profile) {
            return profile->id;
        }
        // Until the account has loaded (and without the service): the stored tokens are those
        // of the account that owns this machine's data, until a sign-in or an expiry in this
        // run says otherwise.
        const auto session = ref.read(sessionControllerProvider);
        auto owner = [session, store = ref.read(preferencesStoreProvider)] {
            if (!session->isSignedIn() || session->signInCount() != 0 ||
                session->expiryCount() != 0) {
                return std::optional<QString>();
            }
            return store->getString(QString::fromLatin1(accountOwnerKey));
        };
        const std::optional<QString> account = owner();
        // The restore, a sign-in or an expiry may change that before the profile comes: a
        // page opened right after the restore finds the account's copies.
        auto c =
            QObject::connect(session.get(), &SessionController::changed, [r = ref, owner, account] {
                if (owner() != account) {
                    r.invalidateSelf();
                }
            });
        ref.onDispose([c] { QObject::disconnect(c); });
        return account;
    }};

const Provider<std::optional<QString>> downloadRootProvider{
    "downloadRootProvider", [](Ref& ref) -> std::optional<QString> {
        auto support = ref.watch(appSupportRootProvider);
        if (!support) {
            return std::nullopt;
        }
        return desktopDownloadRoot(support, ref.watch(sessionAccountProvider));
    }};

namespace {

// The account's privacy settings follow it without being waited for.
void startPrivacyLoad(Ref ref) {
    ref.read(feature::settings::privacyProvider)->load();
}
QCoro::Task<> followAccountPalette(Ref ref, std::optional<QString> paletteId) {
    auto followTask = ref.read(feature::settings::paletteProvider)->followAccount(paletteId);
    co_await std::move(followTask);
}

// Erases the data of another account that this machine still holds: its download folder, the
// database rows (its unsent progress and telemetry among them) and the remembered watermark.
// Only a sign-out erases otherwise, and an expiry followed by another learner's sign-in is not
// one. Then remembers the new owner.
QCoro::Task<> takeOwnership(Ref ref, QString accountId) {
    auto owners = ref.read(preferencesStoreProvider);
    const auto owner = owners->getString(QString::fromLatin1(accountOwnerKey));
    if (owner == accountId) {
        co_return;
    }
    if (owner) {
        auto sweepTask = sweepDownloadFolders(ref.read(appSupportRootProvider), std::nullopt);
        co_await std::move(sweepTask);
        auto wipeTask = ref.read(zuvoDatabaseProvider)->wipe();
        co_await std::move(wipeTask);
        if (auto memory = ref.read(feature::learn::watermarkMemoryProvider)) {
            auto forgetWatermarkTask = memory->forgetWatermark();
            co_await std::move(forgetWatermarkTask);
        }
    }
    auto setStringTask = owners->setString(QString::fromLatin1(accountOwnerKey), accountId);
    co_await std::move(setStringTask);
}

QCoro::Task<> loadAccount(Ref ref, bool reportSignup) {
    auto auth = ref.read(feature::auth::authRepositoryProvider);
    auto meTask = auth->me();
    auto result = co_await std::move(meTask);
    std::optional<domain::UserProfile> profile;
    if (result.isOk()) {
        profile = result.value();
        auto takeOwnershipTask = takeOwnership(ref, profile->id);
        co_await std::move(takeOwnershipTask);
    }
    ref.read(profileProvider)->setState(profile);
    if (reportSignup && profile && !profile->profileCompleted) {
        core::Telemetry::track(QStringLiteral("auth.signup.completed"));
    }
    ref.read(sessionControllerProvider)
        ->profileCompleted(profile ? profile->profileCompleted : true);
    startPrivacyLoad(ref);
    auto followAccountPaletteTask = followAccountPalette(
        ref, profile ? std::optional(profile->preferredPalette) : std::nullopt);
    co_await std::move(followAccountPaletteTask);
}

} // namespace

const Provider<LoadAccount> loadAccountProvider{
    "loadAccountProvider", [](Ref& ref) {
        return LoadAccount([ref](bool reportSignup) { return loadAccount(ref, reportSignup); });
    }};

const std::array<AccountScopedSlot, 14>& accountScopedProviders() {
    // Each feature fills its slot with the invalidation of its controller's provider.
    static const std::array<AccountScopedSlot, 14> scoped{{
        {"homeProvider",
         [](state::ProviderContainer& c) { c.invalidate(feature::dashboard::homeProvider); }},
        {"myCoursesProvider",
         [](state::ProviderContainer& c) { c.invalidate(feature::profile::myCoursesProvider); }},
        // The balance and statement are the account's; a guest's holds only "sign in".
        {"walletProvider",
         [](state::ProviderContainer& c) { c.invalidate(feature::wallet::walletProvider); }},
        {"ordersProvider",
         [](state::ProviderContainer& c) { c.invalidate(feature::orders::ordersProvider); }},
        // Another learner's tickets must not show.
        {"supportProvider",
         [](state::ProviderContainer& c) { c.invalidate(feature::support::supportProvider); }},
        {"cartProvider",
         [](state::ProviderContainer& c) { c.invalidate(feature::cart::cartProvider); }},
        {"downloadsProvider",
         [](state::ProviderContainer& c) { c.invalidate(feature::learn::downloadsProvider); }},
        // Another learner's list, and a fresh memory of what was seen.
        {"desktopNotificationsProvider",
         [](state::ProviderContainer& c) { c.invalidate(desktopNotificationsProvider); }},
        {"addressBookProvider",
         [](state::ProviderContainer& c) { c.invalidate(feature::cart::addressBookProvider); }},
        // The checkout holds the account's addresses and its placed order.
        {"checkoutProvider",
         [](state::ProviderContainer& c) { c.invalidate(feature::cart::checkoutProvider); }},
        // Channel switches are the account's: another learner's must not show.
        {"notificationSettingsProvider",
         [](state::ProviderContainer& c) {
             c.invalidate(feature::settings::notificationSettingsProvider);
         }},
        // A quiz's paper holds the learner's choices.
        {"quizProvider",
         [](state::ProviderContainer& c) { c.invalidate(feature::learn::quizEpochProvider); }},
        // Certificates carry the learner's name and serials: another learner's must not show.
        {"certificatesProvider",
         [](state::ProviderContainer& c) { c.invalidate(feature::profile::certificatesProvider); }},
        // The streak and badges are the account's too.
        {"achievementsProvider",
         [](state::ProviderContainer& c) { c.invalidate(feature::profile::achievementsProvider); }},
    }};
    return scoped;
}

void invalidateAccountScoped(state::ProviderContainer& container) {
    for (const auto& slot : accountScopedProviders()) {
        if (slot.invalidate) {
            slot.invalidate(container);
        }
    }
    // The search's results may hold the learner's tickets and lessons; its recent terms are
    // the device's and stay stored.
    container.invalidate(desktopSearchProvider);
}

namespace {
// A folder with everything in it, or a file (or link) in its place.
bool removeEntry(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink()) {
        return QDir(path).removeRecursively();
    }
    return QFile::remove(path);
}
} // namespace

QCoro::Task<> eraseDownloadRoot(std::optional<QString> folder) {
    if (!folder || (!QFileInfo(*folder).exists() && !QFileInfo(*folder).isSymLink())) {
        co_return;
    }
    // Off the interface thread; what could not be removed stays, and nothing is reported.
    auto worker = std::make_shared<data::BackgroundWorker>(QStringLiteral("zuvo-erase"));
    auto removeTask = worker->run<bool>([path = *folder] { return removeEntry(path); });
    co_await std::move(removeTask);
}

QCoro::Task<> sweepDownloadFolders(std::optional<QString> appSupportRoot,
                                   std::optional<QString> keepAccount) {
    if (!appSupportRoot) {
        co_return;
    }
    auto worker = std::make_shared<data::BackgroundWorker>(QStringLiteral("zuvo-erase"));
    auto sweepTask = worker->run<bool>([appSupportRoot, keepAccount] {
        sweepDownloadFoldersNow(appSupportRoot, keepAccount);
        return true;
    });
    co_await std::move(sweepTask);
}

void sweepDownloadFoldersNow(const std::optional<QString>& appSupportRoot,
                             const std::optional<QString>& keepAccount) {
    if (!appSupportRoot) {
        return;
    }
    const QDir dir(QDir(*appSupportRoot).filePath(QStringLiteral("offline")));
    const auto keep = desktopDownloadRoot(appSupportRoot, keepAccount);
    const auto entries =
        dir.entryInfoList({QStringLiteral("account-*")},
                          QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (!keep || entry.absoluteFilePath() != QFileInfo(*keep).absoluteFilePath()) {
            removeEntry(entry.absoluteFilePath());
        }
    }
}

namespace {
QCoro::Task<> forgetAccountPalette(Ref ref) {
    auto forgetTask = ref.read(feature::settings::paletteProvider)->forgetAccount();
    co_await std::move(forgetTask);
}
} // namespace

namespace {

// Runs one step of the sign-out; true when it failed.
template <typename Step> QCoro::Task<bool> failed(Step step) {
    try {
        auto running = step();
        co_await std::move(running);
    } catch (...) {
        co_return true;
    }
    co_return false;
}

// Whether an account's download folder is still there.
bool downloadFoldersLeft(const std::optional<QString>& appSupportRoot) {
    if (!appSupportRoot) {
        return false;
    }
    const QDir dir(QDir(*appSupportRoot).filePath(QStringLiteral("offline")));
    return !dir.entryList({QStringLiteral("account-*")},
                          QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .isEmpty();
}

// "a"، "a و b"، "a، b و c".
QString listed(const QStringList& items) {
    if (items.size() < 2) {
        return items.value(0);
    }
    return items.mid(0, items.size() - 1).join(QStringLiteral("، ")) + QStringLiteral(" و ") +
           items.last();
}

} // namespace

SignOutIncomplete::SignOutIncomplete(bool tokensLeft, bool copiesLeft, bool dataLeft)
    : core::LearnerError(text(tokensLeft, copiesLeft, dataLeft),
                         QStringLiteral("sign-out left: tokens %1, copies %2, data %3")
                             .arg(tokensLeft)
                             .arg(copiesLeft)
                             .arg(dataLeft)),
      tokensLeft_(tokensLeft), copiesLeft_(copiesLeft), dataLeft_(dataLeft) {}

QString SignOutIncomplete::text(bool tokensLeft, bool copiesLeft, bool dataLeft) {
    QStringList left;
    if (tokensLeft) {
        left << QStringLiteral("اطلاعات ورود");
    }
    if (copiesLeft) {
        left << QStringLiteral("درس‌های ذخیره‌شده");
    }
    if (dataLeft) {
        left << QStringLiteral("داده‌های حساب");
    }
    if (tokensLeft) {
        return QStringLiteral("خروج کامل نشد: ") + listed(left) +
               QStringLiteral(" از این دستگاه پاک نشد. دوباره تلاش کنید.");
    }
    return QStringLiteral("از حساب خارج شدید، اما ") + listed(left) +
           QStringLiteral(" از این دستگاه پاک نشد.");
}

QCoro::Task<> signOutEverywhere(Ref ref) {
    // Every step runs whatever failed before it, so that no failure leaves the account's
    // tokens, copies or data behind unnoticed; what stayed is named at the end.
    auto draining = failed([ref] { return ref.read(eventDrainerProvider)->drain(); });
    co_await std::move(draining); // the events that stay are erased with the database
    auto leaving = failed([ref]() -> QCoro::Task<> {
        auto signOutTask = ref.read(feature::auth::authRepositoryProvider)->signOut();
        co_await std::move(signOutTask);
    });
    co_await std::move(leaving); // the tokens are cleared again at the end, and judged there
    auto deleting = failed([ref]() -> QCoro::Task<> {
        if (auto downloads = ref.read(feature::learn::offlineDownloadsProvider)) {
            auto deleteAllTask = downloads->deleteAll();
            co_await std::move(deleteAllTask);
        }
    });
    co_await std::move(deleting); // what its failure left of the files, the sweep takes
    // Every account folder goes, the one the profile named or not.
    const auto support = ref.read(appSupportRootProvider);
    auto sweeping = failed([support] { return sweepDownloadFolders(support, std::nullopt); });
    const bool copiesLeft = co_await std::move(sweeping) || downloadFoldersLeft(support);
    auto wiping = failed([ref] { return ref.read(zuvoDatabaseProvider)->wipe(); });
    bool dataLeft = co_await std::move(wiping);
    auto disowning = failed([ref] {
        return ref.read(preferencesStoreProvider)->remove(QString::fromLatin1(accountOwnerKey));
    });
    dataLeft = co_await std::move(disowning) || dataLeft;
    auto forgettingWatermark = failed([ref]() -> QCoro::Task<> {
        if (auto memory = ref.read(feature::learn::watermarkMemoryProvider)) {
            auto forgetWatermarkTask = memory->forgetWatermark();
            co_await std::move(forgetWatermarkTask);
        }
    });
    dataLeft = co_await std::move(forgettingWatermark) || dataLeft;
    auto forgettingPalette = failed([ref] { return forgetAccountPalette(ref); });
    dataLeft = co_await std::move(forgettingPalette) || dataLeft;

    // Never a signed-in session without tokens: these two run whatever failed before.
    ref.read(profileProvider)->setState(std::nullopt);
    auto ending = failed([ref] { return ref.read(sessionControllerProvider)->signOut(); });
    // The service's sign-out cleared the tokens, or this clear does.
    const bool tokensLeft = co_await std::move(ending);
    if (tokensLeft || copiesLeft || dataLeft) {
        throw SignOutIncomplete(tokensLeft, copiesLeft, dataLeft);
    }
}

const Provider<SignOutEverywhere> signOutEverywhereProvider{
    "signOutEverywhereProvider",
    [](Ref& ref) { return SignOutEverywhere([ref] { return signOutEverywhere(ref); }); }};

} // namespace zuvo::desktop
