#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_data/src/notifications/notification_repositories.h"
#include "zuvo_state/src/container.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <memory>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::settings {

inline const auto notificationPreferencesProvider =
    state::Provider<std::shared_ptr<data::NotificationPreferencesRepository>>::port(
        "notificationPreferencesProvider",
        "override notificationPreferencesProvider in the composition root");

class NotificationSettingsState {
    Q_GADGET
    // Each row: category, label, push, optional, saving.
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
    Q_PROPERTY(bool loading MEMBER loading CONSTANT)
    Q_PROPERTY(bool empty READ empty CONSTANT)
    Q_PROPERTY(bool failed READ failed CONSTANT)
    Q_PROPERTY(QString failureMessage READ failureMessage CONSTANT)

public:
    QList<domain::NotificationSetting> settings{};
    bool loading = true;
    QSet<QString> saving{};
    core::FailurePtr failure{};

    QVariantList rows() const;
    bool empty() const { return settings.isEmpty(); }
    bool failed() const { return failure != nullptr; }
    QString failureMessage() const { return failure ? failure->message() : QString(); }
};

// The push switch of each category, on the account.
class NotificationSettingsController : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        zuvo::feature::settings::NotificationSettingsState state READ state NOTIFY stateChanged)

public:
    // Queues the first fetch.
    explicit NotificationSettingsController(state::Ref ref, QObject* parent = nullptr);

    const NotificationSettingsState& state() const { return state_; }

    QCoro::Task<> refresh();
    // Ignored while the same category's change is in flight.
    QCoro::Task<> setPush(QString category, bool wanted);

    Q_INVOKABLE void retry() { refresh(); }
    Q_INVOKABLE void toggle(const QString& category, bool wanted) { setPush(category, wanted); }

signals:
    void stateChanged();

private:
    void publish(NotificationSettingsState next);

    state::Ref ref_;
    NotificationSettingsState state_;
    quint64 fetch_ = 0;
};

inline const state::Provider<std::shared_ptr<NotificationSettingsController>>
    notificationSettingsProvider{
        "notificationSettingsProvider", [](state::Ref& ref) {
            auto controller = std::make_shared<NotificationSettingsController>(ref);
            ref.notifyOn(controller.get(), &NotificationSettingsController::stateChanged);
            return controller;
        }};

} // namespace zuvo::feature::settings
