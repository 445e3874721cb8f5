#pragma once

namespace zuvo::feature::dashboard {

// Registers the QML module Zuvo.Feature.Dashboard and the modules it builds on; safe to call
// again.
void registerQmlModule();

} // namespace zuvo::feature::dashboard
