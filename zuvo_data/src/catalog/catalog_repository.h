#pragma once

#include "zuvo_data/src/repository.h"
#include "zuvo_domain/src/catalog/catalog.h"
#include "zuvo_domain/src/reviews/reviews.h"

#include <QList>
#include <QString>

namespace zuvo::data {

// The course catalogue: pages of courses, one course's page, the top-level categories.
class CatalogRepository {
public:
    virtual ~CatalogRepository() = default;

    virtual Outcome<domain::CoursePage> courses(domain::CourseQuery query) = 0;
    virtual Outcome<domain::CourseDetail> course(QString slug) = 0;
    virtual Outcome<QList<domain::CourseCategory>> categories() = 0;
};

// A course's reviews and the learner's own review.
class ReviewRepository {
public:
    virtual ~ReviewRepository() = default;

    virtual Outcome<domain::ReviewPage>
    reviews(QString slug, int page = 1, domain::ReviewSort sort = domain::ReviewSort::helpful) = 0;
    // Posts the draft's rating and trimmed text as they are; validity is the form's business.
    virtual Outcome<domain::SubmittedReview> submit(QString slug, domain::ReviewDraft draft) = 0;
};

} // namespace zuvo::data
