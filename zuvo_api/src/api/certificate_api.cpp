/*
 * Fetches the learner's certificates in one GET and decodes them into a single record, without
 * paging arguments.
 */
#include "zuvo_api/src/api/certificate_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<MeCertificates200Response>> CertificateApi::meCertificates() {
    Operation op = protectedOperation("GET", QStringLiteral("/v1/me/certificates"));
    co_return co_await send<MeCertificates200Response>(client_, std::move(op));
}

} // namespace zuvo::api
