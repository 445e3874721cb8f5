#pragma once

#include "zuvo_domain/src/domain_enum.h"
#include "zuvo_domain/src/page.h"

#include "zuvo_domain/src/quizzes/course_quiz.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>

namespace zuvo::domain {

// Sort orders of the course list, in the order the list offers them.
ZUVO_ENUM_MEMBERS(CourseSort, popular, newest, cheap, expensive, rating)
class CourseSort : public DomainEnum<enums::CourseSort, CourseSort> {
public:
    using DomainEnum::DomainEnum;
    static constexpr Value initial = popular;
    static constexpr auto all = memberList;

    // The member name, which is also the service's sort value.
    QString name() const { return wireText(); }
};

// The learner's state of a lesson.
// fromWire: "done" and "current" exactly; every other text is locked.
ZUVO_ENUM_MEMBERS(LessonState, locked, current, done)
class LessonState : public DomainEnum<enums::LessonState, LessonState> {
public:
    using DomainEnum::DomainEnum;
    static constexpr EnumText<Value> texts[]{{locked}};
    static constexpr Value fallback = locked;
};

struct CourseSummary;

// The main action of a course page.
ZUVO_ENUM_MEMBERS(CourseCtaKind, resume, viewCart, buy, signIn)
class CourseCtaKind : public DomainEnum<enums::CourseCtaKind, CourseCtaKind> {
public:
    using DomainEnum::DomainEnum;
    static constexpr bool hasTexts = false;
    static constexpr Value initial = signIn;
    // Owned, then in cart, then signed in, otherwise sign in.
    static CourseCtaKind choose(bool isOwned, bool isInCart, bool isSignedIn);
    static CourseCtaKind forCourse(const CourseSummary& course, bool isSignedIn);
};

// A course card.
struct CourseSummary {
    qint64 id = 0;
    QString slug{};
    QString title{};
    qint64 price = 0;
    double ratingAvg = 0;
    int ratingCount = 0;
    int durationMinutes = 0;
    int lessonsCount = 0;
    bool isOwned = false;
    bool isInCart = false;
    QString level{};              // label group "course_level"
    std::optional<QString> tag{}; // label group "course_tag"
    std::optional<qint64> compareAtPrice{};
    bool isDiscounted = false;
    int studentsCount = 0;
    std::optional<QString> coverUrl{};

    // Whole hours from 60 minutes on (a half rounds up), minutes below.
    QString durationLabel() const;
    // None until the course has a rating.
    std::optional<QString> ratingLabel() const;
    // Length and lesson count, e.g. «۳ ساعت  ·  ۱۲ درس».
    QString metaLine() const;
};

struct LessonAttachment {
    QString id{};
    QString title{};
    QString mime{};
    qint64 sizeBytes = 0;

    // Short label of the file type, by exact comparison of the MIME type.
    QString kind() const;
};

struct CourseLesson {
    qint64 id = 0;
    QString title{};
    QString duration{}; // display text, shown as it comes
    LessonState state{};
    bool isAccessible = false;
    bool isFreePreview = false;
    QList<LessonAttachment> attachments{};
};

struct CourseChapter {
    QString title{};
    int position = 0;
    int durationMinutes = 0;
    int lessonsCount = 0;
    QList<CourseLesson> lessons{};

    QString lessonsLabel() const;
};

// A part or kit offered with a course.
struct CoursePartOffer {
    QString name{};
    qint64 price = 0;
};

// A course page.
struct CourseDetail {
    CourseSummary summary{};
    QString description{};
    std::optional<QString> instructorName{};
    QString accessType{};
    std::optional<int> accessDays{}; // none: unlimited
    std::optional<qint64> previewLessonId{};
    QList<CourseChapter> chapters{};
    QList<CourseQuiz> quizzes{};
    QStringList includes{};
    QList<CoursePartOffer> requiredParts{};
    QList<CoursePartOffer> kits{};

    // Every lesson, chapter by chapter.
    QList<CourseLesson> lessons() const;
    // 1-based position in lessons().
    std::optional<int> indexOf(qint64 lessonId) const;
    std::optional<CourseLesson> lessonById(qint64 lessonId) const;
    // The lesson after the first one with this id, across chapters.
    std::optional<CourseLesson> nextAfter(qint64 lessonId) const;
    // The named free preview, else the first free preview.
    std::optional<CourseLesson> previewLesson() const;
    // The first current lesson, else the first lesson.
    std::optional<CourseLesson> resumeLesson() const;
    // Required parts, then kits.
    QList<CoursePartOffer> suggestedParts() const;
};

// One page of the course list.
using CoursePage = Page<CourseSummary>;

// What the course list asks for.
struct CourseQuery {
    std::optional<QString> category{}; // category slug; none for all courses
    CourseSort sort = CourseSort::popular;
    int page = 1;

    CourseQuery atPage(int newPage) const { return {category, sort, newPage}; }
    // Choosing a category or a sort starts again at page 1.
    CourseQuery withCategory(std::optional<QString> newCategory) const {
        return {std::move(newCategory), sort, 1};
    }
    CourseQuery withSort(CourseSort newSort) const { return {category, newSort, 1}; }
};

// A top-level category of the course filter.
struct CourseCategory {
    QString slug{};
    QString title{};
};

} // namespace zuvo::domain
