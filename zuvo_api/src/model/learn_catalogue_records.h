/*
 * Describes how courses are listed, grouped, shown in full, reviewed and certified. The course
 * page extends the course card, and the list and review metas extend shared page metas, so a field
 * added to a base also appears in what builds on it. A course page nests its content: chapters
 * hold lessons and lessons hold attachments, while quizzes stand beside the chapters and point
 * back to them by number. Course codes such as level and tag stay text in the records, so a code
 * missing from the enumerations can still be carried.
 */
#pragma once

// Catalogue, categories, course page, reviews and certificates.

#include "zuvo_api/src/model/learn_commerce_records.h"
#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/shared_records.h"
#include "zuvo_api/src/model/wire_record.h"
#include "zuvo_domain/src/catalog/catalog.h"

namespace zuvo::api {

// Orders of the course list (the "sort" query value).
enum class CourseSort { popular, newest, cheap, expensive, rating };
// The list's meta returns the order as text, so compare it with these wire texts rather than with
// an enumerator.
ZUVO_WIRE_ENUM(CourseSort, {CourseSort::popular, "popular"}, {CourseSort::newest, "newest"},
               {CourseSort::cheap, "cheap"}, {CourseSort::expensive, "expensive"},
               {CourseSort::rating, "rating"})

// Level and tag codes of a course. Course records hold them as text; these tables serve the
// registry only.
enum class CourseLevel { beginner, intermediate, advanced };
ZUVO_WIRE_ENUM(CourseLevel, {CourseLevel::beginner, "beginner"},
               {CourseLevel::intermediate, "intermediate"}, {CourseLevel::advanced, "advanced"})

enum class CourseTag { bestseller, new_, discount };
// The underscore in new_ is needed because new is a C++ keyword; the wire text is plain "new".
ZUVO_WIRE_ENUM(CourseTag, {CourseTag::bestseller, "bestseller"}, {CourseTag::new_, "new"},
               {CourseTag::discount, "discount"})

// ---- Course list ---------------------------------------------------------------------------

// One course card.
struct CoursesIndex200ResponseDataInner {
    ZUVO_WIRE_FIELDS(CoursesIndex200ResponseDataInner);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, slug, "slug");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
    ZUVO_WIRE_NULLABLE(QString, subtitle, "subtitle");
    ZUVO_WIRE_REQUIRED(QString, level, "level");
    // A course can have no tag at all, while its level is required.
    ZUVO_WIRE_NULLABLE(QString, tag, "tag");
    ZUVO_WIRE_REQUIRED(qint64, price, "price");
    // Can be missing even though price is required. Use isDiscounted to decide whether to show a
    // discount, since nothing here ties that flag to the two prices.
    ZUVO_WIRE_NULLABLE(qint64, compareAtPrice, "compare_at_price");
    ZUVO_WIRE_REQUIRED(bool, isDiscounted, "is_discounted");
    // WireNumber because an average such as 4.5 has a fraction; the counts around it are whole
    // numbers.
    ZUVO_WIRE_REQUIRED(WireNumber, ratingAvg, "rating_avg");
    ZUVO_WIRE_REQUIRED(qint64, ratingCount, "rating_count");
    ZUVO_WIRE_REQUIRED(qint64, studentsCount, "students_count");
    ZUVO_WIRE_REQUIRED(qint64, durationMinutes, "duration_minutes");
    ZUVO_WIRE_REQUIRED(qint64, lessonsCount, "lessons_count");
    ZUVO_WIRE_REQUIRED(qint64, chaptersCount, "chapters_count");
    ZUVO_WIRE_NULLABLE(QString, coverUrl, "cover_url");
    // This flag and the next depend on the user asking, so a card kept from before a sign-in, a
    // purchase or a cart change can be out of date.
    ZUVO_WIRE_REQUIRED(bool, isOwned, "is_owned");
    ZUVO_WIRE_REQUIRED(bool, isInCart, "is_in_cart");
};

// The four-field page meta and the order the list is in.
struct CoursesIndex200ResponseMeta : OrdersIndex200ResponseMeta {
    // The base is named in the macro as well as in the inheritance, so that the page fields belong
    // to this record on the wire as they do in C++.
    ZUVO_WIRE_FIELDS_ON(CoursesIndex200ResponseMeta, OrdersIndex200ResponseMeta);
    ZUVO_WIRE_REQUIRED(QString, sort, "sort");
};

using CoursesIndex200Response =
    DataMetaReply<"CoursesIndex200Response", QList<CoursesIndex200ResponseDataInner>,
                  CoursesIndex200ResponseMeta>;

// ---- Categories ----------------------------------------------------------------------------

