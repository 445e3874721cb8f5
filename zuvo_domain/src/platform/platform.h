#pragma once

#include "zuvo_domain/src/domain_enum.h"
#include <QString>

namespace zuvo::domain {

namespace enums {
struct ZuvoPlatform {
    enum Value { android, ios, windows, macos };
    static constexpr EnumText<Value> texts[]{
        {android, u"android"}, {ios, u"ios"}, {windows, u"windows"}, {macos, u"macos"}};
    static constexpr Value initial = windows;
};
} // namespace enums

// Client platforms; the desktop program always reports windows.
class ZuvoPlatform : public DomainEnum<ZuvoPlatform, enums::ZuvoPlatform> {
public:
    using DomainEnum::DomainEnum;
    // What sign-in sends as the platform.
    QString name() const { return wireText(); }
};

} // namespace zuvo::domain
