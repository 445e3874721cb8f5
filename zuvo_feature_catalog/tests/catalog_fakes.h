/*
 * Answers the course page's requests from memory and without holding them up. robotics() builds
 * the course a test stores in FakeCatalog::detail before the page asks for it, and labels()
 * supplies the wording for its level code. FakeReviews gives the same two reviews for any slug and
 * order, and refuses a posted review until accepts is set. Totals and page counts are fixed by
 * hand and do not follow from the items, so the page can be shown a list longer than the rows it
 * gets.
 */
#pragma once

// A course with chapters, exams and parts, and fakes of its repositories, for the course
// page's tests.

#include "zuvo_data/src/catalog/catalog_repository.h"
#include "zuvo_domain/src/catalog/catalog.h"
#include "zuvo_domain/src/meta/enum_labels.h"
#include "zuvo_domain/src/reviews/reviews.h"
#include "zuvo_testing/support/test_kit.h"

#include <QDateTime>

namespace zuvo::feature::catalog::fakes {

namespace domain = zuvo::domain;
namespace data = zuvo::data;
namespace core = zuvo::core;
using zuvo::testing::u8;

// The two arguments set only the flags of the summary; the rest is the same at each call, so tests
// can compare ids and counts. The chapters' 95 and 325 add up to the summary's 420 minutes, while
// its 18 lessons are more than the three listed below.
inline domain::CourseDetail robotics(bool owned, bool inCart) {
    domain::CourseDetail d;
    auto& c = d.summary;
    c.id = 41;
    c.slug = u8("robotics-intro");
    c.title = u8("رباتیک مقدماتی با پروژه");
    c.price = 1890000;
    c.compareAtPrice = 2400000;
    c.isDiscounted = true;
    c.ratingAvg = 4.7;
    c.ratingCount = 86;
    c.durationMinutes = 420;
    c.lessonsCount = 18;
    c.studentsCount = 1240;
    c.level = u8("beginner");
    c.isOwned = owned;
    c.isInCart = inCart;
    d.accessType = u8("lifetime");
    d.description =
        u8("در این دوره یک ربات مسیریاب را از صفر می‌سازید.");
    d.instructorName = u8("مهندس نیما رضایی");
    d.includes = {u8("۱۸ درس ویدیویی"), u8("گواهی پایان دوره")};
    domain::CourseChapter one{u8("آشنایی با ربات"), 1, 95, 2, {}};
    // With the second chapter's lesson, the three cover done, current and locked, which the page
    // tells apart by icon.
    one.lessons = {
        {401, u8("ربات چیست؟"), u8("12:30"), domain::LessonState::done, true, true, {}},
        {402, u8("قطعات یک ربات"), u8("18:10"), domain::LessonState::current, true, false, {}}};
    domain::CourseChapter two{u8("ساخت ربات"), 2, 325, 1, {}};
    two.lessons = {
        {403, u8("مونتاژ شاسی"), u8("25:00"), domain::LessonState::locked, false, false, {}}};
    d.chapters = {one, two};
    // The exams differ in which optional values are empty, so rows are built both with and without
    // them.
    d.quizzes = {
        {41, qint64(1), u8("آزمون فصل اول"), 10, 15, std::nullopt, 80, true},
        {42, qint64(2), u8("آزمون فصل دوم"), 12, std::nullopt, std::nullopt, std::nullopt, false},
        {43, std::nullopt, u8("آزمون پایانی"), 20, 30, 0, 45, false}};
    d.requiredParts = {{u8("برد آردوینو اونو"), 450000}, {u8("درایور موتور L298N"), 180000}};
    d.kits = {{u8("کیت کامل ربات مسیریاب"), 1350000}};
    return d;
}

struct FakeCatalog final : data::CatalogRepository {
    // Read anew for each answer: a test can replace it and have the page load again to see a
    // changed course.
    domain::CourseDetail detail;
    data::Outcome<domain::CoursePage> courses(domain::CourseQuery) override {
        co_return core::Err{core::NotFound::make()};
    }
    data::Outcome<domain::CourseDetail> course(QString) override { co_return core::Ok{detail}; }
    data::Outcome<QList<domain::CourseCategory>> categories() override {
        co_return core::Ok{QList<domain::CourseCategory>{}};
    }
};

struct FakeReviews final : data::ReviewRepository {
    // The slug and the order are ignored and the page number is echoed. Page 1 of 4 therefore
    // leaves more to load, though only two of the 37 reviews are here.
    data::Outcome<domain::ReviewPage> reviews(QString, int page, domain::ReviewSort) override {
        domain::ReviewPage p;
        domain::CourseReview a;
        a.author.name = u8("مریم کاظمی");
        // clang-format off
        a.body = u8("دوره خیلی کاربردی بود و پروژه‌ها قدم به قدم پیش رفتند.");
        // clang-format on
        a.rating = 5;
        a.createdAt = QDateTime::fromString("2025-03-18T10:00:00+03:30", Qt::ISODate);
        a.replies = {{{u8("مهندس نیما رضایی")},
                      u8("ممنون از لطف شما!"),
                      QDateTime::fromString("2025-03-19T09:00:00+03:30", Qt::ISODate),
                      true}};
        // No author and no replies are set, so this row shows the page's fallback name and an
        // empty reply list.
        domain::CourseReview b;
        b.body = u8("کاش فصل دوم مفصل‌تر بود.");
        b.rating = 4;
        b.createdAt = QDateTime::fromString("2025-03-10T10:00:00+03:30", Qt::ISODate);
        p.items = {a, b};
        p.total = 37;
        p.currentPage = page;
        p.lastPage = 4;
        co_return core::Ok{p};
    }
    bool accepts = false;
    data::Outcome<domain::SubmittedReview> submit(QString, domain::ReviewDraft draft) override {
        if (!accepts) {
            co_return core::Err{core::UnknownFailure::make()};
        }
        // Echoes the draft's text and rating; the status label is what the page announces after
        // the post.
        domain::SubmittedReview posted;
        posted.review.body = draft.text;
        posted.review.rating = draft.rating;
        posted.statusLabel = u8("تأییدشده");
        co_return core::Ok{posted};
    }
};

inline domain::EnumLabels labels() {
    domain::EnumLabels l;
    l.groups.insert(u8("course_level"), {{u8("beginner"), u8("مقدماتی")}});
    return l;
}

} // namespace zuvo::feature::catalog::fakes
