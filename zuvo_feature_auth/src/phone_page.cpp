#include "zuvo_feature_auth/src/phone_page.h"

#include "zuvo_feature_auth/src/auth_pages.h"
#include "zuvo_feature_auth/src/auth_providers.h"

#include <QPointer>

namespace zuvo::feature::auth {

namespace {

QCoro::Task<> askForCode(QPointer<PhoneActions> actions, std::shared_ptr<AuthFlowController> flow,
                         QString typed) {
    auto requestTask = flow->requestCode(std::move(typed));
    const bool sent = co_await std::move(requestTask);
    if (sent && actions) {
        actions->codeSent();
    }
}

} // namespace

AuthFlowController* PhoneActions::flow() const {
    return ref() ? ref()->read(authFlowProvider).get() : nullptr;
}

void PhoneActions::submit(const QString& typed) {
    if (!ref()) {
        return;
    }
    auto flow = ref()->read(authFlowProvider);
    if (!flow->state().busy) {
        askForCode(QPointer(this), flow, typed);
    }
}

const ui::PageType phonePage{"qrc:/qt/qml/Zuvo/Feature/Auth/PhoneScreen.qml",
                             &ui::makePage<PhoneActions>};

} // namespace zuvo::feature::auth
