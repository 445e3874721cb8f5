/*
 * Declares the certificate repository, which holds a typed API for the list and a plain HTTP
 * client for the PDF.
 */
#pragma once

#include "zuvo_api/src/api/certificate_api.h"
#include "zuvo_data/src/certificates/certificate_repository.h"

#include <memory>

namespace zuvo::data {

class ApiCertificateRepository final : public CertificateRepository {
public:
    ApiCertificateRepository(api::CertificateApi api, std::shared_ptr<api::HttpClient> client)
        : api_(std::move(api)), client_(std::move(client)) {}

    Outcome<QList<domain::Certificate>> certificates() override;
    Outcome<void> download(QString serial, QString savePath) override;

private:
    api::CertificateApi api_;
    // Shared ownership keeps the client alive for as long as this repository exists.
    std::shared_ptr<api::HttpClient> client_;
};

} // namespace zuvo::data
