#pragma once

namespace zuvo::feature::catalog {

// Registers the QML module Zuvo.Feature.Catalog and the modules it builds on; safe to call
// again.
void registerQmlModule();

} // namespace zuvo::feature::catalog
