#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_workshop_search_records.h"

#include <memory>

namespace zuvo::api {

// The global search.
class SearchApi {
public:
    explicit SearchApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/search?q=&types (types always bare)
    QCoro::Task<ApiResponse<Search200Response>> search(QString q);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
