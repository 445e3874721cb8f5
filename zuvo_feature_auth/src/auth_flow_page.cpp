/*
 * Mirrors the shared flow for a page by forwarding its signal and reading its state on each call.
 * Without a ref the flow stays null, and the getters return empty text or false.
 */
#include "zuvo_feature_auth/src/auth_flow_page.h"

namespace zuvo::feature::auth {

AuthFlowPage::AuthFlowPage(ui::PageHost& host, QString field)
    : ui::PageObject(host), field_(std::move(field)) {
    if (!ref()) {
        return;
    }
    flow_ = ref()->read(authFlowProvider);
    connect(flow_.get(), &AuthFlowController::stateChanged, this, &AuthFlowPage::changed);
}

QString AuthFlowPage::mobile() const {
    return flow_ ? flow_->state().mobileText() : QString();
}

bool AuthFlowPage::busy() const {
    return flow_ && flow_->state().busy;
}

QString AuthFlowPage::errorText() const {
    return flow_ ? flow_->state().inlineErrorFor(field_) : QString();
}

} // namespace zuvo::feature::auth
