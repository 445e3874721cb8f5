/*
 * Checks the catalogue value types by building small courses in memory and comparing what their
 * methods return, with no service or database involved. The helpers in the unnamed namespace build
 * summaries, lessons and a two-chapter course, and the CourseDetail tests lean on that course
 * because its ids show the chapter: 11 to 13, then 21 and 22. Most tests pin a boundary or an
 * order of preference, such as where minutes turn into hours or which lesson is offered first.
 * Labels are compared as whole Persian strings, so digits, separators and spacing are part of what
 * is fixed here.
 */
#include "zuvo_domain/src/catalog/catalog.h"
#include "zuvo_testing/src/qt_print.h"

#include <gtest/gtest.h>

using namespace zuvo::domain;
using namespace Qt::StringLiterals;

namespace {

CourseSummary course(int minutes, int lessons = 0) {
    CourseSummary c;
    c.durationMinutes = minutes;
    c.lessonsCount = lessons;
    return c;
}

// The title is derived from the id, so lessons with different ids also differ in title. By default
// a lesson is locked and not free, and a test states only what it is about.
CourseLesson lesson(qint64 id, LessonState state = LessonState::locked, bool free = false) {
    CourseLesson l;
    l.id = id;
    l.title = u"lesson %1"_s.arg(id);
    l.state = state;
    l.isFreePreview = free;
    return l;
}

CourseChapter chapter(QList<CourseLesson> lessons) {
    CourseChapter c;
    // The count has to be read before the move on the next line, since a moved-from list no longer
    // reliably has its lessons.
    c.lessonsCount = int(lessons.size());
    c.lessons = std::move(lessons);
    return c;
}

// Chapter 1: 11, 12, 13; chapter 2: 21, 22.
CourseDetail twoChapters(QList<CourseLesson> first = {lesson(11), lesson(12), lesson(13)},
                         QList<CourseLesson> second = {lesson(21), lesson(22)}) {
    CourseDetail d;
    d.chapters = {chapter(std::move(first)), chapter(std::move(second))};
    return d;
}

// An absent lesson stays nullopt, so a single EXPECT_EQ checks both whether a lesson was found and
// which one it was.
std::optional<qint64> idOf(const std::optional<CourseLesson>& l) {
    return l ? std::optional<qint64>(l->id) : std::nullopt;
}

} // namespace

