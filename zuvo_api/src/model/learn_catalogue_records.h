#pragma once

// Catalogue, categories, course page, reviews and certificates.

#include "zuvo_api/src/model/learn_commerce_records.h"
#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/wire_record.h"
#include "zuvo_domain/src/catalog/catalog.h"

namespace zuvo::api {

// Orders of the course list (the "sort" query value).
enum class CourseSort { popular, newest, cheap, expensive, rating };
ZUVO_WIRE_ENUM(CourseSort, {CourseSort::popular, "popular"}, {CourseSort::newest, "newest"},
               {CourseSort::cheap, "cheap"}, {CourseSort::expensive, "expensive"},
               {CourseSort::rating, "rating"})

// Level and tag codes of a course. Course records hold them as text; these tables serve the
// registry only.
enum class CourseLevel { beginner, intermediate, advanced };
ZUVO_WIRE_ENUM(CourseLevel, {CourseLevel::beginner, "beginner"},
               {CourseLevel::intermediate, "intermediate"}, {CourseLevel::advanced, "advanced"})

enum class CourseTag { bestseller, new_, discount };
ZUVO_WIRE_ENUM(CourseTag, {CourseTag::bestseller, "bestseller"}, {CourseTag::new_, "new"},
               {CourseTag::discount, "discount"})

// ---- Course list ---------------------------------------------------------------------------

// One course card.
struct CoursesIndex200ResponseDataInner {
    qint64 id = 0;
    QString slug{};
    QString title{};
    std::optional<QString> subtitle{};
    QString level{};
    std::optional<QString> tag{};
    qint64 price = 0;
    std::optional<qint64> compareAtPrice{};
    bool isDiscounted = false;
    WireNumber ratingAvg{};
    qint64 ratingCount = 0;
    qint64 studentsCount = 0;
    qint64 durationMinutes = 0;
    qint64 lessonsCount = 0;
    qint64 chaptersCount = 0;
    std::optional<QString> coverUrl{};
    bool isOwned = false;
    bool isInCart = false;

    using R = CoursesIndex200ResponseDataInner;
    ZUVO_WIRE_RECORD(CoursesIndex200ResponseDataInner, w::required("id", &R::id),
                     w::required("slug", &R::slug), w::required("title", &R::title),
                     w::nullable("subtitle", &R::subtitle), w::required("level", &R::level),
                     w::nullable("tag", &R::tag), w::required("price", &R::price),
                     w::nullable("compare_at_price", &R::compareAtPrice),
                     w::required("is_discounted", &R::isDiscounted),
                     w::required("rating_avg", &R::ratingAvg),
                     w::required("rating_count", &R::ratingCount),
                     w::required("students_count", &R::studentsCount),
                     w::required("duration_minutes", &R::durationMinutes),
                     w::required("lessons_count", &R::lessonsCount),
                     w::required("chapters_count", &R::chaptersCount),
                     w::nullable("cover_url", &R::coverUrl), w::required("is_owned", &R::isOwned),
                     w::required("is_in_cart", &R::isInCart))
};

struct CoursesIndex200ResponseMeta {
    qint64 currentPage = 0;
    qint64 lastPage = 0;
    qint64 perPage = 0;
    qint64 total = 0;
    QString sort{};

    using R = CoursesIndex200ResponseMeta;
    ZUVO_WIRE_RECORD(CoursesIndex200ResponseMeta, w::required("current_page", &R::currentPage),
                     w::required("last_page", &R::lastPage), w::required("per_page", &R::perPage),
                     w::required("total", &R::total), w::required("sort", &R::sort))
};

using CoursesIndex200Response =
    DataMetaReply<"CoursesIndex200Response", QList<CoursesIndex200ResponseDataInner>,
                  CoursesIndex200ResponseMeta>;

// ---- Categories ----------------------------------------------------------------------------

// A category with its sub-categories, to any depth.
struct CourseCategoryNode {
    qint64 id = 0;
    QString slug{};
    QString title{};
    qint64 coursesCount = 0;
    QList<CourseCategoryNode> children{};

