#pragma once

namespace zuvo::feature::orders {

// Registers the QML module Zuvo.Feature.Orders and the kit it builds on; safe to call again.
void registerQmlModule();

} // namespace zuvo::feature::orders