TEST(CourseSummaryTest, DurationLabelRoundsToHoursFromSixtyMinutes) {
    // Up to 59 the label gives minutes; from 60 it gives whole hours, with halves rounded up. So
    // 89 minutes is 1 hour, 90 is 1.5 and becomes 2, 149 stays at 2 and 150 becomes 3.
    const struct {
        int minutes;
        QString label;
    } cases[] = {
        {0, u"۰ دقیقه"_s}, {59, u"۵۹ دقیقه"_s}, {60, u"۱ ساعت"_s},  {89, u"۱ ساعت"_s},
        {90, u"۲ ساعت"_s}, {150, u"۳ ساعت"_s},  {149, u"۲ ساعت"_s}, {600, u"۱۰ ساعت"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(course(c.minutes).durationLabel(), c.label) << c.minutes;
    }
}

TEST(CourseSummaryTest, RatingLabelNeedsAtLeastOneRating) {
    CourseSummary c;
    c.ratingAvg = 4.5;
    // An average without ratings behind it is not shown: 4.5 with a count of 0 gives no label at
    // all, rather than a zero.
    c.ratingCount = 0;
    EXPECT_EQ(c.ratingLabel(), std::nullopt);
    c.ratingCount = 3;
    EXPECT_EQ(c.ratingLabel(), u"۴٫۵"_s);
    // A whole average drops its decimal part, so 4.0 reads as a single digit, while 4.5 above
    // keeps one decimal after the Persian separator.
    c.ratingAvg = 4.0;
    c.ratingCount = 12;
    EXPECT_EQ(c.ratingLabel(), u"۴"_s);
}

TEST(CourseSummaryTest, MetaLineJoinsLengthAndLessons) {
    // The length goes through the same rounding as the duration label, so 150 minutes appears as 3
    // hours. Two spaces stand on each side of the middle dot.
    EXPECT_EQ(course(150, 12).metaLine(), u"۳ ساعت  \u00B7  ۱۲ درس"_s);
    EXPECT_EQ(course(45, 1).metaLine(), u"۴۵ دقیقه  \u00B7  ۱ درس"_s);
}

TEST(CourseChapterTest, LessonsLabelCountsLessons) {
    CourseChapter c;
    // The label is made from lessonsCount and not from the lessons list, which is empty here.
    // Thousands are grouped with the Persian separator.
    c.lessonsCount = 1200;
    EXPECT_EQ(c.lessonsLabel(), u"۱٬۲۰۰ درس"_s);
}

TEST(LessonAttachmentTest, KindByExactMime) {
    // The whole MIME text must match. A charset parameter or a capital letter is enough to lose
    // the PDF label and get the general word for a file, as an unlisted or empty type does.
    const struct {
        QString mime;
        QString kind;
    } cases[] = {
        {u"application/pdf"_s, u"PDF"_s},
        {u"application/zip"_s, u"ZIP"_s},
        {u"application/x-zip-compressed"_s, u"ZIP"_s},
        {u"image/png"_s, u"PNG"_s},
        {u"image/jpeg"_s, u"JPG"_s},
        {u"image/webp"_s, u"WEBP"_s},
        {u"text/plain"_s, u"TXT"_s},
        {u"application/msword"_s, u"DOC"_s},
        {u"application/vnd.openxmlformats-officedocument.wordprocessingml.document"_s, u"DOC"_s},
        {u"application/vnd.ms-excel"_s, u"XLS"_s},
        {u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_s, u"XLS"_s},
        {u"application/pdf; charset=utf-8"_s, u"فایل"_s},
        {u"Application/PDF"_s, u"فایل"_s},
        {u"video/mp4"_s, u"فایل"_s},
        {QString(), u"فایل"_s},
    };
    for (const auto& c : cases) {
        // The outer parentheses keep the commas inside the braces from being taken as separators
        // between macro arguments.
        EXPECT_EQ((LessonAttachment{u"a"_s, u"t"_s, c.mime, 1}.kind()), c.kind)
            << c.mime.toStdString();
    }
}

TEST(LessonStateTest, FromWireMapsEveryOtherTextToLocked) {
    EXPECT_EQ(LessonState::fromWire(u"done"), LessonState::done);
    EXPECT_EQ(LessonState::fromWire(u"current"), LessonState::current);
    EXPECT_EQ(LessonState::fromWire(u"locked"), LessonState::locked);
    // Matching is case-sensitive, and text that is not recognised falls to locked, so a misspelt
    // state does not show a lesson as done or current.
    EXPECT_EQ(LessonState::fromWire(u"Done"), LessonState::locked);
    EXPECT_EQ(LessonState::fromWire(u""), LessonState::locked);
}

TEST(CourseDetailTest, LessonsRunChapterByChapter) {
    const CourseDetail d = twoChapters();
    QList<qint64> ids;
    for (const CourseLesson& l : d.lessons()) {
        ids.append(l.id);
    }
    EXPECT_EQ(ids, (QList<qint64>{11, 12, 13, 21, 22}));
    EXPECT_TRUE(CourseDetail{}.lessons().isEmpty());
}

TEST(CourseDetailTest, IndexOfCountsAcrossChapters) {
    const CourseDetail d = twoChapters();
    // Positions start at 1 and run on through the chapters: 21 is first in its chapter but follows
    // three lessons, so it is number 4. An unknown id gives nullopt, not 0.
    EXPECT_EQ(d.indexOf(11), 1);
    EXPECT_EQ(d.indexOf(21), 4); // first chapter's count + 1
    EXPECT_EQ(d.indexOf(22), 5);
    EXPECT_EQ(d.indexOf(99), std::nullopt);
}

TEST(CourseDetailTest, LessonByIdTakesTheFirstMatch) {
    // Id 12 is in both chapters with different states, so the state tells which copy was returned:
    // locked means the one in the first chapter.
    CourseDetail d = twoChapters({lesson(11), lesson(12)}, {lesson(12, LessonState::done)});
    ASSERT_TRUE(d.lessonById(12));
    EXPECT_EQ(d.lessonById(12)->state, LessonState::locked);
    EXPECT_EQ(d.lessonById(99), std::nullopt);
}

TEST(CourseDetailTest, NextAfterCrossesIntoTheNextChapter) {
    const CourseDetail d = twoChapters();
    EXPECT_EQ(idOf(d.nextAfter(11)), 12);
    // Lesson 13 ends its chapter, so the search goes on to 21. After the last lesson there is
    // nothing, and an unknown id also gives nothing instead of starting from the first lesson.
    EXPECT_EQ(idOf(d.nextAfter(13)), 21);
    EXPECT_EQ(idOf(d.nextAfter(22)), std::nullopt);
    EXPECT_EQ(idOf(d.nextAfter(99)), std::nullopt);
}

TEST(CourseDetailTest, PreviewLessonPrefersTheNamedFreeLesson) {
    // A named lesson wins only if it exists and is free: 21 is taken although 12 is free and comes
    // earlier. If 13 is named but not free, or 99 does not exist, the first free lesson in course
    // order is used. With no free lesson the result is empty, even when one is named.
    const struct {
        const char* name;
        std::optional<qint64> previewId;
        QList<qint64> freeIds;
        std::optional<qint64> expected;
    } cases[] = {
        {"named and free", 21, {12, 21}, 21},   {"named but not free", 13, {12, 21}, 12},
        {"named lesson missing", 99, {21}, 21}, {"none named", std::nullopt, {13, 22}, 13},
        {"nothing free", 12, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        // Each case has the same five lessons; only the free flags change, according to freeIds.
        auto l = [&](qint64 id) { return lesson(id, LessonState::locked, c.freeIds.contains(id)); };
        CourseDetail d = twoChapters({l(11), l(12), l(13)}, {l(21), l(22)});
        d.previewLessonId = c.previewId;
        EXPECT_EQ(idOf(d.previewLesson()), c.expected) << c.name;
    }
}

TEST(CourseDetailTest, ResumeLessonIsTheFirstCurrentElseTheFirst) {
    using S = LessonState;
    // With every lesson done there is no current one, so resuming goes back to the first lesson of
    // the course.
    EXPECT_EQ(idOf(twoChapters({lesson(11, S::done), lesson(12, S::done)}, {lesson(21, S::done)})
                       .resumeLesson()),
              11);
    // The locked lesson 12 is passed over although it is the first unfinished one, because only a
    // current state counts. Of the two current lessons the earlier, 21, is taken.
    EXPECT_EQ(idOf(twoChapters({lesson(11, S::done), lesson(12)},
                               {lesson(21, S::current), lesson(22, S::current)})
                       .resumeLesson()),
              21);
    EXPECT_EQ(idOf(CourseDetail{}.resumeLesson()), std::nullopt);
    // The explicit empty lists replace the default lessons, giving two chapters without lessons.
    // That must end as the course without chapters does, with no lesson.
    EXPECT_EQ(idOf(twoChapters({}, {}).resumeLesson()), std::nullopt);
}

TEST(CourseDetailTest, SuggestedPartsAreRequiredThenKits) {
    CourseDetail d;
    d.requiredParts = {{u"board"_s, 100}, {u"cable"_s, 10}};
    d.kits = {{u"kit"_s, 500}};
    QStringList names;
    for (const CoursePartOffer& p : d.suggestedParts()) {
        names.append(p.name);
    }
    EXPECT_EQ(names, (QStringList{u"board"_s, u"cable"_s, u"kit"_s}));
}

TEST(CourseQueryTest, StartsAtPopularPageOneAndKeepsChoices) {
    const CourseQuery start;
    EXPECT_EQ(start.category, std::nullopt);
    EXPECT_EQ(start.sort, CourseSort::popular);
    EXPECT_EQ(start.page, 1);

    // Each call returns a changed query and leaves its source alone, so the const queries can be
    // chained and reused below.
    const CourseQuery chosen = start.withCategory(u"robotics"_s).withSort(CourseSort::cheap);
    const CourseQuery third = chosen.atPage(3);
    EXPECT_EQ(third.category, u"robotics"_s);
    EXPECT_EQ(third.sort, CourseSort::cheap);
    EXPECT_EQ(third.page, 3);

    // A new sort or category changes which courses a page number refers to, so both go back to
    // page 1, and each keeps the other choice. Clearing the category counts as a change too.
    EXPECT_EQ(third.withSort(CourseSort::rating).page, 1);
    EXPECT_EQ(third.withSort(CourseSort::rating).category, u"robotics"_s);
    EXPECT_EQ(third.withCategory(std::nullopt).page, 1);
    EXPECT_EQ(third.withCategory(std::nullopt).sort, CourseSort::cheap);
}

TEST(CourseSortTest, MembersInListOrderWithServiceNames) {
    QStringList names;
    for (CourseSort s : CourseSort::all) {
        names.append(s.name());
    }
    EXPECT_EQ(names,
              (QStringList{u"popular"_s, u"newest"_s, u"cheap"_s, u"expensive"_s, u"rating"_s}));
}

TEST(CourseCtaKindTest, OwnedThenCartThenSignedIn) {
    // Ownership is decided first, then the cart, then the sign-in. An owned course resumes even
    // when signed out, and a course in the cart leads to the cart without a sign-in; only when
    // both are false does signedIn choose between buying and signing in.
    const struct {
        bool owned, inCart, signedIn;
        CourseCtaKind::Value expected;
    } cases[] = {
        {true, true, true, CourseCtaKind::resume},     {true, false, false, CourseCtaKind::resume},
        {false, true, false, CourseCtaKind::viewCart}, {false, false, true, CourseCtaKind::buy},
        {false, false, false, CourseCtaKind::signIn},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CourseCtaKind::choose(c.owned, c.inCart, c.signedIn), c.expected)
            << c.owned << c.inCart << c.signedIn;
    }
    // forCourse reads the ownership from the summary itself, so the caller does not pass it
    // separately.
    CourseSummary owned;
    owned.isOwned = true;
    EXPECT_EQ(CourseCtaKind::forCourse(owned, false), CourseCtaKind::resume);
}
