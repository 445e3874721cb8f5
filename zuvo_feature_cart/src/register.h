#pragma once

namespace zuvo::feature::cart {

// Registers the QML module Zuvo.Feature.Cart and the kit it builds on; safe to call again.
void registerQmlModule();

} // namespace zuvo::feature::cart