    using R = CourseCategoryNode;
    ZUVO_WIRE_RECORD(CourseCategoryNode, w::required("id", &R::id), w::required("slug", &R::slug),
                     w::required("title", &R::title),
                     w::required("courses_count", &R::coursesCount),
                     w::required("children", &R::children))
};

using CourseCategoriesIndex200Response =
    DataReply<"CourseCategoriesIndex200Response", QList<CourseCategoryNode>>;

// A category named by a course page.
struct CourseCategoryRef {
    qint64 id = 0;
    QString slug{};
    QString title{};

    ZUVO_WIRE_RECORD(CourseCategoryRef, w::required("id", &CourseCategoryRef::id),
                     w::required("slug", &CourseCategoryRef::slug),
                     w::required("title", &CourseCategoryRef::title))
};

// ---- Course page ---------------------------------------------------------------------------

ZUVO_WIRE_RECORD_OF(domain::LessonAttachment, LessonAttachmentRow, w::required("id", &R::id),
                    w::required("title", &R::title), w::required("mime", &R::mime),
                    w::required("size_bytes", &R::sizeBytes))
using LessonAttachmentRow = domain::LessonAttachment;

struct LessonResource {
    qint64 id = 0;
    QString title{};
    qint64 position = 0;
    qint64 durationSeconds = 0;
    QString duration{};
    QString state{};
    bool isAccessible = false;
    bool isFreePreview = false;
    QList<LessonAttachmentRow> attachments{};
    bool hasVideo = false;

    using R = LessonResource;
    ZUVO_WIRE_RECORD(LessonResource, w::required("id", &R::id), w::required("title", &R::title),
                     w::required("position", &R::position),
                     w::required("duration_seconds", &R::durationSeconds),
                     w::required("duration", &R::duration), w::required("state", &R::state),
                     w::required("is_accessible", &R::isAccessible),
                     w::required("is_free_preview", &R::isFreePreview),
                     w::required("attachments", &R::attachments),
                     w::required("has_video", &R::hasVideo))
};

struct ChapterResource {
    qint64 id = 0;
    QString title{};
    qint64 position = 0;
    qint64 durationMinutes = 0;
    qint64 lessonsCount = 0;
    QList<LessonResource> lessons{};

    using R = ChapterResource;
    ZUVO_WIRE_RECORD(ChapterResource, w::required("id", &R::id), w::required("title", &R::title),
                     w::required("position", &R::position),
                     w::required("duration_minutes", &R::durationMinutes),
                     w::required("lessons_count", &R::lessonsCount),
                     w::required("lessons", &R::lessons))
};

// One quiz of a course, with the user's standing in it.
struct CourseQuizRow {
    qint64 id = 0;
    std::optional<qint64> chapterId{};
    QString title{};
    qint64 questionCount = 0;
    qint64 totalPoints = 0;
    qint64 passScore = 0;
    std::optional<qint64> timeLimitMinutes{};
    qint64 attemptsUsed = 0;
    std::optional<qint64> maxAttempts{};
    std::optional<qint64> attemptsRemaining{};
    std::optional<qint64> bestScore{};
    bool passed = false;

    using R = CourseQuizRow;
    ZUVO_WIRE_RECORD(CourseQuizRow, w::required("id", &R::id),
                     w::nullable("chapter_id", &R::chapterId), w::required("title", &R::title),
                     w::required("question_count", &R::questionCount),
                     w::required("total_points", &R::totalPoints),
                     w::required("pass_score", &R::passScore),
                     w::nullable("time_limit_minutes", &R::timeLimitMinutes),
                     w::required("attempts_used", &R::attemptsUsed),
                     w::nullable("max_attempts", &R::maxAttempts),
                     w::nullable("attempts_remaining", &R::attemptsRemaining),
                     w::nullable("best_score", &R::bestScore), w::required("passed", &R::passed))
};

// The course page: the card's fields, then description, access, instructor, chapters,
// quizzes and offered parts.
struct CourseDetailResource : CoursesIndex200ResponseDataInner {
    QString description{};
    QString accessType{};
    std::optional<qint64> accessDays{};
    bool allowOffline = false;
    std::optional<qint64> maxPlaybackHeight{};
    std::optional<QString> publishedAt{};
    AddressResourceProvince instructor{};
    QList<CourseCategoryRef> categories{};
    std::optional<qint64> previewLessonId{};
    bool isEnrolled = false;
    QList<ChapterResource> chapters{};
    QList<CourseQuizRow> quizzes{};
    QList<QString> includes{};
    QList<PartCardResource> requiredParts{};
    QList<PartCardResource> kits{};

