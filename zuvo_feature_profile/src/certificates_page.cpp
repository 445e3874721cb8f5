/*
 * Backs the certificates page with the current controller's list and a downloads object of its
 * own. The constructor wires both: downloads find their certificate in the controller's state, and
 * a subscription swaps certificates_ and its signal connection when the provider gives another
 * controller. Calls from the page pass through to these two, and a saved file is announced in the
 * snack queue with a callback that reveals it.
 */
#include "zuvo_feature_profile/src/certificates_page.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_feature_profile/src/certificates_controller.h"
#include "zuvo_feature_profile/src/certificates_providers.h"
#include "zuvo_feature_profile/src/profile_pages.h"
#include "zuvo_ui/src/snack_queue.h"

namespace zuvo::feature::profile {

CertificatesPage::CertificatesPage(ui::PageHost& host) : ui::PageObject(host) {
    // downloads_ and certificates_ stay null here, so the methods below check them before use.
    if (!ref()) {
        return;
    }
    const state::Ref ref = *this->ref();
    auto sink = ref.read(certificateSinkProvider);
    downloads_ = new CertificateDownloads(
        ref.read(certificateRepositoryProvider), sink,
        [ref](const QString& serial) -> std::optional<domain::Certificate> {
            // The provider is read on each call, so the lookup follows a replaced controller; the
            // certificate is copied because find points into the state.
            const auto* found = ref.read(certificatesProvider)->state().find(serial);
            return found ? std::optional(*found) : std::nullopt;
        },
        [ref, sink](const QString& path) {
            ref.read(ui::snackQueueProvider)->announceSaved([sink, path] {
                // Sink and path are passed as parameters, which a coroutine copies into its frame;
                // captures would be lost with this temporary lambda if it suspends.
                core::runDetached(
                    [](std::shared_ptr<data::AttachmentSink> s, QString p) -> QCoro::Task<> {
                        auto revealTask = s->reveal(std::move(p));
                        co_await std::move(revealTask);
                    }(sink, path),
                    "reveal a saved certificate");
            });
        },
        this);
    connect(downloads_, &CertificateDownloads::changed, this, &CertificatesPage::downloadsChanged);
    // Kept while the page is shown: a reset (another account) gives the page the new list.
    list_ = ref.subscribe(
        certificatesProvider,
        [this](const std::shared_ptr<CertificatesController>& now) {
            // The same controller again changes nothing. For another, the old connection is cut
            // first so that its signals no longer reach the page.
            if (now != certificates_) {
                disconnect(stateChanged_);
                certificates_ = now;
                if (certificates_) {
                    stateChanged_ =
                        connect(certificates_.get(), &CertificatesController::stateChanged, this,
                                &CertificatesPage::changed);
                }
                // The rows and the state both come from the controller, so a swap has to announce
                // both.
                emit certificatesChanged();
                emit changed();
            }
        },
        true);
}

CertificatesState CertificatesPage::certificatesState() const {
    return certificates_ ? certificates_->state() : CertificatesState{};
}

ui::GadgetListModelBase* CertificatesPage::certificateRows() const {
    return certificates_ ? certificates_->items() : nullptr;
}

void CertificatesPage::reload() {
    if (certificates_) {
        certificates_->reload();
    }
}

void CertificatesPage::download(const QString& serial) {
    if (downloads_) {
        downloads_->start(serial);
    }
}

void CertificatesPage::openCourse(const QString& slug) {
    push(core::ZuvoRoutes::course(slug));
}

const ui::PageType certificatesPage{
    "qrc:/qt/qml/Zuvo/Feature/Profile/CertificatesDesktopScreen.qml",
    &ui::makePage<CertificatesPage>};

} // namespace zuvo::feature::profile
