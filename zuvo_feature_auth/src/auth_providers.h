#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_data/src/auth/auth_repository.h"
#include "zuvo_domain/src/auth/auth.h"
#include "zuvo_domain/src/otp_autofill/otp_autofill.h"
#include "zuvo_state/src/container.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::auth {

inline const auto authRepositoryProvider =
    state::Provider<std::shared_ptr<data::AuthRepository>>::port("authRepositoryProvider");
// The signed-in user; none while signed out or not yet loaded.
inline const auto currentProfileProvider =
    state::Provider<std::optional<domain::UserProfile>>::withDefault("currentProfileProvider");
// Keeps a saved profile as the signed-in one.
using KeepProfile = std::function<void(const domain::UserProfile&)>;
inline const auto keepProfileProvider = state::Provider<KeepProfile>::port("keepProfileProvider");
inline const state::Provider<std::shared_ptr<domain::OtpAutofill>> otpAutofillProvider{
    "otpAutofillProvider", [](state::Ref&) -> std::shared_ptr<domain::OtpAutofill> {
        return std::make_shared<domain::NoOtpAutofill>();
    }};

// The text to show under the input `field`: any failure that is not a validation failure,
// the field's first error, or a validation failure's message when it names no field.
QString inlineErrorFor(const core::FailurePtr& failure, const QString& field);

class AuthFlowState {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString mobile READ mobileText CONSTANT)
    Q_PROPERTY(bool busy MEMBER busy CONSTANT)

public:
    std::optional<QString> mobile{};
    std::optional<domain::OtpChallenge> challenge{};
    std::optional<QDateTime> sentAt{};
    core::FailurePtr failure{};
    bool busy = false;

    QString mobileText() const { return mobile.value_or(QString()); }
    Q_INVOKABLE QString inlineErrorFor(const QString& field) const {
        return auth::inlineErrorFor(failure, field);
    }
};

// Mobile number, code request, resend and verification; lives as long as the program.
class AuthFlowController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("one for the program, in its container")
    Q_PROPERTY(zuvo::feature::auth::AuthFlowState state READ state NOTIFY stateChanged)

public:
    using Clock = std::function<QDateTime()>;
    explicit AuthFlowController(state::Ref ref, Clock now = {}, QObject* parent = nullptr);

    const AuthFlowState& state() const { return state_; }

    QCoro::Task<bool> requestCode(QString typed);
    QCoro::Task<bool> resend();
    QCoro::Task<bool> verify(QString code);
    // The code reader of this platform.
    std::shared_ptr<domain::OtpAutofill> autofill() const { return ref_.read(otpAutofillProvider); }

signals:
    void stateChanged();

private:
    void publish(AuthFlowState next);

    state::Ref ref_;
    Clock now_;
    AuthFlowState state_;
};

inline const state::Provider<std::shared_ptr<AuthFlowController>> authFlowProvider{
    "authFlowProvider", [](state::Ref& ref) {
        auto controller = std::make_shared<AuthFlowController>(ref);
        ref.notifyOn(controller.get(), &AuthFlowController::stateChanged);
        return controller;
    }};

class ProfileFormState {
    Q_GADGET
    Q_PROPERTY(QString name READ nameText CONSTANT)
    Q_PROPERTY(QString email READ emailText CONSTANT)
    Q_PROPERTY(bool saving MEMBER saving CONSTANT)

public:
    std::optional<domain::UserProfile> profile{};
    core::FailurePtr failure{};
    bool saving = false;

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

inline const state::Provider<std::shared_ptr<ProfileFormController>> profileFormProvider{
    "profileFormProvider", [](state::Ref& ref) {
        auto controller =
            std::make_shared<ProfileFormController>(ref, ref.watch(currentProfileProvider));
        ref.notifyOn(controller.get(), &ProfileFormController::stateChanged);
        return controller;
    }};

} // namespace zuvo::feature::auth
