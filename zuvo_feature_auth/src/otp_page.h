#pragma once

#include "zuvo_feature_auth/src/auth_providers.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::auth {

// "/auth/otp": the code sent to the number.
class OtpActions : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::auth::AuthFlowController* flow READ flow CONSTANT)
public:
    using ui::PageObject::PageObject;
    AuthFlowController* flow() const;
    Q_INVOKABLE void signedIn();
    Q_INVOKABLE void changeNumber() { go(QStringLiteral("/auth/phone")); }
};

} // namespace zuvo::feature::auth
