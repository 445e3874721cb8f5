#pragma once

#include "zuvo_feature_auth/src/auth_flow_page.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::auth {

// The page object of PhoneScreen ("/auth/phone"): the mobile number the code is sent to.
class PhonePage : public zuvo::feature::auth::AuthFlowPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
public:
    explicit PhonePage(ui::PageHost& host);

    Q_INVOKABLE void codeSent() { go(QStringLiteral("/auth/otp")); }
    // Asks for a code unless one is being asked for; once sent, and while the page is
    // shown, `codeSent`.
    Q_INVOKABLE void submit(const QString& typed);
};

} // namespace zuvo::feature::auth
