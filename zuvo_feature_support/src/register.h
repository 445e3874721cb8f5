#pragma once

namespace zuvo::feature::support {

// Registers the QML module Zuvo.Feature.Support and the kit it builds on; safe to call again.
void registerQmlModule();

} // namespace zuvo::feature::support
