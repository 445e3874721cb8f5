#pragma once

namespace zuvo::player {

// Registers the QML module Zuvo.Player (and what it imports); safe to call again.
void registerQmlModule();

} // namespace zuvo::player
