#pragma once

#include "zuvo_feature_settings/src/observed_controller.h"
#include "zuvo_feature_settings/src/privacy_providers.h"
#include "zuvo_state/src/container.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::settings {

// The analytics choice as shown: `synced` when it is the one stored on the account.
class PrivacyState {
    Q_GADGET

public:
    bool enabled = true;
    bool synced = false;
    std::optional<QDateTime> offSince{};
    bool saving = false;

    // PrivacyCopy::offSince of offSince; empty without one.
    QString offSinceText() const;
    friend bool operator==(const PrivacyState&, const PrivacyState&) = default;
};

struct PrivacyCopy {
    // «از ۱ فروردین ۱۴۰۳ خاموش است»
    static QString offSince(const QDateTime& at);
};

// The usage-analytics switch: the local flag first, then the account.
class PrivacyController : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;
    explicit PrivacyController(state::Ref ref, Clock now = {}, QObject* parent = nullptr);

    const PrivacyState& state() const { return state_; }

    // Takes the account's setting over; a failure changes nothing.
    QCoro::Task<> load();
    // Ignored while a change is in flight or when nothing changes.
    QCoro::Task<> setEnabled(bool wanted);

signals:
    void stateChanged();

private:
    void publish(PrivacyState next);

    state::Ref ref_;
    Clock now_;
    PrivacyState state_;
};

inline const state::Provider<std::shared_ptr<PrivacyController>> privacyProvider{
    "privacyProvider", &observedController<PrivacyController>};

} // namespace zuvo::feature::settings
