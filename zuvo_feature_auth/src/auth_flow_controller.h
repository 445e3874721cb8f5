/*
 * Holds the state of the sign-in flow and the controller that changes it. Pages read the state as
 * one value and learn of a new one through stateChanged, which the provider at the end also passes
 * on to its own container.
 */
#pragma once

#include "zuvo_feature_auth/src/auth_providers.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::auth {

// A snapshot that is replaced as a whole, which is why its properties are CONSTANT: change is
// signalled by the controller, not by fields. The challenge and sentAt are set together after a
// successful request.
class AuthFlowState {
    Q_GADGET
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
    Q_PROPERTY(zuvo::feature::auth::AuthFlowState state READ state NOTIFY stateChanged)

public:
    using Clock = std::function<QDateTime()>;
    // An empty clock is replaced by the current system time; passing one lets the sending time be
    // controlled.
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

} // namespace zuvo::feature::auth
