#pragma once

namespace zuvo::tokens {

// Registers the QML module Zuvo.Tokens (static, without a plugin); safe to call again.
void registerQmlModule();

} // namespace zuvo::tokens
