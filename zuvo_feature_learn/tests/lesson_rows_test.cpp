/*
 * Checks the pure functions behind the lesson page: speed steps, title lines, the neighbours of a
 * lesson and the course progress. The course tests share one small course with an empty chapter
 * and a locked lesson, the two places where walking the lesson list could go wrong. Progress is
 * read from the player state and the course together.
 */
#include "zuvo_feature_learn/src/lesson_rows.h"

#include <gtest/gtest.h>

using namespace zuvo::feature::learn;
using zuvo::domain::CourseChapter;
using zuvo::domain::CourseDetail;
using zuvo::domain::CourseLesson;
using zuvo::domain::LessonState;

namespace {

CourseLesson lesson(qint64 id, LessonState state = LessonState::current, bool accessible = true) {
    CourseLesson l;
    l.id = id;
    l.title = QString::number(id);
    l.state = state;
    l.isAccessible = accessible;
    return l;
}

// 101, 102 (done) | (empty chapter) | 103 (locked), 104
CourseDetail course() {
    CourseDetail c;
    c.chapters = {
        {.title = "شروع کار",
         .position = 1,
         .lessons = {lesson(101), lesson(102, LessonState::done)}},
        {.title = "خالی", .position = 2},
        {.title = "سنسورها",
         .position = 3,
         .lessons = {lesson(103, LessonState::locked, false), lesson(104)}},
    };
    return c;
}

} // namespace

TEST(LessonPage, StepsSpeedAlongTheListWithinItsEnds) {
    struct Case {
        double rate;
        int steps;
        double expected;
    };
    // A rate that is not in the list counts as 1.0: 0.5 one step up gives 1.25, and 3.0 one step
    // down gives 0.75. Steps past an end stop there, so 1.5 by 10 gives 2.0.
    for (const Case& c :
         {Case{2.0, 1, 2.0}, Case{0.75, -1, 0.75}, Case{0.5, 1, 1.25}, Case{1.0, 1, 1.25},
          Case{1.25, -1, 1.0}, Case{1.5, 10, 2.0}, Case{3.0, -1, 0.75}}) {
        EXPECT_EQ(stepSpeed(c.rate, c.steps), c.expected) << c.rate << " by " << c.steps;
    }
}

TEST(LessonPage, ChapterAndLessonLines) {
    EXPECT_EQ(LessonPlayerDesktopCopy::chapterLine(12, "شروع کار"), "فصل ۱۲ — شروع کار");
    EXPECT_EQ(LessonPlayerDesktopCopy::lessonLine(2, "نصب"), "درس ۲ — نصب");
}

TEST(LessonPage, PreviousLessonAndChapterAcrossChapters) {
    const CourseDetail c = course();
    EXPECT_FALSE(previousOf(c, 101));
    EXPECT_EQ(previousOf(c, 102)->id, 101);
    // Across the empty chapter; a locked previous lesson is still the previous one.
    EXPECT_EQ(previousOf(c, 103)->id, 102);
    EXPECT_EQ(previousOf(c, 104)->id, 103);
    EXPECT_FALSE(previousOf(c, 999));

    EXPECT_EQ(chapterOf(c, 102)->position, 1);
    EXPECT_EQ(chapterOf(c, 104)->position, 3);
    EXPECT_FALSE(chapterOf(c, 999));
}

TEST(LessonPage, ProgressFromTheHeartbeatElseFromTheLessons) {
    const CourseDetail c = course();
    LessonPlayerState state{.ref = {"arduino-basics", 104}};
    // One of the four lessons is done, so 1/4.
    EXPECT_EQ(progressOf(state, c), 0.25);

    // Completed here counts once, also for a lesson the course already has done.
    state.playback.lessonCompleted = true;
    EXPECT_EQ(progressOf(state, c), 0.5);
    // With 104 completed the share was 2/4; lesson 102 is already done in the course, so it stays
    // 1/4.
    state.ref.lessonId = 102;
    EXPECT_EQ(progressOf(state, c), 0.25);

    // The heartbeat's percent wins over the lesson states, also above 100.
    state.playback.courseProgressPct = 40;
    EXPECT_DOUBLE_EQ(*progressOf(state, c), 0.4);
    state.playback.courseProgressPct = 130;
    EXPECT_DOUBLE_EQ(*progressOf(state, c), 1.3);

    // With no lessons there is no share to compute, so the result is empty instead of a division
    // by zero.
    EXPECT_FALSE(progressOf(LessonPlayerState{}, CourseDetail{}));
}
