#pragma once

namespace zuvo::feature::settings {

// Registers the QML module Zuvo.Feature.Settings and the kit it builds on; safe to call again.
void registerQmlModule();

} // namespace zuvo::feature::settings