    using R = CourseDetailResource;
    ZUVO_WIRE_RECORD_ON(
        CourseDetailResource, CoursesIndex200ResponseDataInner,
        w::required("description", &R::description), w::required("access_type", &R::accessType),
        w::nullable("access_days", &R::accessDays), w::required("allow_offline", &R::allowOffline),
        w::nullable("max_playback_height", &R::maxPlaybackHeight),
        w::nullable("published_at", &R::publishedAt), w::required("instructor", &R::instructor),
        w::required("categories", &R::categories),
        w::nullable("preview_lesson_id", &R::previewLessonId),
        w::required("is_enrolled", &R::isEnrolled), w::required("chapters", &R::chapters),
        w::required("quizzes", &R::quizzes), w::required("includes", &R::includes),
        w::required("required_parts", &R::requiredParts), w::required("kits", &R::kits))
};

using CoursesShow200Response = DataReply<"CoursesShow200Response", CourseDetailResource>;

// ---- Reviews -------------------------------------------------------------------------------

// Paging of the review list and the course's rating summary.
struct CoursesReviewsIndex200ResponseMeta {
    qint64 currentPage = 0;
    qint64 lastPage = 0;
    qint64 total = 0;
    QString sort{};
    WireNumber ratingAvg{};
    qint64 ratingCount = 0;
    // Score ("5") to number of ratings; counts with a fraction are refused.
    WireMap<qint64> distribution{};

    using R = CoursesReviewsIndex200ResponseMeta;
    ZUVO_WIRE_RECORD(CoursesReviewsIndex200ResponseMeta,
                     w::required("current_page", &R::currentPage),
                     w::required("last_page", &R::lastPage), w::required("total", &R::total),
                     w::required("sort", &R::sort), w::required("rating_avg", &R::ratingAvg),
                     w::required("rating_count", &R::ratingCount),
                     w::required("distribution", &R::distribution))
};

using CoursesReviewsIndex200Response =
    DataMetaReply<"CoursesReviewsIndex200Response", QList<CommentResource>,
                  CoursesReviewsIndex200ResponseMeta>;

// The body of a new review.
struct ReviewRequest {
    qint64 rating = 0;
    QString body{};

    ZUVO_WIRE_RECORD(ReviewRequest, w::required("rating", &ReviewRequest::rating),
                     w::required("body", &ReviewRequest::body))
};

// ---- Certificates --------------------------------------------------------------------------

struct CertificateResource {
    QString serial{};
    QString courseTitle{};
    QString holderName{};
    QString courseSlug{};
    QString issuedAt{};
    QString issuedOnJalali{};
    bool revoked = false;
    std::optional<QString> revocationReason{};
    std::optional<QString> pdfUrl{};

    using R = CertificateResource;
    ZUVO_WIRE_RECORD(
        CertificateResource, w::required("serial", &R::serial),
        w::required("course_title", &R::courseTitle), w::required("holder_name", &R::holderName),
        w::required("course_slug", &R::courseSlug), w::required("issued_at", &R::issuedAt),
        w::required("issued_on_jalali", &R::issuedOnJalali), w::required("revoked", &R::revoked),
        w::nullable("revocation_reason", &R::revocationReason), w::nullable("pdf_url", &R::pdfUrl))
};

using MeCertificates200Response =
    DataReply<"MeCertificates200Response", QList<CertificateResource>>;

} // namespace zuvo::api
