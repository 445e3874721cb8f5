#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_feature_dashboard/src/dashboard_providers.h"
#include "zuvo_feature_dashboard/src/held_controller.h"
#include "zuvo_state/src/container.h"

#include <QObject>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::dashboard {

struct WorkshopState {
    std::optional<domain::Workshop> workshop{};
    bool isLoading = true;
    core::FailurePtr failure{};
    bool isSavingReminder = false;
    bool reminderFailed = false;

    static WorkshopState withWorkshop(domain::Workshop workshop) {
        return {std::move(workshop), false, nullptr, false, false};
    }
};

// One workshop's page: the workshop and its reminder switch.
class WorkshopController : public HeldController {
    Q_OBJECT

public:
    // Queues the first load.
    WorkshopController(state::Ref ref, qint64 workshopId);

    qint64 workshopId() const { return workshopId_; }
    const WorkshopState& state() const { return state_; }

    // Back to the placeholder, then the workshop or the failure.
    QCoro::Task<> refresh();
    // Nothing without a workshop, while a change is saving, or when `wanted` is already held.
    QCoro::Task<> setReminder(bool wanted);

private:
    void publish(WorkshopState next);

    state::Ref ref_;
    qint64 workshopId_;
    WorkshopState state_;
};

// One controller per workshop id, released when no page shows it.
inline const state::Family<std::shared_ptr<WorkshopController>, qint64> workshopProvider{
    "workshopProvider",
    [](state::Ref& ref, const qint64& id) { return holdController<WorkshopController>(ref, id); }};

} // namespace zuvo::feature::dashboard
