#pragma once

namespace zuvo::ui {

// Registers the QML modules Zuvo.Tokens and Zuvo.Ui (static, without plugins); safe to
// call again.
void registerQmlModule();

} // namespace zuvo::ui
