#pragma once

namespace zuvo::feature::profile {

// Registers the QML module Zuvo.Feature.Profile and the modules it builds on; safe to call again.
void registerQmlModule();

} // namespace zuvo::feature::profile
