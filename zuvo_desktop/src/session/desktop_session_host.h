#pragma once

#include "zuvo_state/src/container.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace zuvo::desktop {

class Navigation;
class SessionController;

// Restores the session and turns its changes into their consequences: the account-scoped
// providers reset on a new sign-in and on leaving a signed-in session, an expiry announced
// and sent to "/auth/phone", and the account loaded whenever the session changes while
// signed in. The routed pages wait for `routable`.
class DesktopSessionHost : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool routable READ isRoutable NOTIFY routableChanged)
public:
    using AccountReset = std::function<void(state::ProviderContainer&)>;
    // `resetAccount` invalidates the account-scoped providers.
    explicit DesktopSessionHost(state::ProviderContainer& container, AccountReset resetAccount = {},
                                QObject* parent = nullptr);
    ~DesktopSessionHost() override;

    // Reads the session and the router once, listens, and starts the restore.
    void start();
    // Once the restore has finished, successfully or not.
    bool isRoutable() const;

signals:
    void routableChanged();

private:
    void onSession();

    state::ProviderContainer& container_;
    AccountReset resetAccount_;
    std::shared_ptr<SessionController> session_;
    std::shared_ptr<Navigation> router_;
    QMetaObject::Connection listening_;
    int handledExpiries_ = 0;
    int handledSignIns_ = 0;
    bool wasSignedIn_ = false;
    bool restoreGaveUp_ = false;
    QFuture<void> sweep_;
};

} // namespace zuvo::desktop
