#pragma once

#include "zuvo_feature_auth/src/auth_providers.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::auth {

// "/auth/phone": the mobile number the code is sent to.
class PhoneActions : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::auth::AuthFlowController* flow READ flow CONSTANT)
public:
    using ui::PageObject::PageObject;
    AuthFlowController* flow() const;
    Q_INVOKABLE void codeSent() { go(QStringLiteral("/auth/otp")); }
    // Asks for a code unless one is being asked for; once sent, and while the page is
    // shown, `codeSent`.
    Q_INVOKABLE void submit(const QString& typed);
};

} // namespace zuvo::feature::auth
