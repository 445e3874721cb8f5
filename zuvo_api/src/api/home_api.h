#pragma once

// What the home page reads: the dashboard, campaign banners, the global search and the learner's
// courses.

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_dashboard_records.h"
#include "zuvo_api/src/model/learn_workshop_search_records.h"

namespace zuvo::api {

// The learner's home dashboard.
struct HomeApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<MeHome200Response> meHome{"GET", "/v1/me/home", Access::bearer};
    static constexpr EndpointInfo all[]{meHome};
};

// Campaign banners (public).
struct BannerApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<BannersIndex200Response, Path<>, QueryBuilder> bannersIndex{
        "GET", "/v1/banners", Access::open};
    static constexpr EndpointInfo all[]{bannersIndex};

    static QueryBuilder bannersIndexQuery(QString placement) {
        return QueryBuilder().always("placement", placement);
    }
};

// The global search.
struct SearchApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<Search200Response, Path<>, QueryBuilder> search{"GET", "/v1/search",
                                                                              Access::bearer};
    static constexpr EndpointInfo all[]{search};

    // "types" always goes out bare.
    static QueryBuilder searchQuery(QString q) {
        return QueryBuilder().always("q", q).always("types", std::optional<QString>());
    }
};

// The courses the learner is enrolled in.
struct MyCoursesApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<MeCourses200Response, Path<>, QueryBuilder> meCourses{
        "GET", "/v1/me/courses", Access::bearer};
    static constexpr EndpointInfo all[]{meCourses};

    // The filter is "all", "learning" or "completed".
    static QueryBuilder meCoursesQuery(QString filter) {
        return QueryBuilder().always("filter", filter);
    }
};

} // namespace zuvo::api
