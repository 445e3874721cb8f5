#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/shared_records.h"

#include <memory>

namespace zuvo::api {

// What each call of MetaApi sends.
struct MetaEndpoints {
    static constexpr Endpoint<MetaEnums200Response> metaEnums{"GET", "/v1/meta/enums",
                                                              Access::open};
    static constexpr EndpointInfo all[]{metaEnums};
};

// The service's enumeration labels (public).
class MetaApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<MetaEnums200Response> metaEnums() const { return call(MetaEndpoints::metaEnums); }
};

} // namespace zuvo::api
