/*
 * Relays the code controller's change and focus signals as the page's own and hands it the flow;
 * once the controller reports a sign-in, the page tells its session.
 */
#include "zuvo_feature_auth/src/otp_page.h"

#include "zuvo_feature_auth/src/auth_pages.h"

#include <QTimer>

namespace zuvo::feature::auth {

OtpPage::OtpPage(ui::PageHost& host) : AuthFlowPage(host, QStringLiteral("code")) {
    connect(&code_, &OtpCodeController::textsChanged, this, &OtpPage::boxesChanged);
    connect(&code_, &OtpCodeController::remainingChanged, this, &OtpPage::resendTextChanged);
    connect(&code_, &OtpCodeController::focusRequested, this, &OtpPage::focusRequested);
    connect(&code_, &OtpCodeController::signedIn, this, &OtpPage::signedIn);
    if (!flow()) {
        return;
    }
    // Set after the connections, so signals emitted from here on reach the page.
    code_.setFlow(flow().get());
    if (!flow()->state().mobile) {
        // Waits for the event loop, so navigation starts only after the constructor has returned.
        QTimer::singleShot(0, this, &OtpPage::changeNumber);
    }
}

void OtpPage::signedIn() {
    if (ui::PageSession* session = this->session()) {
        session->signedIn();
    }
}

const ui::PageType otpPage{"qrc:/qt/qml/Zuvo/Feature/Auth/OtpScreen.qml", &ui::makePage<OtpPage>};

} // namespace zuvo::feature::auth
