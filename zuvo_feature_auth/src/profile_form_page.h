#pragma once

#include "zuvo_domain/src/auth/auth.h"
#include "zuvo_feature_auth/src/profile_form_controller.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::auth {

// The page object of ProfileFormScreen ("/profile/edit" and "/auth/profile"): the profile
// form, in edit or first-run mode, over the form of the current profile (a new one when the
// profile changes).
class ProfileFormPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(bool firstRun READ firstRun CONSTANT)
    // The profile's name and e-mail; empty while it has none.
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    // What shows under each field; empty for nothing.
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    Q_PROPERTY(QString emailError READ emailError NOTIFY changed)
public:
    ProfileFormPage(ui::PageHost& host, bool firstRun);
    bool firstRun() const { return firstRun_; }
    QString name() const;
    QString email() const;
    bool saving() const;
    QString nameError() const;
    QString emailError() const;
    // The form shown; none without a container.
    ProfileFormController* form() const { return form_.get(); }

    // Saves the name and e-mail; once saved, and while the page is shown, `done`.
    Q_INVOKABLE void submit(const QString& name, const QString& email);
    // Edit: keep the profile, then leave. First run: keep it, take the remembered location,
    // report the flag and go there (else "/dashboard").
    void done(const domain::UserProfile& profile);
    Q_INVOKABLE void cancel();

signals:
    void changed();

private:
    void follow(std::shared_ptr<ProfileFormController> form);
    void leaveEdit();
    bool firstRun_;
    std::shared_ptr<ProfileFormController> form_;
    QMetaObject::Connection formChanged_;
    state::Subscription watching_;
};

} // namespace zuvo::feature::auth
