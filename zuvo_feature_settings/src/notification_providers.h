#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_data/src/notifications/notification_repositories.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::settings {

inline const auto notificationPreferencesProvider =
    state::Provider<std::shared_ptr<data::NotificationPreferencesRepository>>::port(
        "notificationPreferencesProvider",
        "override notificationPreferencesProvider in the composition root");

// One category's switch.
struct NotificationRow {
    Q_GADGET
    Q_PROPERTY(QString category MEMBER category)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(bool push MEMBER push)
    Q_PROPERTY(bool optional MEMBER optional)
    Q_PROPERTY(bool saving MEMBER saving)
public:
    QString category;
    QString label;
    bool push = false;
    bool optional = false;
    bool saving = false;
};

// The switches, by category: a change redraws its own row only.
class NotificationRows : public ui::GadgetListModel<NotificationRow> {
public:
    explicit NotificationRows(QObject* parent = nullptr);
};

class NotificationSettingsState {
    Q_GADGET
    Q_PROPERTY(bool loading MEMBER loading CONSTANT)
    Q_PROPERTY(bool empty READ empty CONSTANT)
    Q_PROPERTY(bool failed READ failed CONSTANT)
    Q_PROPERTY(QString failureMessage READ failureMessage CONSTANT)

public:
    QList<domain::NotificationSetting> settings{};
    bool loading = true;
    QSet<QString> saving{};
    core::FailurePtr failure{};

    QList<NotificationRow> rows() const;
    bool empty() const { return settings.isEmpty(); }
    bool failed() const { return failure != nullptr; }
    QString failureMessage() const { return failure ? failure->message() : QString(); }
};

// The push switch of each category, on the account.
class NotificationSettingsController : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        zuvo::feature::settings::NotificationSettingsState state READ state NOTIFY stateChanged)
    // The rows of `state`.
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)

public:
    // Queues the first fetch.
    explicit NotificationSettingsController(state::Ref ref, QObject* parent = nullptr);

    const NotificationSettingsState& state() const { return state_; }
    QAbstractItemModel* rows() { return &rows_; }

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
    NotificationRows rows_;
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
