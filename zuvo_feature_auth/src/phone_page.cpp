#include "zuvo_feature_auth/src/phone_page.h"

#include "zuvo_feature_auth/src/auth_pages.h"

#include <QPointer>

namespace zuvo::feature::auth {

namespace {

QCoro::Task<> askForCode(QPointer<PhonePage> page, std::shared_ptr<AuthFlowController> flow,
                         QString typed) {
    auto requestTask = flow->requestCode(std::move(typed));
    const bool sent = co_await std::move(requestTask);
    if (sent && page) {
        page->codeSent();
    }
}

} // namespace

PhonePage::PhonePage(ui::PageHost& host) : ui::PageObject(host) {
    if (!ref()) {
        return;
    }
    flow_ = ref()->read(authFlowProvider);
    connect(flow_.get(), &AuthFlowController::stateChanged, this, &PhonePage::changed);
}

QString PhonePage::mobile() const {
    return flow_ ? flow_->state().mobileText() : QString();
}

bool PhonePage::busy() const {
    return flow_ && flow_->state().busy;
}

QString PhonePage::errorText() const {
    return flow_ ? flow_->state().inlineErrorFor(QStringLiteral("mobile")) : QString();
}

void PhonePage::submit(const QString& typed) {
    if (flow_ && !flow_->state().busy) {
        askForCode(QPointer(this), flow_, typed);
    }
}

const ui::PageType phonePage{"qrc:/qt/qml/Zuvo/Feature/Auth/PhoneScreen.qml",
                             &ui::makePage<PhonePage>};

} // namespace zuvo::feature::auth
