/*
 * Declares the service-backed versions of the four home-area repositories. Each one joins its
 * abstract interface to one API group through `AreaRepository`, inherits that base's constructors
 * and adds only the overriding call.
 */
#pragma once

#include "zuvo_api/src/api/home_api.h"
#include "zuvo_data/src/area_repository.h"
#include "zuvo_data/src/home/home_repositories.h"

namespace zuvo::data {

class ApiHomeRepository final : public AreaRepository<HomeRepository, api::HomeApi> {
public:
    using AreaRepository::AreaRepository;
    Outcome<domain::HomeSummary> home() override;
};

class ApiBannerRepository final : public AreaRepository<BannerRepository, api::BannerApi> {
public:
    using AreaRepository::AreaRepository;
    Outcome<QList<domain::CampaignBanner>> banners(QString placement) override;
};

// Hits come back grouped by kind, along with the reply's pending entries as texts.
class ApiSearchRepository final : public AreaRepository<SearchRepository, api::SearchApi> {
public:
    using AreaRepository::AreaRepository;
    Outcome<domain::SearchResults> search(QString text) override;
};

class ApiMyCoursesRepository final : public AreaRepository<MyCoursesRepository, api::MyCoursesApi> {
public:
    using AreaRepository::AreaRepository;
    Outcome<domain::EnrolledCourses> enrolled(domain::MyCoursesFilter filter) override;
};

} // namespace zuvo::data
