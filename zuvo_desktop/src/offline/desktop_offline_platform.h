#pragma once

#include "zuvo_data/src/offline/offline_platform.h"

namespace zuvo::desktop {

// The free space of the disk is not measured on the desktop.
class DesktopOfflinePlatform final : public data::OfflinePlatform {
public:
    qint64 freeBytes() override { return -1; }
    void prepare(const QString&) override {}
};

} // namespace zuvo::desktop
