#include "zuvo_desktop/src/session/desktop_session_host.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/failure.h"
#include "zuvo_core/src/message_error.h"
#include "zuvo_desktop/src/providers/account_providers.h"
#include "zuvo_desktop/src/providers/core_providers.h"
#include "zuvo_desktop/src/providers/host_providers.h"
#include "zuvo_desktop/src/providers/snack_area.h"
#include "zuvo_feature_dashboard/src/dashboard_controller.h"

#include <QtConcurrent/QtConcurrentRun>

namespace zuvo::desktop {

DesktopSessionHost::DesktopSessionHost(state::ProviderContainer& container,
                                       AccountReset resetAccount, QObject* parent)
    : QObject(parent), container_(container),
      resetAccount_(resetAccount ? std::move(resetAccount)
                                 : AccountReset(invalidateAccountScoped)) {}

DesktopSessionHost::~DesktopSessionHost() {
    QObject::disconnect(listening_);
    sweep_.waitForFinished();
}

bool DesktopSessionHost::isRoutable() const {
    return (session_ && session_->isRestored()) || restoreGaveUp_;
}

void DesktopSessionHost::start() {
    session_ = container_.read(sessionControllerProvider);
    router_ = container_.read(routerProvider);
    listening_ =
        connect(session_.get(), &SessionController::changed, this, &DesktopSessionHost::onSession);
    core::runDetached(
        [](QPointer<DesktopSessionHost> self, std::shared_ptr<SessionController> s,
           std::shared_ptr<SnackArea> area) -> QCoro::Task<> {
            std::optional<QString> told;
            try {
                auto restoreTask = s->restore();
                co_await std::move(restoreTask);
            } catch (const core::LearnerError& e) {
                told = e.message(); // the stored session cannot be read now (its key is away)
            } catch (...) {
            }
            if (self) {
                self->restoreGaveUp_ = !s->isRestored();
                emit self->routableChanged();
                if (told && area) {
                    area->show(*told);
                }
            }
        }(this, session_, container_.read(snackAreaProvider)),
        "session restore");
    // Folders of accounts that no longer own this machine's data (a sign-out that could not
    // finish, another learner since) go at the latest here.
    const auto owner =
        container_.read(preferencesStoreProvider)->getString(QString::fromLatin1(accountOwnerKey));
    // On a pool thread, owned here: nothing waits on it once the host is gone.
    sweep_ = QtConcurrent::run([root = container_.read(appSupportRootProvider), owner] {
        sweepDownloadFoldersNow(root, owner);
    });
}

void DesktopSessionHost::onSession() {
    const bool signedIn = session_->isSignedIn();
    const bool newSignIn = session_->signInCount() != handledSignIns_;
    if (newSignIn || (wasSignedIn_ && !signedIn)) {
        // The profile was the earlier session's: nothing of that account is shown, evicted or
        // sent under this one until its own account has loaded.
        container_.read(profileProvider)->setState(std::nullopt);
        resetAccount_(container_);
    }
    wasSignedIn_ = signedIn;
    if (session_->expiryCount() != handledExpiries_) {
        handledExpiries_ = session_->expiryCount();
        if (auto area = container_.read(snackAreaProvider)) {
            area->clear();
            area->show(core::SessionExpired::make()->message());
        }
        router_->go(QStringLiteral("/auth/phone"));
    }
    if (newSignIn) {
        handledSignIns_ = session_->signInCount();
    }
    if (signedIn) {
        core::runDetached(container_.read(loadAccountProvider)(newSignIn), "account load");
        // The dashboard's summary is asked for now, not once its page has been made.
        if (router_->location() == u"/dashboard") {
            container_.read(feature::dashboard::homeProvider);
        }
    }
    emit routableChanged();
}

} // namespace zuvo::desktop
