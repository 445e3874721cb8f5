#pragma once

namespace zuvo::feature::auth {

// Registers the QML module Zuvo.Feature.Auth after the modules it imports; safe to call again.
// Defined by the code zuvo_qml_module() (cmake/zuvo.cmake) generates.
void registerQmlModule();

} // namespace zuvo::feature::auth
