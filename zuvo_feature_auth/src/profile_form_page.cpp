/*
 * Shows the state of whichever profile form is current and turns submit into a save on it. A
 * subscription hands each new form to follow(), which moves the signal connection over, and the
 * getters read straight from that form. After a successful save, done() stores the profile and
 * then leaves, by a route that depends on the first-run mode.
 */
#include "zuvo_feature_auth/src/profile_form_page.h"

#include "zuvo_feature_auth/src/auth_pages.h"

#include <QPointer>

namespace zuvo::feature::auth {

namespace {

// Owning the form keeps it alive while save() waits, even if the page switches to another form or
// goes away.
QCoro::Task<> saveProfile(QPointer<ProfileFormPage> actions,
                          std::shared_ptr<ProfileFormController> form, QString name,
                          QString email) {
    auto saveTask = form->save(std::move(name), std::move(email));
    const bool saved = co_await std::move(saveTask);
    if (saved && actions && form->state().profile) {
        // The profile is passed by reference into the form's state, which this coroutine's
        // shared_ptr still holds if storing the profile makes the page follow a new form.
        actions->done(*form->state().profile);
    }
}

} // namespace

ProfileFormPage::ProfileFormPage(ui::PageHost& host, bool firstRun)
    : ui::PageObject(host), firstRun_(firstRun) {
    // Without a container there is no subscription, so form_ stays null and the getters return
    // empty values.
    if (!ref()) {
        return;
    }
    watching_ = ref()->subscribe(
        profileFormProvider,
        [this](const std::shared_ptr<ProfileFormController>& form) { follow(form); }, true);
}

void ProfileFormPage::follow(std::shared_ptr<ProfileFormController> form) {
    if (form == form_) {
        return;
    }
    // The old form may live on in a pending save, so its signal has to be cut off before the
    // switch.
    disconnect(formChanged_);
    form_ = std::move(form);
    if (form_) {
        formChanged_ = connect(form_.get(), &ProfileFormController::stateChanged, this,
                               &ProfileFormPage::changed);
    }
    // A new form brings different values without emitting anything itself, so the page signals the
    // change.
    emit changed();
}

QString ProfileFormPage::name() const {
    return form_ ? form_->state().nameText() : QString();
}

QString ProfileFormPage::email() const {
    return form_ ? form_->state().emailText() : QString();
}

bool ProfileFormPage::saving() const {
    return form_ && form_->state().saving;
}

QString ProfileFormPage::nameError() const {
    return form_ ? form_->state().inlineErrorFor(QStringLiteral("name")) : QString();
}

QString ProfileFormPage::emailError() const {
    return form_ ? form_->state().inlineErrorFor(QStringLiteral("email")) : QString();
}

void ProfileFormPage::done(const domain::UserProfile& profile) {
    if (ref()) {
        ref()->read(keepProfileProvider)(profile);
    }
    if (!firstRun_) {
        leaveEdit();
        return;
    }
    // With no session there is no intent either, and the first run ends at the dashboard.
    ui::PageSession* session = this->session();
    std::optional<QString> intent = session ? session->takeIntent() : std::nullopt;
    if (session) {
        session->profileCompleted(profile.profileCompleted);
    }
    go(intent.value_or(QStringLiteral("/dashboard")));
}

void ProfileFormPage::submit(const QString& name, const QString& email) {
    // The flag is set before save() first waits, so a second press finds it and does not send the
    // form twice.
    if (form_ && !form_->state().saving) {
        saveProfile(QPointer(this), form_, name, email);
    }
}

void ProfileFormPage::cancel() {
    leaveEdit();
}

void ProfileFormPage::leaveEdit() {
    backTo(QStringLiteral("/profile"));
}

const ui::PageType profileEditPage{
    "qrc:/qt/qml/Zuvo/Feature/Auth/ProfileFormScreen.qml",
    [](ui::PageHost& host) -> ui::PageObject* { return new ProfileFormPage(host, false); }};
const ui::PageType profileSetupPage{
    "qrc:/qt/qml/Zuvo/Feature/Auth/ProfileFormScreen.qml",
    [](ui::PageHost& host) -> ui::PageObject* { return new ProfileFormPage(host, true); }};

} // namespace zuvo::feature::auth
