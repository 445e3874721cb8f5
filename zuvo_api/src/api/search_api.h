#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_workshop_search_records.h"

#include <memory>

namespace zuvo::api {

// What each call of SearchApi sends.
struct SearchEndpoints {
    static constexpr Endpoint<Search200Response> search{"GET", "/v1/search", Access::bearer};
    static constexpr EndpointInfo all[]{search};
};

// The global search.
class SearchApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    // "types" always goes out bare.
    PendingAnswer<Search200Response> search(QString q) const {
        return call(SearchEndpoints::search, {},
                    QueryBuilder().always("q", q).always("types", std::optional<QString>()));
    }
};

} // namespace zuvo::api
