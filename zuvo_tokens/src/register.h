#pragma once

namespace zuvo::tokens {

// Registers the QML module Zuvo.Tokens after the modules it imports; safe to call again.
// Defined by the code zuvo_qml_module() (cmake/zuvo.cmake) generates.
void registerQmlModule();

} // namespace zuvo::tokens
