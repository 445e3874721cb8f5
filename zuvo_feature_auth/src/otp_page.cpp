#include "zuvo_feature_auth/src/otp_page.h"

#include "zuvo_feature_auth/src/auth_pages.h"

#include <QTimer>

namespace zuvo::feature::auth {

OtpPage::OtpPage(ui::PageHost& host) : ui::PageObject(host) {
    connect(&code_, &OtpCodeController::textsChanged, this, &OtpPage::boxesChanged);
    connect(&code_, &OtpCodeController::remainingChanged, this, &OtpPage::resendTextChanged);
    connect(&code_, &OtpCodeController::focusRequested, this, &OtpPage::focusRequested);
    connect(&code_, &OtpCodeController::signedIn, this, &OtpPage::signedIn);
    if (!ref()) {
        return;
    }
    flow_ = ref()->read(authFlowProvider);
    connect(flow_.get(), &AuthFlowController::stateChanged, this, &OtpPage::changed);
    code_.setFlow(flow_.get());
    if (!flow_->state().mobile) {
        QTimer::singleShot(0, this, &OtpPage::changeNumber);
    }
}

QString OtpPage::mobile() const {
    return flow_ ? flow_->state().mobileText() : QString();
}

bool OtpPage::busy() const {
    return flow_ && flow_->state().busy;
}

QString OtpPage::errorText() const {
    return flow_ ? flow_->state().inlineErrorFor(QStringLiteral("code")) : QString();
}

void OtpPage::signedIn() {
    if (ui::PageSession* session = this->session()) {
        session->signedIn();
    }
}

const ui::PageType otpPage{"qrc:/qt/qml/Zuvo/Feature/Auth/OtpScreen.qml", &ui::makePage<OtpPage>};

} // namespace zuvo::feature::auth
