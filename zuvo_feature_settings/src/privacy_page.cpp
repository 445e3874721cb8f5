/*
 * Lets QML show and flip the analytics switch by forwarding to the shared PrivacyController, whose
 * stateChanged is passed on as the page's own changed signal. Without a ref no controller is held,
 * and the getters return fixed defaults.
 */
#include "zuvo_feature_settings/src/privacy_page.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_feature_settings/src/privacy_controller.h"
#include "zuvo_feature_settings/src/settings_pages.h"

namespace zuvo::feature::settings {

PrivacyPage::PrivacyPage(ui::PageHost& host) : ui::PageObject(host) {
    if (!ref()) {
        return;
    }
    privacy_ = ref()->read(privacyProvider);
    connect(privacy_.get(), &PrivacyController::stateChanged, this, &PrivacyPage::changed);
}

PrivacyPage::~PrivacyPage() = default;

bool PrivacyPage::analyticsOn() const {
    // On without a controller, the same default as PrivacyState::enabled.
    return privacy_ ? privacy_->state().enabled : true;
}

bool PrivacyPage::synced() const {
    return privacy_ && privacy_->state().synced;
}

QString PrivacyPage::offSinceText() const {
    return privacy_ ? privacy_->state().offSinceText() : QString();
}

void PrivacyPage::setAnalytics(bool on) {
    if (privacy_) {
        // QML cannot await the task, so it runs detached; the outcome arrives through changed.
        core::runDetached(privacy_->setEnabled(on), "analytics switch");
    }
}

const ui::PageType privacyPage{"qrc:/qt/qml/Zuvo/Feature/Settings/PrivacyScreen.qml",
                               &ui::makePage<PrivacyPage>};

} // namespace zuvo::feature::settings
