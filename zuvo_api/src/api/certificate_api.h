#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_catalogue_records.h"

#include <memory>

namespace zuvo::api {

// What each call of CertificateApi sends.
struct CertificateEndpoints {
    static constexpr Endpoint<MeCertificates200Response> meCertificates{
        "GET", "/v1/me/certificates", Access::bearer};
    static constexpr EndpointInfo all[]{meCertificates};
};

// The learner's certificates.
class CertificateApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<MeCertificates200Response> meCertificates() const {
        return call(CertificateEndpoints::meCertificates);
    }
};

} // namespace zuvo::api
