#pragma once

namespace zuvo::ui {

// Registers the QML module Zuvo.Ui after the modules it imports; safe to call again.
// Defined by the code zuvo_qml_module() (cmake/zuvo.cmake) generates.
void registerQmlModule();

} // namespace zuvo::ui
