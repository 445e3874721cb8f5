#pragma once

namespace zuvo::feature::support {

// Registers the QML module Zuvo.Feature.Support after the modules it imports; safe to call again.
// Defined by the code zuvo_qml_module() (cmake/zuvo.cmake) generates.
void registerQmlModule();

} // namespace zuvo::feature::support
