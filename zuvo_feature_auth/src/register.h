#pragma once

namespace zuvo::feature::auth {

// Registers the QML module Zuvo.Feature.Auth and the kit it builds on; safe to call again.
void registerQmlModule();

} // namespace zuvo::feature::auth
