/*
 * Sends the typed number to the flow and moves the page on only when the request reports success.
 */
#include "zuvo_feature_auth/src/phone_page.h"

#include "zuvo_feature_auth/src/auth_pages.h"

#include <QPointer>

namespace zuvo::feature::auth {

namespace {

// The shared_ptr keeps the flow alive through the wait; the QPointer turns null if the page is
// destroyed meanwhile.
QCoro::Task<> askForCode(QPointer<PhonePage> page, std::shared_ptr<AuthFlowController> flow,
                         QString typed) {
    auto requestTask = flow->requestCode(std::move(typed));
    const bool sent = co_await std::move(requestTask);
    if (sent && page) {
        page->codeSent();
    }
}

} // namespace

PhonePage::PhonePage(ui::PageHost& host) : AuthFlowPage(host, QStringLiteral("mobile")) {}

void PhonePage::submit(const QString& typed) {
    // A second submit while busy is dropped, not queued.
    if (flow() && !busy()) {
        askForCode(QPointer(this), flow(), typed);
    }
}

const ui::PageType phonePage{"qrc:/qt/qml/Zuvo/Feature/Auth/PhoneScreen.qml",
                             &ui::makePage<PhonePage>};

} // namespace zuvo::feature::auth
