#pragma once

namespace zuvo::feature::wallet {

// Registers the QML module Zuvo.Feature.Wallet and the kit it builds on; safe to call again.
void registerQmlModule();

} // namespace zuvo::feature::wallet
