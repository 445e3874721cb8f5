#pragma once

namespace zuvo::feature::learn {

// Registers the QML module Zuvo.Feature.Learn and the modules it builds on; safe to call again.
void registerQmlModule();

} // namespace zuvo::feature::learn
