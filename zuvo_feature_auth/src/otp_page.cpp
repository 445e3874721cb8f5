#include "zuvo_feature_auth/src/otp_page.h"

#include "zuvo_feature_auth/src/auth_pages.h"
#include "zuvo_feature_auth/src/auth_providers.h"

namespace zuvo::feature::auth {

AuthFlowController* OtpActions::flow() const {
    return ref() ? ref()->read(authFlowProvider).get() : nullptr;
}

void OtpActions::signedIn() {
    if (ui::PageSession* session = this->session()) {
        session->signedIn();
    }
}

const ui::PageType otpPage{"qrc:/qt/qml/Zuvo/Feature/Auth/OtpScreen.qml",
                           &ui::makePage<OtpActions>};

} // namespace zuvo::feature::auth
