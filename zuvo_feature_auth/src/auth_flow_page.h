#pragma once

#include "zuvo_feature_auth/src/auth_flow_controller.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::auth {

// What the number's page and the code's page show of the sign-in flow: the number, whether a
// request runs, and the flow's error for the page's own field.
class AuthFlowPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ANONYMOUS
    // The number a code was last asked for; empty before one.
    Q_PROPERTY(QString mobile READ mobile NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // What shows under the page's field; empty for nothing.
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
public:
    QString mobile() const;
    bool busy() const;
    QString errorText() const;

signals:
    void changed();

protected:
    // Follows the flow when the host has the account state; `field` names the page's field in
    // the flow's errors.
    AuthFlowPage(ui::PageHost& host, QString field);

    const std::shared_ptr<AuthFlowController>& flow() const { return flow_; }

private:
    std::shared_ptr<AuthFlowController> flow_;
    QString field_;
};

} // namespace zuvo::feature::auth
