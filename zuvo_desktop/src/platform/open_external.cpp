/*
 * Opens a link outside the application: the text is parsed, tested by core::isOpenableLink, and
 * only then given to a launcher, which the one-argument form takes from QDesktopServices.
 */
#include "zuvo_desktop/src/platform/open_external.h"

#include "zuvo_core/src/outside_link.h"

#include <QDesktopServices>

namespace zuvo::desktop {

namespace {

class SystemUrlLauncher final : public UrlLauncher {
public:
    bool launch(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

} // namespace

std::shared_ptr<UrlLauncher> systemUrlLauncher() {
    return std::make_shared<SystemUrlLauncher>();
}

QCoro::Task<bool> openExternal(QString link, std::shared_ptr<UrlLauncher> launcher) {
    // Strict parsing leaves malformed text invalid instead of repairing it into another address.
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || !core::isOpenableLink(url)) {
        co_return false;
    }
    co_return launcher->launch(url);
}

QCoro::Task<bool> openExternal(QString link) {
    auto openExternalTask = openExternal(std::move(link), systemUrlLauncher());
    co_return co_await std::move(openExternalTask);
}

} // namespace zuvo::desktop
