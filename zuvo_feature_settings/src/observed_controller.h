#pragma once

#include "zuvo_state/src/container.h"

#include <memory>

namespace zuvo::feature::settings {

// A controller made over the container, whose stateChanged tells those who read it: the factory
// of each settings controller's provider.
template <class Controller> std::shared_ptr<Controller> observedController(state::Ref& ref) {
    auto controller = std::make_shared<Controller>(ref);
    ref.notifyOn(controller.get(), &Controller::stateChanged);
    return controller;
}

} // namespace zuvo::feature::settings
