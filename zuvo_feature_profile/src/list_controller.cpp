/*
 * Queues the first refresh() for the event loop, because the derived class overriding it is not
 * yet constructed here.
 */
#include "zuvo_feature_profile/src/list_controller.h"

#include <QTimer>

namespace zuvo::feature::profile {

ListController::ListController(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {
    QTimer::singleShot(0, this, [this] { refresh(); });
}

} // namespace zuvo::feature::profile