// A category with its sub-categories, to any depth.
struct CourseCategoryNode {
    ZUVO_WIRE_FIELDS(CourseCategoryNode);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, slug, "slug");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
    ZUVO_WIRE_REQUIRED(qint64, coursesCount, "courses_count");
    // The list may hold the type being defined because QList keeps its elements outside the
    // object; a plain CourseCategoryNode member would not compile. The key is required, so a
    // category with no sub-categories carries an empty list. Depth has no limit here, so code that
    // walks the tree must not assume a fixed number of levels.
    ZUVO_WIRE_REQUIRED(QList<CourseCategoryNode>, children, "children");
};

using CourseCategoriesIndex200Response =
    DataReply<"CourseCategoriesIndex200Response", QList<CourseCategoryNode>>;

// A category named by a course page.
struct CourseCategoryRef {
    // A lighter form than the node above, with neither a course count nor children; look the
    // category up in the tree by id when those are needed.
    ZUVO_WIRE_FIELDS(CourseCategoryRef);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, slug, "slug");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
};

// ---- Course page ---------------------------------------------------------------------------

ZUVO_WIRE_RECORD_OF(domain::LessonAttachment, LessonAttachmentRow, w::required("id", &R::id),
                    w::required("title", &R::title), w::required("mime", &R::mime),
                    w::required("size_bytes", &R::sizeBytes))

struct LessonResource {
    ZUVO_WIRE_FIELDS(LessonResource);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
    ZUVO_WIRE_REQUIRED(qint64, position, "position");
    // The length as a number, for sums and progress; duration below is the same key's text
    // companion and is not suited to arithmetic.
    ZUVO_WIRE_REQUIRED(qint64, durationSeconds, "duration_seconds");
    ZUVO_WIRE_REQUIRED(QString, duration, "duration");
    ZUVO_WIRE_REQUIRED(QString, state, "state");
    // Sent apart from state and from isFreePreview. Read this flag to decide whether a lesson
    // opens, rather than deriving it from the other two.
    ZUVO_WIRE_REQUIRED(bool, isAccessible, "is_accessible");
    ZUVO_WIRE_REQUIRED(bool, isFreePreview, "is_free_preview");
    ZUVO_WIRE_REQUIRED(QList<LessonAttachmentRow>, attachments, "attachments");
    ZUVO_WIRE_REQUIRED(bool, hasVideo, "has_video");
};

struct ChapterResource {
    ZUVO_WIRE_FIELDS(ChapterResource);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
    ZUVO_WIRE_REQUIRED(qint64, position, "position");
    // Minutes here but seconds in a lesson. Two lessons of 600 and 750 seconds make 1350 seconds,
    // or 22.5 minutes, which a whole number cannot hold, so do not expect the sums to match
    // exactly.
    ZUVO_WIRE_REQUIRED(qint64, durationMinutes, "duration_minutes");
    // Given by the service beside the list, and not tied by this record to the number of entries
    // in lessons.
    ZUVO_WIRE_REQUIRED(qint64, lessonsCount, "lessons_count");
    ZUVO_WIRE_REQUIRED(QList<LessonResource>, lessons, "lessons");
};

// One quiz of a course, with the user's standing in it.
struct CourseQuizRow {
    ZUVO_WIRE_FIELDS(CourseQuizRow);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    // A quiz may belong to no chapter. Quizzes come in one list on the course page, so this number
    // is what places a quiz under its chapter.
    ZUVO_WIRE_NULLABLE(qint64, chapterId, "chapter_id");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
    ZUVO_WIRE_REQUIRED(qint64, questionCount, "question_count");
    ZUVO_WIRE_REQUIRED(qint64, totalPoints, "total_points");
    ZUVO_WIRE_REQUIRED(qint64, passScore, "pass_score");
    // No value must not be read as 0, which would leave no time at all to answer.
    ZUVO_WIRE_NULLABLE(qint64, timeLimitMinutes, "time_limit_minutes");
    ZUVO_WIRE_REQUIRED(qint64, attemptsUsed, "attempts_used");
    ZUVO_WIRE_NULLABLE(qint64, maxAttempts, "max_attempts");
    // Missing is different from 0: treating a missing value as 0 would show the quiz as used up.
    // The same care applies to maxAttempts.
    ZUVO_WIRE_NULLABLE(qint64, attemptsRemaining, "attempts_remaining");
    // Can be missing, so a comparison with passScore needs a check first; passed already gives the
    // result.
    ZUVO_WIRE_NULLABLE(qint64, bestScore, "best_score");
    ZUVO_WIRE_REQUIRED(bool, passed, "passed");
};

