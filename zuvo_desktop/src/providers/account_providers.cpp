#include "zuvo_desktop/src/providers/account_providers.h"

#include "zuvo_core/src/telemetry.h"
#include "zuvo_desktop/src/providers/core_providers.h"
#include "zuvo_feature_auth/src/auth_providers.h"
#include "zuvo_feature_learn/src/offline_providers.h"

#include "zuvo_data/src/db/background_worker.h"
#include <QDir>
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

const Provider<std::optional<QString>> downloadRootProvider{
    "downloadRootProvider", [](Ref& ref) -> std::optional<QString> {
        auto support = ref.watch(appSupportRootProvider);
        if (!support) {
            return std::nullopt;
        }
        const auto& profile = ref.watch(profileProvider)->state();
        return desktopDownloadRoot(support, profile ? std::optional(profile->id) : std::nullopt);
    }};

namespace {

QCoro::Task<> loadAccount(Ref ref, bool reportSignup) {
    auto auth = ref.read(feature::auth::authRepositoryProvider);
    auto result = co_await auth->me();
    auto profiles = ref.read(profileProvider);
    const bool ok = result.isOk();
    std::optional<domain::UserProfile> profile;
    if (ok) {
        profile = result.value();
    }
    profiles->setState(profile);
    if (reportSignup && profile && !profile->profileCompleted) {
        core::Telemetry::track(QStringLiteral("auth.signup.completed"));
    }
    ref.read(sessionControllerProvider)
        ->profileCompleted(profile ? profile->profileCompleted : true);
}

} // namespace

const Provider<LoadAccount> loadAccountProvider{
    "loadAccountProvider", [](Ref& ref) {
        return LoadAccount([ref](bool reportSignup) { return loadAccount(ref, reportSignup); });
    }};

const std::array<AccountScopedSlot, 9>& accountScopedProviders() {
    // Each feature fills its slot with the invalidation of its controller's provider.
    static const std::array<AccountScopedSlot, 9> scoped{{
        {"homeProvider", {}},
        {"myCoursesProvider", {}},
        {"walletProvider", {}},
        {"ordersProvider", {}},
        {"supportProvider", {}},
        {"cartProvider", {}},
        {"downloadsProvider", {}},
        {"desktopNotificationsProvider", {}},
        {"addressBookProvider", {}},
    }};
    return scoped;
}

void invalidateAccountScoped(state::ProviderContainer& container) {
    for (const auto& slot : accountScopedProviders()) {
        if (slot.invalidate) {
            slot.invalidate(container);
        }
    }
}

QCoro::Task<> eraseDownloadRoot(std::optional<QString> folder) {
    if (!folder || !QFileInfo::exists(*folder)) {
        co_return;
    }
    // Off the interface thread; what could not be removed stays, and nothing is reported.
    auto worker = std::make_shared<data::BackgroundWorker>(QStringLiteral("zuvo-erase"));
    co_await worker->run<bool>([path = *folder] { return QDir(path).removeRecursively(); });
}

QCoro::Task<> signOutEverywhere(Ref ref) {
    std::exception_ptr first;
    auto step = [&first](auto&& body) -> QCoro::Task<> {
        try {
            co_await body();
        } catch (...) {
            if (!first) {
                first = std::current_exception();
            }
        }
    };
    (void)step;
    co_await ref.read(eventDrainerProvider)->drain();
    co_await ref.read(feature::auth::authRepositoryProvider)->signOut();
    co_await eraseDownloadRoot(ref.read(downloadRootProvider));
    co_await ref.read(zuvoDatabaseProvider)->wipe();
    if (auto memory = ref.read(feature::learn::watermarkMemoryProvider)) {
        co_await memory->forgetWatermark();
    }
    ref.read(profileProvider)->setState(std::nullopt);
    co_await ref.read(sessionControllerProvider)->signOut();
}

} // namespace zuvo::desktop
