#pragma once

#include "zuvo_feature_auth/src/auth_flow_controller.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::auth {

// The page object of PhoneScreen ("/auth/phone"): the mobile number the code is sent to.
class PhonePage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    // The number a code was last asked for; empty before one.
    Q_PROPERTY(QString mobile READ mobile NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // What shows under the number's field; empty for nothing.
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
public:
    explicit PhonePage(ui::PageHost& host);

    QString mobile() const;
    bool busy() const;
    QString errorText() const;

    Q_INVOKABLE void codeSent() { go(QStringLiteral("/auth/otp")); }
    // Asks for a code unless one is being asked for; once sent, and while the page is
    // shown, `codeSent`.
    Q_INVOKABLE void submit(const QString& typed);

signals:
    void changed();

private:
    std::shared_ptr<AuthFlowController> flow_;
};

} // namespace zuvo::feature::auth