// The course page: the card's fields, then description, access, instructor, chapters,
// quizzes and offered parts.
struct CourseDetailResource : CoursesIndex200ResponseDataInner {
    // Naming the card as base keeps its fields, such as price and isOwned, in the course page's
    // own record, so code written for a card also takes a course page.
    ZUVO_WIRE_FIELDS_ON(CourseDetailResource, CoursesIndex200ResponseDataInner);
    ZUVO_WIRE_REQUIRED(QString, description, "description");
    ZUVO_WIRE_REQUIRED(QString, accessType, "access_type");
    // Nullable beside the required accessType: a course need not have a number of days, and a
    // missing number is not 0 days.
    ZUVO_WIRE_NULLABLE(qint64, accessDays, "access_days");
    ZUVO_WIRE_REQUIRED(bool, allowOffline, "allow_offline");
    ZUVO_WIRE_NULLABLE(qint64, maxPlaybackHeight, "max_playback_height");
    ZUVO_WIRE_NULLABLE(QString, publishedAt, "published_at");
    // Reuses the record type made for an address's province, so a change made for addresses also
    // changes the instructor.
    ZUVO_WIRE_REQUIRED(AddressResourceProvince, instructor, "instructor");
    ZUVO_WIRE_REQUIRED(QList<CourseCategoryRef>, categories, "categories");
    // Only a number: the lesson itself has to be found by its id among the chapters' lessons, and
    // there may be none.
    ZUVO_WIRE_NULLABLE(qint64, previewLessonId, "preview_lesson_id");
    ZUVO_WIRE_REQUIRED(bool, isEnrolled, "is_enrolled");
    ZUVO_WIRE_REQUIRED(QList<ChapterResource>, chapters, "chapters");
    ZUVO_WIRE_REQUIRED(QList<CourseQuizRow>, quizzes, "quizzes");
    ZUVO_WIRE_REQUIRED(QList<QString>, includes, "includes");
    // Required parts and kits are separate lists of the same card type, so one drawing routine can
    // serve both, but the caller must keep track of which list a card came from.
    ZUVO_WIRE_REQUIRED(QList<PartCardResource>, requiredParts, "required_parts");
    ZUVO_WIRE_REQUIRED(QList<PartCardResource>, kits, "kits");
};

using CoursesShow200Response = DataReply<"CoursesShow200Response", CourseDetailResource>;

// ---- Reviews -------------------------------------------------------------------------------

// Paging of the review list (the three-field page meta), its order and the course's rating
// summary.
struct CoursesReviewsIndex200ResponseMeta : LessonsQuestionsIndex200ResponseMeta {
    // Builds on the question list's page meta, not on the one the course list uses, so the paging
    // fields of the two lists are not interchangeable.
    ZUVO_WIRE_FIELDS_ON(CoursesReviewsIndex200ResponseMeta, LessonsQuestionsIndex200ResponseMeta);
    ZUVO_WIRE_REQUIRED(QString, sort, "sort");
    // The course's rating summary travels with the review pages, so it can be refreshed from here
    // without loading the course page again.
    ZUVO_WIRE_REQUIRED(WireNumber, ratingAvg, "rating_avg");
    ZUVO_WIRE_REQUIRED(qint64, ratingCount, "rating_count");
    // Score ("5") to number of ratings; counts with a fraction are refused.
    ZUVO_WIRE_REQUIRED(WireMap<qint64>, distribution, "distribution");
};

using CoursesReviewsIndex200Response =
    DataMetaReply<"CoursesReviewsIndex200Response", QList<CommentResource>,
                  CoursesReviewsIndex200ResponseMeta>;

// The body of a new review.
struct ReviewRequest {
    ZUVO_WIRE_FIELDS(ReviewRequest);
    // A whole number, unlike the average, so a review cannot give 4.5. The declaration sets no
    // range; the caller must keep to the scores the service takes.
    ZUVO_WIRE_REQUIRED(qint64, rating, "rating");
    ZUVO_WIRE_REQUIRED(QString, body, "body");
};

// ---- Certificates --------------------------------------------------------------------------

struct CertificateResource {
    ZUVO_WIRE_FIELDS(CertificateResource);
    ZUVO_WIRE_REQUIRED(QString, serial, "serial");
    ZUVO_WIRE_REQUIRED(QString, courseTitle, "course_title");
    ZUVO_WIRE_REQUIRED(QString, holderName, "holder_name");
    ZUVO_WIRE_REQUIRED(QString, courseSlug, "course_slug");
    ZUVO_WIRE_REQUIRED(QString, issuedAt, "issued_at");
    // The issue date in the Jalali calendar, as text, so it can be shown without converting
    // issuedAt.
    ZUVO_WIRE_REQUIRED(QString, issuedOnJalali, "issued_on_jalali");
    ZUVO_WIRE_REQUIRED(bool, revoked, "revoked");
    // Can be missing even when revoked is true, so test the flag and not the presence of a reason.
    ZUVO_WIRE_NULLABLE(QString, revocationReason, "revocation_reason");
    // A certificate can come without a document address, so a download action has to depend on
    // this value.
    ZUVO_WIRE_NULLABLE(QString, pdfUrl, "pdf_url");
};

using MeCertificates200Response =
    DataReply<"MeCertificates200Response", QList<CertificateResource>>;

} // namespace zuvo::api
