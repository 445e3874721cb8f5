/*
 * Defines the state of the push switches and the controller that replaces it. Requests enter
 * through refresh and setPush, or retry and toggle from QML, and their outcome is read from the
 * state and the rows after stateChanged.
 */
#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_feature_settings/src/notification_providers.h"
#include "zuvo_feature_settings/src/notifications_rows.h"
#include "zuvo_feature_settings/src/observed_controller.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::settings {

// A snapshot that is replaced whole, so its properties can be CONSTANT. The default value is the
// state before an answer: loading, with no settings and no failure.
class NotificationSettingsState {
    Q_GADGET
    Q_PROPERTY(bool loading MEMBER loading CONSTANT)
    Q_PROPERTY(bool empty READ empty CONSTANT)
    Q_PROPERTY(bool failed READ failed CONSTANT)
    Q_PROPERTY(QString failureMessage READ failureMessage CONSTANT)

public:
    QList<domain::NotificationSetting> settings{};
    bool loading = true;
    // The categories with a change in flight; setPush turns down a second change for one of them.
    QSet<QString> saving{};
    core::FailurePtr failure{};

    // Also true while loading and after a failed load, so it means "no categories" only when
    // `loading` and `failed` are both false.
    bool empty() const { return settings.isEmpty(); }
    bool failed() const { return failure != nullptr; }
    QString failureMessage() const { return failure ? failure->message() : QString(); }
};

// The push switch of each category, on the account. The profile page's tab reads its state
// and rows and calls its actions.
class NotificationSettingsController : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        zuvo::feature::settings::NotificationSettingsState state READ state NOTIFY stateChanged)
    // The rows of `state` (NotificationRow).
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* rows READ rows CONSTANT)

public:
    // Queues the first fetch.
    explicit NotificationSettingsController(state::Ref ref, QObject* parent = nullptr);

    const NotificationSettingsState& state() const { return state_; }
    // The list is a member, so the pointer holds as long as the controller; only its content
    // changes.
    ui::GadgetListModel<NotificationRow>* rows() { return &rows_; }

    QCoro::Task<> refresh();
    // Ignored while the same category's change is in flight.
    QCoro::Task<> setPush(QString category, bool wanted);

    // The returned task is dropped here and runs on by itself; the outcome shows in the state.
    Q_INVOKABLE void retry() { refresh(); }
    Q_INVOKABLE void toggle(const QString& category, bool wanted) { setPush(category, wanted); }

signals:
    void stateChanged();

private:
    void publish(NotificationSettingsState next);

    state::Ref ref_;
    NotificationSettingsState state_;
    ui::GadgetListModel<NotificationRow> rows_;
    // The number of the latest refresh, by which an older answer is recognised.
    quint64 fetch_ = 0;
};

inline const state::Provider<std::shared_ptr<NotificationSettingsController>>
    notificationSettingsProvider{"notificationSettingsProvider",
                                 &observedController<NotificationSettingsController>};

} // namespace zuvo::feature::settings
