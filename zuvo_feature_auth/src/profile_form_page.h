#pragma once

#include "zuvo_domain/src/auth/auth.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::auth {

// "/profile/edit" and "/auth/profile": the profile form, in edit or first-run mode.
class ProfileFormActions : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(bool firstRun READ firstRun CONSTANT)
    // The form controller of the current profile; a new one when the profile changes.
    Q_PROPERTY(QObject* form READ form NOTIFY formChanged)
public:
    ProfileFormActions(ui::PageHost& host, bool firstRun);
    bool firstRun() const { return firstRun_; }
    QObject* form() const;
    // Saves the name and e-mail; once saved, and while the page is shown, `done`.
    Q_INVOKABLE void submit(const QString& name, const QString& email);
    // Edit: keep the profile, then leave. First run: keep it, take the remembered location,
    // report the flag and go there (else "/dashboard").
    void done(const domain::UserProfile& profile);
    Q_INVOKABLE void cancel();

signals:
    void formChanged();

private:
    void leaveEdit();
    bool firstRun_;
    state::Subscription form_;
};

} // namespace zuvo::feature::auth
