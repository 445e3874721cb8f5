#pragma once

// Test texts written as UTF-8 literals (header only).

#include <QString>

namespace zuvo::testing {

inline QString u8(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace zuvo::testing
