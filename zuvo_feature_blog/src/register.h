#pragma once

namespace zuvo::feature::blog {

// Registers the QML module Zuvo.Feature.Blog and the kit it builds on; safe to call again.
void registerQmlModule();

} // namespace zuvo::feature::blog
