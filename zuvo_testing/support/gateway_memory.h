#pragma once

// The last payment gateway, remembered in memory.

#include "zuvo_data/src/prefs/preference_ports.h"

#include <optional>

namespace zuvo::testing {

struct RememberedGateway final : data::GatewayMemory {
    std::optional<QString> last;
    std::optional<QString> lastGateway() const override { return last; }
    QCoro::Task<> rememberGateway(QString gateway) override {
        last = gateway;
        co_return;
    }
};

} // namespace zuvo::testing
