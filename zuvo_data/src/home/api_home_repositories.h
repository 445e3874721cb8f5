#pragma once

#include "zuvo_api/src/api/banner_api.h"
#include "zuvo_api/src/api/home_api.h"
#include "zuvo_api/src/api/my_courses_api.h"
#include "zuvo_api/src/api/search_api.h"
#include "zuvo_data/src/home/home_repositories.h"

namespace zuvo::data {

class ApiHomeRepository final : public HomeRepository {
public:
    explicit ApiHomeRepository(api::HomeApi api) : api_(std::move(api)) {}
    Outcome<domain::HomeSummary> home() override;

private:
    api::HomeApi api_;
};

class ApiBannerRepository final : public BannerRepository {
public:
    explicit ApiBannerRepository(api::BannerApi api) : api_(std::move(api)) {}
    Outcome<QList<domain::CampaignBanner>> banners(QString placement) override;

private:
    api::BannerApi api_;
};

class ApiSearchRepository final : public SearchRepository {
public:
    explicit ApiSearchRepository(api::SearchApi api) : api_(std::move(api)) {}
    Outcome<domain::SearchResults> search(QString text) override;

private:
    api::SearchApi api_;
};

class ApiMyCoursesRepository final : public MyCoursesRepository {
public:
    explicit ApiMyCoursesRepository(api::MyCoursesApi api) : api_(std::move(api)) {}
    Outcome<domain::EnrolledCourses> enrolled(domain::MyCoursesFilter filter) override;

private:
    api::MyCoursesApi api_;
};

} // namespace zuvo::data
