/*
 * Chooses the error text for one input from whatever kind of failure the flow holds.
 */
#include "zuvo_feature_auth/src/auth_providers.h"

namespace zuvo::feature::auth {

QString inlineErrorFor(const core::FailurePtr& failure, const QString& field) {
    if (!failure) {
        return {};
    }
    const auto* validation = dynamic_cast<const core::ValidationFailure*>(failure.get());
    if (!validation) {
        return failure->message();
    }
    if (auto text = validation->forField(field)) {
        return *text;
    }
    if (validation->fieldErrors().isEmpty()) {
        return validation->givenMessage().value_or(
            QStringLiteral("اطلاعات وارد شده را بررسی کنید"));
    }
    // Errors exist but belong to other fields, so this input shows nothing instead of a misleading
    // message.
    return {};
}

} // namespace zuvo::feature::auth
