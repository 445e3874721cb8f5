#pragma once

#include "zuvo_data/src/repository.h"
#include "zuvo_domain/src/banners/banners.h"
#include "zuvo_domain/src/home/home.h"
#include "zuvo_domain/src/my_courses/my_courses.h"
#include "zuvo_domain/src/search/search.h"

#include <QList>
#include <QString>

namespace zuvo::data {

// The learner's dashboard.
class HomeRepository {
public:
    virtual ~HomeRepository() = default;
    virtual Outcome<domain::HomeSummary> home() = 0;
};

// Campaign banners of one placement, as the service lists them.
class BannerRepository {
public:
    virtual ~BannerRepository() = default;
    virtual Outcome<QList<domain::CampaignBanner>> banners(QString placement) = 0;
};

// The global search; the text is sent as the caller gives it.
class SearchRepository {
public:
    virtual ~SearchRepository() = default;
    virtual Outcome<domain::SearchResults> search(QString text) = 0;
};

// The enrolled courses under one filter, with the counts of all three.
class MyCoursesRepository {
public:
    virtual ~MyCoursesRepository() = default;
    virtual Outcome<domain::EnrolledCourses> enrolled(domain::MyCoursesFilter filter) = 0;
};

} // namespace zuvo::data
