/*
 * Keeps the profile form's state as one value that is replaced whole, so a single signal covers
 * the fields, the saving flag and the failure. The provider builds a controller from the current
 * profile and passes on its changes.
 */
#pragma once

#include "zuvo_feature_auth/src/auth_providers.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::auth {

class ProfileFormState {
    Q_GADGET
    Q_PROPERTY(QString name READ nameText CONSTANT)
    Q_PROPERTY(QString email READ emailText CONSTANT)
    Q_PROPERTY(bool saving MEMBER saving CONSTANT)

public:
    std::optional<domain::UserProfile> profile{};
    // Null when there is nothing to report; one failure serves both fields, and inlineErrorFor
    // picks out the text for one of them.
    core::FailurePtr failure{};
    bool saving = false;

    // Falls back twice to an empty string: with no profile, and with a profile whose name is
    // unset.
    QString nameText() const { return profile ? profile->name.value_or(QString()) : QString(); }
    QString emailText() const { return profile ? profile->email.value_or(QString()) : QString(); }
    Q_INVOKABLE QString inlineErrorFor(const QString& field) const {
        return auth::inlineErrorFor(failure, field);
    }
};

// Name and e-mail of the signed-in profile; its state follows the current profile.
class ProfileFormController : public QObject {
    Q_OBJECT
    Q_PROPERTY(zuvo::feature::auth::ProfileFormState state READ state NOTIFY stateChanged)

public:
    ProfileFormController(state::Ref ref, std::optional<domain::UserProfile> profile,
                          QObject* parent = nullptr);

    const ProfileFormState& state() const { return state_; }
    QCoro::Task<bool> save(QString name, QString email);

signals:
    void stateChanged();

private:
    void publish(ProfileFormState next);

    state::Ref ref_;
    ProfileFormState state_;
};

// Because the profile is watched, a changed one yields a new controller, whose failure and saving
// flag start out empty.
inline const state::Provider<std::shared_ptr<ProfileFormController>> profileFormProvider{
    "profileFormProvider", [](state::Ref& ref) {
        auto controller =
            std::make_shared<ProfileFormController>(ref, ref.watch(currentProfileProvider));
        ref.notifyOn(controller.get(), &ProfileFormController::stateChanged);
        return controller;
    }};

} // namespace zuvo::feature::auth
