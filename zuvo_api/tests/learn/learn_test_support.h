#pragma once

// What the learning-record tests share: every learning record type, their minimal objects and
// small edits on them.

#include "zuvo_api/src/deserialize.h"
#include "zuvo_api/src/model/learn_catalogue_records.h"
#include "zuvo_api/src/model/learn_commerce_records.h"
#include "zuvo_api/src/model/learn_dashboard_records.h"
#include "zuvo_api/src/model/learn_playback_records.h"
#include "zuvo_api/src/model/learn_study_records.h"
#include "zuvo_api/src/model/learn_workshop_search_records.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <any>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace zuvo::api::test {

template <typename... R> struct Types {};

// The learning records: the fixture minimal_records.json holds one minimal object for each.
using LearningRecords = Types<
    BadgeResource, BadgeResourceCriteria, BannerResource, BannersIndex200Response, BlogPick,
    CertificateResource, ChapterResource, ContinueCard, ContinueCourse, ContinueLesson,
    CourseCategoriesIndex200Response, CourseCategoryNode, CourseCategoryRef, CourseDetailResource,
    CourseQuizRow, CoursesIndex200Response, CoursesIndex200ResponseDataInner,
    CoursesIndex200ResponseMeta, CoursesReviewsIndex200Response, CoursesReviewsIndex200ResponseMeta,
    CoursesShow200Response, EnrolledCourseResource, EnrolledCourseResourceCourse, HeartbeatRequest,
    HomeBadge, HomeWorkshopCard, HomeWorkshopCourse, LessonAttachmentRow, LessonProgressRequest,
    LessonResource, LessonsDownload201Response, LessonsDownload201ResponseData,
    LessonsDownload201ResponseDataPolicy, LessonsDownloadRelease200Response,
    LessonsDownloadRelease200ResponseData, LessonsNotesIndex200Response,
    LessonsNotesStore201Response, LessonsPlayback201Response, LessonsPlayback201ResponseData,
    LessonsProgress200Response, LessonsProgress200ResponseData, LessonsQuestionsIndex200Response,
    LessonsQuestionsStore201Response, MeBadges200Response, MeBadges200ResponseMeta,
    MeCertificates200Response, MeCourses200Response, MeCourses200ResponseMeta,
    MeCourses200ResponseMetaCounts, MeGoalUpdate200Response, MeGoalUpdate200ResponseData,
    MeGoalUpdateRequest, MeHome200Response, MeHome200ResponseData,
    MeHome200ResponseDataActivityInner, MeHome200ResponseDataActivityInnerSubject,
    MeHome200ResponseDataBadges, MeHome200ResponseDataDailyGoal, MeHome200ResponseDataStats,
    MeHome200ResponseDataStreak, MeHome200ResponseMeta, MeStreak200Response,
    MeStreak200ResponseData, NoteRequest, NoteResource, OfflineDownloadRequest, OpenQuizAttempt,
    OwnedCourse, PlaybackHeartbeat200Response, PlaybackHeartbeat200ResponseData, PlaybackRequest,
    PlaybackWatermark, PopularCourse, QuestionRequest, QuestionResource, QuestionResourceAuthor,
    QuizOptionRow, QuizQuestionRow, QuizReviewRow, QuizSubmissionRequest,
    QuizSubmissionRequestAnswersInner, QuizzesAttemptsStore201Response,
    QuizzesAttemptsStore201ResponseData, QuizzesAttemptsSubmit200Response,
    QuizzesAttemptsSubmit200ResponseData, QuizzesAttemptsSubmit200ResponseDataAttempts,
    QuizzesShow200Response, QuizzesShow200ResponseData, QuizzesShow200ResponseDataAttempts,
    RecommendationNote, RecommendedCourse, ReviewRequest, Search200Response, Search200ResponseMeta,
    SearchHit, ShopPick, StreakDay, WorkshopCourseRef, WorkshopInstructorRef, WorkshopResource,
    WorkshopResourceRecording, WorkshopsIndex200Response, WorkshopsReminderSet201Response,
    WorkshopsReminderSet201ResponseData, WorkshopsShow200Response>;

// Commerce records the learning records nest.
using NestedCommerceRecords =
    Types<AddressResourceProvince, PartCardResource, PartCardResourceBrand,
          PartCardResourceCategory, CommentResource, CommentResourceAuthor, CommentResourceSubject,
          PostsCommentsStore201Response>;

// Name to the encoding of a value the registry decoded under that name (the value must be of
// that record type).
using Encoder = std::function<Json(const std::any&)>;

template <typename... R> void addEncoders(QHash<QString, Encoder>& out, Types<R...>) {
    ((out[QString::fromLatin1(wire::nameOf<R>())] =
          [](const std::any& v) { return wire::encodeFields(std::any_cast<const R&>(v)); }),
     ...);
}

inline const QHash<QString, Encoder>& encoders() {
    static const QHash<QString, Encoder> table = [] {
        QHash<QString, Encoder> out;
        addEncoders(out, LearningRecords{});
        addEncoders(out, NestedCommerceRecords{});
        return out;
    }();
    return table;
}

template <typename... R> QStringList wireNames(Types<R...>) {
    return {QString::fromLatin1(wire::nameOf<R>())...};
}

// One minimal valid object per learning record (read from minimal_records.json): every required
// key with a value of its kind, every nullable key null, no optional key. Lists of other records
// hold one minimal element.
inline const Json& minimalRecords() {
    static const Json all = [] {
        QFile file(QStringLiteral(ZUVO_LEARN_FIXTURES "/minimal_records.json"));
        if (!file.open(QIODevice::ReadOnly)) {
            throw std::runtime_error("minimal_records.json cannot be read");
        }
        return Json::parse(file.readAll().toStdString());
    }();
    return all;
}

// The minimal object of a learning record (also of the nested commerce records).
inline Json minimal(const std::string& name) {
    static const Json extra = Json::parse(R"({
        "AddressResourceProvince": {"id": 5, "name": null},
        "CommentResourceAuthor": {"name": null},
        "CommentResource": {"id": 1, "body": "b", "likes_count": 0, "liked_by_me": false,
            "created_at": "2025-01-01T00:00:00Z", "author": {"name": "n"}, "rating": null,
            "is_instructor": false, "replies": []}
    })");
    if (name == "PostsCommentsStore201Response") {
        return Json{{"data", extra.at("CommentResource")}};
    }
    if (minimalRecords().contains(name)) {
        return minimalRecords().at(name);
    }
    return extra.at(name);
}

// One change at a JSON pointer: set the value there, or remove the key when no value is given.
struct Edit {
    std::string pointer;
    std::optional<Json> value = std::nullopt;
};

inline Json edited(Json json, const std::vector<Edit>& edits) {
    for (const auto& e : edits) {
        const Json::json_pointer at(e.pointer);
        if (e.value) {
            json[at] = *e.value;
        } else {
            json[at.parent_pointer()].erase(at.back());
        }
    }
    return json;
}

// Removes a key.
inline Edit drop(std::string pointer) {
    return Edit{std::move(pointer), std::nullopt};
}

} // namespace zuvo::api::test
