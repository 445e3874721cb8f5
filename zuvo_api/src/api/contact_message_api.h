#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/contact_records.h"

#include <memory>

namespace zuvo::api {

// What each call of ContactMessageApi sends.
struct ContactMessageEndpoints {
    static constexpr Endpoint<ContactStore201Response> contactStore{"POST", "/v1/contact",
                                                                    Access::bearer};
    static constexpr EndpointInfo all[]{contactStore};
};

// The contact form.
class ContactMessageApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<ContactStore201Response> contactStore(ContactRequest body) const {
        return call(ContactMessageEndpoints::contactStore, {}, std::move(body));
    }
};

} // namespace zuvo::api
