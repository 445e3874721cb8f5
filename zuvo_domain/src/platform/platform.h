#pragma once

#include "zuvo_domain/src/domain_enum.h"
#include <QString>

namespace zuvo::domain {

namespace enums {
struct ZuvoPlatform {
    ZUVO_ENUM_MEMBERS(android, ios, windows, macos);
    static constexpr Value initial = windows;
};
} // namespace enums

// Client platforms; the desktop program always reports windows.
class ZuvoPlatform : public DomainEnum<enums::ZuvoPlatform, ZuvoPlatform> {
public:
    using DomainEnum::DomainEnum;
    // What sign-in sends as the platform.
    QString name() const { return wireText(); }
};

} // namespace zuvo::domain
