/*
 * Declares the service-backed catalogue and review repositories. The catalogue one needs two API
 * objects and so keeps them itself, while the review one has a single API and leaves its storage
 * and constructors to `AreaRepository`.
 */
#pragma once

#include "zuvo_api/src/api/course_api.h"
#include "zuvo_data/src/area_repository.h"
#include "zuvo_data/src/catalog/catalog_repository.h"

namespace zuvo::data {

class ApiCatalogRepository final : public CatalogRepository {
public:
    // Both API objects are taken by value and moved in, so the repository holds its own.
    ApiCatalogRepository(api::CourseApi courseApi, api::CourseCategoryApi categoryApi)
        : courseApi_(std::move(courseApi)), categoryApi_(std::move(categoryApi)) {}

    // Courses per page, passed on by the course endpoint.
    static constexpr qint64 pageSize = api::CourseApi::coursePageSize;

    Outcome<domain::CoursePage> courses(domain::CourseQuery query) override;
    Outcome<domain::CourseDetail> course(QString slug) override;
    Outcome<QList<domain::CourseCategory>> categories() override;

private:
    api::CourseApi courseApi_;
    api::CourseCategoryApi categoryApi_;
};

class ApiReviewRepository final : public AreaRepository<ReviewRepository, api::ReviewApi> {
public:
    using AreaRepository::AreaRepository;

    // These defaults must match the base's, because a call picks them by static type.
    Outcome<domain::ReviewPage>
    reviews(QString slug, int page = 1,
            domain::ReviewSort sort = domain::ReviewSort::helpful) override;
    Outcome<domain::SubmittedReview> submit(QString slug, domain::ReviewDraft draft) override;
};

} // namespace zuvo::data
