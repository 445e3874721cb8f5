#pragma once

namespace zuvo::player {

// Registers the QML module Zuvo.Player after the modules it imports; safe to call again.
// Defined by the code zuvo_qml_module() (cmake/zuvo.cmake) generates.
void registerQmlModule();

} // namespace zuvo::player
