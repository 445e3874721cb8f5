#pragma once

namespace zuvo::feature::parts {

// Registers the QML module Zuvo.Feature.Parts and the kit it builds on; safe to call again.
void registerQmlModule();

} // namespace zuvo::feature::parts
