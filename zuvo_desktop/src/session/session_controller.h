#pragma once

#include "zuvo_api/src/client/token_store.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::desktop {

// Whether someone is signed in. `changed` is emitted synchronously; listeners run in the order
// they connected. The two counters let a listener tell a new sign-in or a new expiry from any
// other change, even when several fall between two of its runs.
class SessionController : public QObject, public ui::PageSession {
    Q_OBJECT
public:
    explicit SessionController(std::shared_ptr<api::TokenStore> tokens, QObject* parent = nullptr);

    bool isRestored() const { return restored_; }
    bool isSignedIn() const override { return signedIn_; }
    // Yes, no, or none while not known.
    std::optional<bool> profileComplete() const { return profileComplete_; }
    int expiryCount() const { return expiryCount_; }
    int signInCount() const { return signInCount_; }
    // The location to resume after sign-in, left in place.
    const std::optional<QString>& intent() const { return intent_; }

    // Signed in when an access token is stored (an empty one too). A failing read is the
    // task's error and changes nothing.
    QCoro::Task<> restore();
    // A sign-in through the one-time code; nothing when already signed in.
    void signedIn() override;
    // The refresh failed (the client has already cleared the tokens).
    void expired();
    void profileCompleted(bool complete) override;
    // Locations under "/auth/" are not remembered.
    void stashIntent(const QString& location);
    std::optional<QString> takeIntent() override;
    // Clears the stored tokens, then signs out; a failing clear changes nothing.
    QCoro::Task<> signOut();

signals:
    void changed();

private:
    std::shared_ptr<api::TokenStore> tokens_;
    bool restored_ = false;
    bool signedIn_ = false;
    std::optional<bool> profileComplete_;
    std::optional<QString> intent_;
    int expiryCount_ = 0;
    int signInCount_ = 0;
};

} // namespace zuvo::desktop
