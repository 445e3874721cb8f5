#include "zuvo_feature_auth/src/profile_form_page.h"

#include "zuvo_feature_auth/src/auth_pages.h"
#include "zuvo_feature_auth/src/auth_providers.h"

#include <QPointer>

namespace zuvo::feature::auth {

namespace {

QCoro::Task<> saveProfile(QPointer<ProfileFormActions> actions,
                          std::shared_ptr<ProfileFormController> form, QString name,
                          QString email) {
    auto saveTask = form->save(std::move(name), std::move(email));
    const bool saved = co_await std::move(saveTask);
    if (saved && actions && form->state().profile) {
        actions->done(*form->state().profile);
    }
}

} // namespace

ProfileFormActions::ProfileFormActions(ui::PageHost& host, bool firstRun)
    : ui::PageObject(host), firstRun_(firstRun) {
    if (ref()) {
        form_ = ref()->subscribe(
            profileFormProvider,
            [this](const std::shared_ptr<ProfileFormController>&) { emit formChanged(); });
    }
}

void ProfileFormActions::done(const domain::UserProfile& profile) {
    if (ref()) {
        ref()->read(keepProfileProvider)(profile);
    }
    if (!firstRun_) {
        leaveEdit();
        return;
    }
    ui::PageSession* session = this->session();
    std::optional<QString> intent = session ? session->takeIntent() : std::nullopt;
    if (session) {
        session->profileCompleted(profile.profileCompleted);
    }
    go(intent.value_or(QStringLiteral("/dashboard")));
}

QObject* ProfileFormActions::form() const {
    return ref() ? ref()->read(profileFormProvider).get() : nullptr;
}

void ProfileFormActions::submit(const QString& name, const QString& email) {
    if (!ref()) {
        return;
    }
    auto form = ref()->read(profileFormProvider);
    if (!form->state().saving) {
        saveProfile(QPointer(this), form, name, email);
    }
}

void ProfileFormActions::cancel() {
    leaveEdit();
}

void ProfileFormActions::leaveEdit() {
    backTo(QStringLiteral("/profile"));
}

const ui::PageType profileEditPage{
    "qrc:/qt/qml/Zuvo/Feature/Auth/ProfileFormScreen.qml",
    [](ui::PageHost& host) -> ui::PageObject* { return new ProfileFormActions(host, false); }};
const ui::PageType profileSetupPage{
    "qrc:/qt/qml/Zuvo/Feature/Auth/ProfileFormScreen.qml",
    [](ui::PageHost& host) -> ui::PageObject* { return new ProfileFormActions(host, true); }};

} // namespace zuvo::feature::auth
