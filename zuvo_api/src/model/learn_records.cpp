/*
 * Enters the learning records in a RecordTable, so that code holding the table can work with them
 * without naming each type itself. The records are declared in the included headers; this code
 * adds no fields or conversions and only lists the types, grouped by subject. Requests, replies,
 * their nested rows and the reply aliases are all listed side by side, so a nested type has its
 * own entry next to the record that holds it.
 */
#include "zuvo_api/src/model/learn_catalogue_records.h"
#include "zuvo_api/src/model/learn_commerce_records.h"
#include "zuvo_api/src/model/learn_dashboard_records.h"
#include "zuvo_api/src/model/learn_playback_records.h"
#include "zuvo_api/src/model/learn_study_records.h"
#include "zuvo_api/src/model/learn_workshop_search_records.h"
#include "zuvo_api/src/model/record_table.h"

namespace zuvo::api {

// Fills the caller's table and returns nothing; the table is only borrowed by reference. The types
// are template arguments, so a misspelt name fails to compile, but a record left out of the lists
// causes no error here and is simply not added by this function. When a struct is added to one of
// the headers, add it to the matching group as well. Names such as ShopPick or BannerResource
// belong here too, although their fields live in domain types.
void registerLearnRecords(RecordTable& table) {
    // Catalogue, course page, reviews, certificates.
    table.add<CoursesIndex200Response, CoursesIndex200ResponseDataInner,
              CoursesIndex200ResponseMeta, CourseCategoriesIndex200Response, CourseCategoryNode,
              CourseCategoryRef, CoursesShow200Response, CourseDetailResource, ChapterResource,
              LessonResource, LessonAttachmentRow, CourseQuizRow, CoursesReviewsIndex200Response,
              CoursesReviewsIndex200ResponseMeta, ReviewRequest, MeCertificates200Response,
              CertificateResource>();
    // Playback, heartbeats, progress, downloads.
    table.add<PlaybackRequest, LessonsPlayback201Response, LessonsPlayback201ResponseData,
              PlaybackWatermark, LessonsDownload201ResponseDataPolicy, HeartbeatRequest,
              PlaybackHeartbeat200Response, PlaybackHeartbeat200ResponseData, LessonProgressRequest,
              LessonsProgress200Response, LessonsProgress200ResponseData, OfflineDownloadRequest,
              LessonsDownload201Response, LessonsDownload201ResponseData,
              LessonsDownloadRelease200Response, LessonsDownloadRelease200ResponseData>();
    // Notes, questions, quizzes.
    table
        .add<NoteRequest, NoteResource, LessonsNotesIndex200Response, LessonsNotesStore201Response,
             QuestionRequest, QuestionResource, QuestionResourceAuthor,
             LessonsQuestionsIndex200Response, LessonsQuestionsStore201Response,
             QuizzesShow200Response, QuizzesShow200ResponseData, QuizzesShow200ResponseDataAttempts,
             OpenQuizAttempt, QuizQuestionRow, QuizOptionRow, QuizzesAttemptsStore201Response,
             QuizzesAttemptsStore201ResponseData, QuizzesAttemptsSubmit200Response,
             QuizzesAttemptsSubmit200ResponseData, QuizzesAttemptsSubmit200ResponseDataAttempts,
             QuizReviewRow, QuizSubmissionRequest, QuizSubmissionRequestAnswersInner>();
    // Workshops, search.
    table.add<WorkshopsShow200Response, WorkshopResource, WorkshopCourseRef, WorkshopInstructorRef,
              WorkshopResourceRecording, WorkshopsReminderSet201Response,
              WorkshopsReminderSet201ResponseData, WorkshopsIndex200Response, Search200Response,
              Search200ResponseMeta, SearchHit>();
    // My courses, dashboard, streak and goal, badges, banners.
    table.add<MeCourses200Response, MeCourses200ResponseMeta, MeCourses200ResponseMetaCounts,
              EnrolledCourseResource, EnrolledCourseResourceCourse, OwnedCourse, ContinueCard,
              ContinueCourse, ContinueLesson, RecommendedCourse, RecommendationNote, PopularCourse,
              ShopPick, BlogPick, MeHome200ResponseDataActivityInner,
              MeHome200ResponseDataActivityInnerSubject, MeHome200ResponseDataBadges, HomeBadge,
              HomeWorkshopCard, HomeWorkshopCourse, MeHome200ResponseDataStreak,
              MeHome200ResponseDataDailyGoal, MeStreak200Response, MeStreak200ResponseData,
              StreakDay, MeGoalUpdateRequest, MeGoalUpdate200Response, MeGoalUpdate200ResponseData,
              MeHome200Response, MeHome200ResponseData, MeHome200ResponseMeta,
              MeHome200ResponseDataStats, MeBadges200Response, MeBadges200ResponseMeta,
              BadgeResource, BadgeResourceCriteria, BannersIndex200Response, BannerResource>();
    // Enums go in through addEnum, apart from the structs, because an enum maps whole values to
    // texts and has no field list for add to work with.
    table.addEnum<CourseLevel, CourseSort, CourseTag>();

    // Commerce and community records that learning records nest (defined once, here).
    table.add<AddressResourceProvince, PartCardResource, PartCardResourceBrand,
              PartCardResourceCategory, CommentResource, CommentResourceAuthor,
              CommentResourceSubject, PostsCommentsStore201Response>();
}

} // namespace zuvo::api
