#pragma once

#include <QString>

namespace zuvo::domain {

// Client platforms; the desktop program always reports windows.
class ZuvoPlatform {
public:
    enum Value { android, ios, windows, macos };

    constexpr ZuvoPlatform(Value v = windows) noexcept : value_(v) {}
    constexpr operator Value() const noexcept { return value_; }

    // What sign-in sends as the platform.
    QString name() const {
        switch (value_) {
        case android:
            return QStringLiteral("android");
        case ios:
            return QStringLiteral("ios");
        case macos:
            return QStringLiteral("macos");
        case windows:
            break;
        }
        return QStringLiteral("windows");
    }

private:
    Value value_;
};

} // namespace zuvo::domain
