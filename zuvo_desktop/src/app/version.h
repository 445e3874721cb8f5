/*
 * Holds the application's version as a single compile-time text constant.
 */
#pragma once

namespace zuvo::desktop {
inline constexpr const char* kAppVersion = "1.0.0+1";
}
