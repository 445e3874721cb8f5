#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_catalogue_records.h"

#include <memory>

namespace zuvo::api {

// The learner's certificates.
class CertificateApi {
public:
    explicit CertificateApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/me/certificates
    QCoro::Task<ApiResponse<MeCertificates200Response>> meCertificates();

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
