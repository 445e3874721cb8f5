#pragma once

// The platform as the service spells it; included by the `Api...` implementations only.

#include "zuvo_api/src/model/shared_records.h"
#include "zuvo_domain/src/platform/platform.h"

namespace zuvo::data {

// Both sides name the members alike.
inline api::Platform servicePlatform(domain::ZuvoPlatform platform) {
    return api::wire::enumFromText<api::Platform>(platform.name()).value_or(api::Platform::windows);
}

} // namespace zuvo::data
