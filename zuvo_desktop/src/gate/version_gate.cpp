/*
 * Asks the service about this build's version and tells QML whether to show an update banner or
 * the update screen. appVersionProvider makes a cell, starts a check that fills it, and sets a
 * timer whose expiry rebuilds the provider and so starts the next round. The last answer lives in
 * a provider of its own, which lets a rebuilt cell open with it. DesktopVersionGate listens to the
 * cell, keeps a copy of the status for its properties, and emits changed when that copy differs.
 */
#include "zuvo_desktop/src/gate/version_gate.h"

#include "zuvo_api/src/api/account_api.h"
#include "zuvo_core/src/detached.h"
#include "zuvo_data/src/app_version/api_app_version_repository.h"
#include "zuvo_desktop/src/platform/open_external.h"
#include "zuvo_desktop/src/providers/core_providers.h"

#include <QRegularExpression>
#include <QTimer>

namespace zuvo::desktop {

using domain::AppUpdateVerdict;
using domain::AppVersionStatus;
using state::Ref;

namespace {

using Value = state::AsyncValue<std::optional<AppVersionStatus>>;

// The last answer of this container, kept across re-checks.
const state::Provider<std::shared_ptr<std::optional<AppVersionStatus>>> lastAppVersionProvider{
    "lastAppVersionProvider",
    [](Ref&) { return std::make_shared<std::optional<AppVersionStatus>>(); }};

QCoro::Task<> runCheck(Ref ref, std::shared_ptr<data::AppVersionRepository> repository,
                       AppVersionCell cell, std::shared_ptr<std::optional<AppVersionStatus>> last) {
    // Stays empty on an error result or an exception, and is stored all the same, so a failed
    // re-check clears the earlier verdict.
    std::optional<AppVersionStatus> status;
    try {
        auto call = repository->check();
        auto result = co_await std::move(call);
        if (result.isOk()) {
            status = result.value();
        }
    } catch (...) {
        // A failed check shows nothing and is tried again at the next re-check.
    }
    // A rebuilt or released provider's Ref does nothing; its cell is no longer shown.
    *last = status;
    cell->set(Value::data(status));
    // The cell pointer is unchanged, only its content, so dependents must be told.
    ref.notifyDependents();
}

} // namespace

bool isStampedVersion(const QString& version) {
    // The anchors demand a match of the whole text: 1.0.0+1 passes, while 1.0, 1.0.0-beta and a
    // trailing newline fail.
    static const QRegularExpression stamped(
        QStringLiteral("\\A[0-9]+\\.[0-9]+\\.[0-9]+(\\+[0-9]+)?\\z"));
    return version != QStringLiteral("0.0.0+0") && stamped.match(version).hasMatch();
}

const state::Provider<std::shared_ptr<data::AppVersionRepository>> appVersionRepositoryProvider{
    "appVersionRepositoryProvider", [](Ref& ref) -> std::shared_ptr<data::AppVersionRepository> {
        return std::make_shared<data::ApiAppVersionRepository>(
            api::AppVersionApi(ref.watch(apiClientProvider)), ref.watch(appPlatformProvider),
            ref.watch(appBuildVersionProvider));
    }};

const state::Provider<std::chrono::milliseconds> appVersionRecheckProvider{
    "appVersionRecheckProvider",
    [](Ref&) -> std::chrono::milliseconds { return std::chrono::hours(6); }};

const state::Provider<AppVersionCell> appVersionProvider{
    "appVersionProvider", [](Ref& ref) -> AppVersionCell {
        auto cell = std::make_shared<state::AsyncCell<std::optional<AppVersionStatus>>>();
        // An unstamped build settles at once on no verdict: no request is sent and no timer is
        // set.
        if (!isStampedVersion(ref.watch(appBuildVersionProvider))) {
            cell->set(Value::data(std::nullopt));
            return cell;
        }
        auto last = ref.read(lastAppVersionProvider);
        if (last->has_value()) {
            cell->set(Value::data(*last));
        }
        auto timer = std::make_shared<QTimer>();
        timer->setSingleShot(true);
        // Rebuilding releases the timer: not from inside its own signal.
        QObject::connect(timer.get(), &QTimer::timeout,
                         [ref] { QTimer::singleShot(0, [ref] { ref.invalidateSelf(); }); });
        // The wait runs from the start of the check, not from its end.
        timer->start(ref.watch(appVersionRecheckProvider));
        // The capture is what keeps the timer alive once this function returns.
        ref.onDispose([timer] { timer->stop(); });
        core::runDetached(runCheck(ref, ref.watch(appVersionRepositoryProvider), cell, last),
                          "version check");
        return cell;
    }};

const state::Provider<UpdateLauncher> updateLauncherProvider{
    "updateLauncherProvider",
    [](Ref&) -> UpdateLauncher { return [](QString link) { return openExternal(link); }; }};

DesktopVersionGate::DesktopVersionGate(state::ProviderContainer& container, QObject* parent)
    : QObject(parent), container_(container) {
    subscription_ = container_.listen(
        appVersionProvider, [this](const AppVersionCell& cell) { take(cell); }, true);
}

void DesktopVersionGate::take(const AppVersionCell& cell) {
    // A cell with no value yet counts as no verdict.
    auto next = cell->value().valueOr(std::nullopt);
    // The has_value comparison comes first so that neither status is read while empty; two empty
    // ones are equal.
    const bool same = next.has_value() == status_.has_value() &&
                      (!next || (next->verdict == status_->verdict &&
                                 next->notes == status_->notes && next->url == status_->url));
    // Stored before the signal, so slots reading the properties see the new status.
    status_ = std::move(next);
    if (!same) {
        emit changed();
    }
}

bool DesktopVersionGate::updateAvailable() const {
    return status_ && status_->verdict == AppUpdateVerdict::updateAvailable;
}

bool DesktopVersionGate::updateRequired() const {
    return status_ && status_->verdict == AppUpdateVerdict::updateRequired;
}

QString DesktopVersionGate::notes() const {
    return status_ ? status_->notes.value_or(QString()) : QString();
}

bool DesktopVersionGate::hasLink() const {
    return status_ && status_->url && !status_->url->trimmed().isEmpty();
}

void DesktopVersionGate::openUpdate() {
    if (!hasLink()) {
        return;
    }
    auto launch = container_.read(updateLauncherProvider);
    // The launcher and link go in as parameters, which the coroutine keeps in its frame; captures
    // would die with the temporary lambda, and status_ may be replaced while the launch runs.
    core::runDetached(
        [](UpdateLauncher launch, QString link) -> QCoro::Task<> {
            auto call = launch(std::move(link));
            co_await std::move(call);
        }(std::move(launch), *status_->url),
        "update link");
}

} // namespace zuvo::desktop
