/*
 * Runs the sign-in flow as coroutines that replace one state value and emit stateChanged each
 * time. A request publishes a busy state, awaits the repository, then publishes the outcome; its
 * bool result tells the caller whether it worked. Resending and verifying need the mobile number
 * stored by an earlier valid request.
 */
#include "zuvo_feature_auth/src/auth_flow_controller.h"

#include "zuvo_core/src/iran_mobile.h"

namespace zuvo::feature::auth {

namespace {

core::FailurePtr fieldFailure(const QString& field, const QString& text) {
    return core::ValidationFailure::make(std::nullopt, {{field, {text}}});
}

} // namespace

AuthFlowController::AuthFlowController(state::Ref ref, Clock now, QObject* parent)
    : QObject(parent), ref_(std::move(ref)),
      now_(now ? std::move(now) : Clock([] { return QDateTime::currentDateTime(); })) {}

void AuthFlowController::publish(AuthFlowState next) {
    state_ = std::move(next);
    emit stateChanged();
}

QCoro::Task<bool> AuthFlowController::requestCode(QString typed) {
    const auto mobile = core::IranMobile::tryParse(typed);
    auto next = state_;
    if (!mobile) {
        next.failure =
            fieldFailure(QStringLiteral("mobile"), QStringLiteral("شماره موبایل معتبر نیست"));
        publish(std::move(next));
        co_return false;
    }
    next.mobile = *mobile;
    next.busy = true;
    next.failure = nullptr;
    publish(std::move(next));
    // The copy lives in the coroutine's own frame while the request is awaited.
    const auto ref = ref_;
    auto requestTask = ref.read(authRepositoryProvider)->requestCode(*mobile);
    const auto result = co_await std::move(requestTask);
    if (result.isOk()) {
        // Success replaces the whole state, so the new challenge and its sending time always
        // belong together.
        publish(AuthFlowState{*mobile, result.value(), now_(), nullptr, false});
        co_return true;
    }
    // The state is read again after the wait, so anything published meanwhile is kept; an earlier
    // challenge also survives a failed request.
    next = state_;
    next.busy = false;
    next.failure = result.failure();
    publish(std::move(next));
    co_return false;
}

QCoro::Task<bool> AuthFlowController::resend() {
    if (!state_.mobile) {
        co_return false;
    }
    auto requestTask = requestCode(*state_.mobile);
    co_return co_await std::move(requestTask);
}

QCoro::Task<bool> AuthFlowController::verify(QString code) {
    if (!state_.mobile) {
        co_return false;
    }
    const QString mobile = *state_.mobile;
    auto next = state_;
    next.busy = true;
    next.failure = nullptr;
    publish(std::move(next));
    const auto ref = ref_;
    auto signInTask = ref.read(authRepositoryProvider)->signIn(std::move(code), mobile);
    const auto result = co_await std::move(signInTask);
    next = state_;
    next.busy = false;
    next.failure = result.isOk() ? nullptr : result.failure();
    publish(std::move(next));
    co_return result.isOk();
}

} // namespace zuvo::feature::auth
