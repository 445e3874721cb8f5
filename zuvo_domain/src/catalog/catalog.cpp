/*
 * Works out what course pages show: the main action, the Persian labels, and the lesson to
 * preview, resume or play next. The lesson lookups treat all chapters as one sequence, either
 * walking them in place or flattening them with lessons(). Lessons are returned by value, so
 * changing a result does not change the course.
 */
#include "zuvo_domain/src/catalog/catalog.h"

#include "zuvo_core/src/fa.h"

namespace zuvo::domain {

using core::Fa;

// An owned course that is still in the cart gives resume. A guest with the course in the cart gets
// viewCart; signing in matters only when neither flag is set.
CourseCtaKind CourseCtaKind::choose(bool isOwned, bool isInCart, bool isSignedIn) {
    if (isOwned) {
        return resume;
    }
    if (isInCart) {
        return viewCart;
    }
    return isSignedIn ? buy : signIn;
}

CourseCtaKind CourseCtaKind::forCourse(const CourseSummary& course, bool isSignedIn) {
    return choose(course.isOwned, course.isInCart, isSignedIn);
}

QString CourseSummary::durationLabel() const {
    // 59 stays in minutes; 89 gives 119 / 60 = 1 hour and 90 gives 120 / 60 = 2.
    if (durationMinutes > 59) {
        // Nearest whole hour, an exact half upwards.
        return Fa::counted((durationMinutes + 30) / 60, QStringLiteral("ساعت"));
    }
    return Fa::counted(durationMinutes, QStringLiteral("دقیقه"));
}

std::optional<QString> CourseSummary::ratingLabel() const {
    // Without ratings the average says nothing, so no label is given instead of a zero.
    if (ratingCount < 1) {
        return std::nullopt;
    }
    return Fa::decimal(ratingAvg);
}

QString CourseSummary::metaLine() const {
    return durationLabel() + QStringLiteral("  \u00B7  ") +
           Fa::counted(lessonsCount, QStringLiteral("درس"));
}

QString LessonAttachment::kind() const {
    struct Kind {
        const char16_t* mime;
        const char16_t* label;
    };
    static constexpr Kind kinds[] = {
        {u"application/pdf", u"PDF"},
        {u"application/zip", u"ZIP"},
        {u"application/x-zip-compressed", u"ZIP"},
        {u"image/png", u"PNG"},
        {u"image/jpeg", u"JPG"},
        {u"image/webp", u"WEBP"},
        {u"text/plain", u"TXT"},
        {u"application/msword", u"DOC"},
        {u"application/vnd.openxmlformats-officedocument.wordprocessingml.document", u"DOC"},
        {u"application/vnd.ms-excel", u"XLS"},
        {u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", u"XLS"},
    };
    // A type with parameters or other letter case, such as "IMAGE/PNG", matches no row and gets
    // the general label.
    for (const Kind& k : kinds) {
        if (mime == QStringView(k.mime)) {
            return QString::fromUtf16(k.label);
        }
    }
    return QStringLiteral("فایل");
}

QString CourseChapter::lessonsLabel() const {
    return Fa::counted(lessonsCount, QStringLiteral("درس"));
}

QList<CourseLesson> CourseDetail::lessons() const {
    QList<CourseLesson> all;
    for (const CourseChapter& chapter : chapters) {
        all.append(chapter.lessons);
    }
    return all;
}

std::optional<int> CourseDetail::indexOf(qint64 lessonId) const {
    int position = 0;
    for (const CourseChapter& chapter : chapters) {
        for (const CourseLesson& lesson : chapter.lessons) {
            // Counted before the comparison, which makes the result 1-based. With chapters of 3
            // and 4 lessons, the second lesson of the second chapter is 5.
            ++position;
            if (lesson.id == lessonId) {
                return position;
            }
        }
    }
    return std::nullopt;
}

std::optional<CourseLesson> CourseDetail::lessonById(qint64 lessonId) const {
    for (const CourseChapter& chapter : chapters) {
        for (const CourseLesson& lesson : chapter.lessons) {
            if (lesson.id == lessonId) {
                return lesson;
            }
        }
    }
    return std::nullopt;
}

std::optional<CourseLesson> CourseDetail::nextAfter(qint64 lessonId) const {
    // Flattening lets the last lesson of a chapter lead to the first of the next. The last lesson
    // of the course and an unknown id both give none.
    const QList<CourseLesson> all = lessons();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all[i].id == lessonId) {
            if (i + 1 < all.size()) {
                return all[i + 1];
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<CourseLesson> CourseDetail::previewLesson() const {
    const QList<CourseLesson> all = lessons();
    // The named lesson must also be marked as a free preview; otherwise the search falls through
    // to the first free one.
    if (previewLessonId) {
        for (const CourseLesson& lesson : all) {
            if (lesson.id == *previewLessonId && lesson.isFreePreview) {
                return lesson;
            }
        }
    }
    for (const CourseLesson& lesson : all) {
        if (lesson.isFreePreview) {
            return lesson;
        }
    }
    return std::nullopt;
}

std::optional<CourseLesson> CourseDetail::resumeLesson() const {
    const QList<CourseLesson> all = lessons();
    for (const CourseLesson& lesson : all) {
        if (lesson.state == LessonState::current) {
            return lesson;
        }
    }
    // first() needs a non-empty list. A course with no current lesson, even a finished one, starts
    // again at its first lesson.
    if (all.isEmpty()) {
        return std::nullopt;
    }
    return all.first();
}

QList<CoursePartOffer> CourseDetail::suggestedParts() const {
    return requiredParts + kits;
}

} // namespace zuvo::domain
