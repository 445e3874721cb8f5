#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/contact_records.h"

#include <memory>

namespace zuvo::api {

// The contact form.
class ContactMessageApi {
public:
    explicit ContactMessageApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // POST /v1/contact, with the token
    QCoro::Task<ApiResponse<ContactStore201Response>> contactStore(ContactRequest body);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
