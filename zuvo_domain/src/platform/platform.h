#pragma once

#include "zuvo_domain/src/domain_enum.h"
#include <QString>

namespace zuvo::domain {

// Client platforms; the desktop program always reports windows.
ZUVO_ENUM_MEMBERS(ZuvoPlatform, android, ios, windows, macos)
class ZuvoPlatform : public DomainEnum<enums::ZuvoPlatform, ZuvoPlatform> {
public:
    using DomainEnum::DomainEnum;
    static constexpr Value initial = windows;
    // What sign-in sends as the platform.
    QString name() const { return wireText(); }
};

} // namespace zuvo::domain
