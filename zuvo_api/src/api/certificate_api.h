/*
 * Describes the certificate list as constexpr data; having no path arguments or query, it is
 * passed alone to call().
 */
#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_catalogue_records.h"

namespace zuvo::api {

// The learner's certificates.
struct CertificateApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<MeCertificates200Response> meCertificates{
        "GET", "/v1/me/certificates", Access::bearer};
    static constexpr EndpointInfo all[]{meCertificates};
};

} // namespace zuvo::api
