/*
 * Checks that the learning records decode from JSON, refuse malformed input with an error naming
 * the exact record and key, and encode back to the expected text. Two tables drive the broad
 * checks: each row starts from a minimal sample of a record, changes it by path and states the
 * outcome. Those table tests go through the registry by type name, while most of the later ones
 * call fromJson and toJson on the concrete types to look at field values, equality, hashes and
 * request bodies. Each test builds its own input and shares no state with the others, so they can
 * run in any order.
 */
#include "learn_test_support.h"

#include <gtest/gtest.h>

using namespace zuvo::api;
using namespace zuvo::api::test;

namespace {

// Decodes `json` under `type` through the registry; the failing (record, key), or nothing.
std::optional<std::pair<QString, QString>> decodeError(const Json& json, const char* type) {
    try {
        // The decoded value is dropped because the throw is the signal wanted here. An exception
        // of another type is not caught and ends the calling test as a failure.
        deserializeValue(json, QString::fromLatin1(type));
    } catch (const WireDecodeError& e) {
        // The key is optional in the error. The "(none)" text keeps a failure without a key apart
        // from a successful decode, and it matches no key expected in the table, so such a row
        // fails with a readable difference.
        return std::pair(e.record(), e.key().value_or(QStringLiteral("(none)")));
    }
    // Reached when decoding succeeded, which the error table treats as a failed case.
    return std::nullopt;
}

// Runs a full round trip: JSON to a decoded value, then back to JSON. One name selects both the
// decoder and the encoder, so a type used in the round trip table has to be known to both lookups.
Json reencoded(const Json& json, const char* type) {
    const QString name = QString::fromLatin1(type);
    return encoders().value(name)(deserializeValue(json, name));
}

// Gives a chapter that is sound except for its first lesson. Placed as the second chapter of a
// course, it shows that the error names LessonResource and "state", not the chapter, the list or
// the reply around it.
Json chapterMissingLessonState() {
    Json chapter = minimal("ChapterResource");
    // Relies on the sample chapter holding at least one lesson. With an empty list, index 0 would
    // append a null, and erasing a key from a null throws before the decoder is reached.
    chapter["lessons"][0].erase("state");
    return chapter;
}

// Puts the leaf at /0/children/0/children/0 of the returned array, so the tree has three levels
// including the leaf. The outer array is there because the result replaces the "/data" list of the
// categories reply.
Json categoryTree(const Json& leaf) {
    Json node = minimal("CourseCategoryNode");
    // Copied before the root receives its children, so both upper levels start from the same plain
    // sample and the root does not end up nested in itself.
    Json mid = node;
    mid["children"] = Json::array({leaf});
    node["children"] = Json::array({mid});
    return Json::array({node});
}

// Answers are decoded by the same record as questions, so the missing author is reported as
// QuestionResource. The result is a list of one because it replaces a whole "answers" value.
Json questionWithoutAuthor() {
    Json answer = minimal("QuestionResource");
    answer.erase("author");
    return Json::array({answer});
}

// Covers two shapes in one object: a group with an empty list, and a group holding one hit. The
// round trip expects both back unchanged, so an encoder that skips empty groups or filters group
// names would break that case.
Json searchGroups() {
    Json groups = Json::object();
    groups["courses"] = Json::array();
    groups["videos"] = Json::array({minimal("SearchHit")});
    return groups;
}

// With no arguments this is the plain sample comment. Since a reply is itself a comment, calls can
// be nested to build a reply tree, as the two-level round trip case does.
Json comment(std::vector<Edit> edits = {}) {
    return edited(minimal("CommentResource"), edits);
}

// One input that must be refused. The type says what to decode the JSON as, while the record and
// key say where the failure must be reported; the two names differ when the fault lies in a nested
// record.
struct ErrorCase {
    const char* title;
    const char* type;
    Json json;
    // The innermost record being decoded when the failure occurs. For a reply whose first card
    // lacks "subtitle", the type is CoursesIndex200Response but this is
    // CoursesIndex200ResponseDataInner.
    const char* record;
    // The key as spelled in the JSON, not the C++ member name. A bad element in a list of plain
    // values is charged to the list itself: ["a", 1] under "includes" gives "includes", with no
    // index.
    const char* key;
};

// One input that must be accepted, with the differences expected after decoding and encoding. An
// empty change list means the output text must equal the input text.
struct RoundTripCase {
    const char* title;
    const char* type;
    Json json;
    // Applied to `json` to give what encoding the decoded record must write.
    std::vector<Edit> expectedChanges;
};

// The rows fix how strict decoding is. Booleans refuse 0, 1 and text, and integers refuse digits
// sent as text. Distribution counts refuse even 3.0, although other integer fields accept a
// fractional form, as the round trip table shows. A key can be required and still nullable: the
// playback grant fails without "watermark" but accepts null there, while the download grant
// refuses null as well.
std::vector<ErrorCase> errorCases() {
    // Paths walk the JSON by key or array index. In "/data/5/0/sku" the 5 is a key of the search
    // data object and the 0 is the first hit in that group. Dropping a key and setting it to null
    // are separate cases, since some fields accept null but not absence.
    auto m = [](const char* name, std::vector<Edit> edits) { return edited(minimal(name), edits); };
    // Where the blame lands depends on how far decoding got. A null instructor is reported by
    // CourseDetailResource as "instructor", but an instructor object without "name" is reported by
    // the nested record as "name". Likewise [true] as the streak page's "week" is charged to
    // "week", because the element never became a day record. When several sections are bad, the
    // earlier field wins: with both stats and badges broken, the error is "certificates" in the
    // stats.
    return {
        // Conventions and the course page.
        {"lesson without state in chapter 2", "CoursesShow200Response",
         m("CoursesShow200Response",
           {{"/data/chapters",
             Json::array({minimal("ChapterResource"), chapterMissingLessonState()})}}),
         "LessonResource", "state"},
        {"chapter title null", "ChapterResource", m("ChapterResource", {{"/title", nullptr}}),
         "ChapterResource", "title"},
        {"chapter title a number", "ChapterResource", m("ChapterResource", {{"/title", 5}}),
         "ChapterResource", "title"},
        {"position as digits text", "ChapterResource", m("ChapterResource", {{"/position", "3"}}),
         "ChapterResource", "position"},
        {"detail without kits", "CourseDetailResource", m("CourseDetailResource", {drop("/kits")}),
         "CourseDetailResource", "kits"},
        {"attachment id a number", "LessonAttachmentRow", m("LessonAttachmentRow", {{"/id", 9}}),
         "LessonAttachmentRow", "id"},
        {"includes holding a number", "CourseDetailResource",
         m("CourseDetailResource", {{"/includes", Json::array({"a", 1})}}), "CourseDetailResource",
         "includes"},
        {"instructor null", "CourseDetailResource",
         m("CourseDetailResource", {{"/instructor", nullptr}}), "CourseDetailResource",
         "instructor"},
        {"instructor without name", "CourseDetailResource",
         m("CourseDetailResource", {drop("/instructor/name")}), "AddressResourceProvince", "name"},
        {"card in a page without subtitle", "CoursesIndex200Response",
         m("CoursesIndex200Response", {drop("/data/0/subtitle")}),
         "CoursesIndex200ResponseDataInner", "subtitle"},
        {"category node without children", "CourseCategoryNode",
         m("CourseCategoryNode", {drop("/children")}), "CourseCategoryNode", "children"},
        {"failure three levels down the tree", "CourseCategoriesIndex200Response",
         m("CourseCategoriesIndex200Response",
           {{"/data", categoryTree(m("CourseCategoryNode", {{"/courses_count", "x"}}))}}),
         "CourseCategoryNode", "courses_count"},
        {"part card without image", "CourseDetailResource",
         m("CourseDetailResource", {drop("/kits/0/image")}), "PartCardResource", "image"},
        // Reviews.
        {"distribution count 3.0", "CoursesReviewsIndex200ResponseMeta",
         m("CoursesReviewsIndex200ResponseMeta", {{"/distribution", Json::parse(R"({"5": 3.0})")}}),
         "CoursesReviewsIndex200ResponseMeta", "distribution"},
        {"distribution count as text", "CoursesReviewsIndex200ResponseMeta",
         m("CoursesReviewsIndex200ResponseMeta", {{"/distribution", Json::parse(R"({"5": "3"})")}}),
         "CoursesReviewsIndex200ResponseMeta", "distribution"},
        {"meta without distribution", "CoursesReviewsIndex200ResponseMeta",
         m("CoursesReviewsIndex200ResponseMeta", {drop("/distribution")}),
         "CoursesReviewsIndex200ResponseMeta", "distribution"},
        {"review without rating key", "CoursesReviewsIndex200Response",
         m("CoursesReviewsIndex200Response",
           {{"/data", Json::array({comment({drop("/rating")})})}}),
         "CommentResource", "rating"},
        {"review subject of another type", "PostsCommentsStore201Response",
         m("PostsCommentsStore201Response",
           {{"/data",
             comment({{"/subject",
                       Json::parse(R"({"type": "course", "slug": "s", "title": "t"})")}})}}),
         "CommentResourceSubject", "type"},
        // Certificates.
        {"certificate without pdf_url", "MeCertificates200Response",
         m("MeCertificates200Response", {drop("/data/0/pdf_url")}), "CertificateResource",
         "pdf_url"},
        {"revoked 0", "CertificateResource", m("CertificateResource", {{"/revoked", 0}}),
         "CertificateResource", "revoked"},
        {"revoked as text", "CertificateResource",
         m("CertificateResource", {{"/revoked", "false"}}), "CertificateResource", "revoked"},
        // Playback, heartbeats, downloads.
        {"grant without watermark", "LessonsPlayback201ResponseData",
         m("LessonsPlayback201ResponseData", {drop("/watermark")}),
         "LessonsPlayback201ResponseData", "watermark"},
        {"policy without max_height", "LessonsPlayback201ResponseData",
         m("LessonsPlayback201ResponseData", {{"/policy", Json::object()}}),
         "LessonsDownload201ResponseDataPolicy", "max_height"},
        {"rendition as text", "LessonsPlayback201ResponseData",
         m("LessonsPlayback201ResponseData", {{"/renditions", Json::array({1080, "720"})}}),
         "LessonsPlayback201ResponseData", "renditions"},
        {"platform Windows", "PlaybackRequest", m("PlaybackRequest", {{"/platform", "Windows"}}),
         "PlaybackRequest", "platform"},
        {"watermark without period_seconds", "LessonsPlayback201Response",
         m("LessonsPlayback201Response", {{"/data/watermark", minimal("PlaybackWatermark")},
                                          drop("/data/watermark/period_seconds")}),
         "PlaybackWatermark", "period_seconds"},
        {"heartbeat answer without progress", "PlaybackHeartbeat200Response",
         m("PlaybackHeartbeat200Response", {drop("/data/course_progress_pct")}),
         "PlaybackHeartbeat200ResponseData", "course_progress_pct"},
        {"lesson progress null", "LessonsProgress200ResponseData",
         m("LessonsProgress200ResponseData", {{"/course_progress_pct", nullptr}}),
         "LessonsProgress200ResponseData", "course_progress_pct"},
        {"lesson_completed 1", "PlaybackHeartbeat200ResponseData",
         m("PlaybackHeartbeat200ResponseData", {{"/lesson_completed", 1}}),
         "PlaybackHeartbeat200ResponseData", "lesson_completed"},
        {"download grant watermark null", "LessonsDownload201ResponseData",
         m("LessonsDownload201ResponseData", {{"/watermark", nullptr}}),
         "LessonsDownload201ResponseData", "watermark"},
        {"download grant without policy", "LessonsDownload201Response",
         m("LessonsDownload201Response", {drop("/data/policy")}), "LessonsDownload201ResponseData",
         "policy"},
        {"released null", "LessonsDownloadRelease200Response",
         m("LessonsDownloadRelease200Response", {{"/data/released", nullptr}}),
         "LessonsDownloadRelease200ResponseData", "released"},
        // Notes and questions.
        {"note without timestamp_seconds", "NoteResource",
         m("NoteResource", {drop("/timestamp_seconds")}), "NoteResource", "timestamp_seconds"},
        {"note timestamp as text", "NoteResource",
         m("NoteResource", {{"/timestamp_seconds", "12"}}), "NoteResource", "timestamp_seconds"},
        {"one bad note in the list", "LessonsNotesIndex200Response",
         m("LessonsNotesIndex200Response",
           {{"/data", Json::array({minimal("NoteResource"), m("NoteResource", {drop("/body")})})}}),
         "NoteResource", "body"},
        {"question author without name", "QuestionResourceAuthor",
         m("QuestionResourceAuthor", {drop("/name")}), "QuestionResourceAuthor", "name"},
        {"answer without author in a page", "LessonsQuestionsIndex200Response",
         m("LessonsQuestionsIndex200Response", {{"/data/0/answers", questionWithoutAuthor()}}),
         "QuestionResource", "author"},
        // My courses.
        {"row without last_lesson_id", "EnrolledCourseResource",
         m("EnrolledCourseResource", {drop("/last_lesson_id")}), "EnrolledCourseResource",
         "last_lesson_id"},
        {"owned course without cover_url", "OwnedCourse", m("OwnedCourse", {drop("/cover_url")}),
         "OwnedCourse", "cover_url"},
        {"is_completed 1", "OwnedCourse", m("OwnedCourse", {{"/is_completed", 1}}), "OwnedCourse",
         "is_completed"},
        {"row course without lessons_count", "MeCourses200Response",
         m("MeCourses200Response", {drop("/data/0/course/lessons_count")}),
         "EnrolledCourseResourceCourse", "lessons_count"},
        // Quizzes.
        {"attempts without open_attempt", "QuizzesShow200ResponseDataAttempts",
         m("QuizzesShow200ResponseDataAttempts", {drop("/open_attempt")}),
         "QuizzesShow200ResponseDataAttempts", "open_attempt"},
        {"open attempt without deadline", "QuizzesShow200ResponseDataAttempts",
         m("QuizzesShow200ResponseDataAttempts",
           {{"/open_attempt", minimal("OpenQuizAttempt")}, drop("/open_attempt/deadline")}),
         "OpenQuizAttempt", "deadline"},
        {"bad option inside a question", "QuizzesShow200Response",
         m("QuizzesShow200Response", {{"/data/questions/0/options/0/id", "x"}}), "QuizOptionRow",
         "id"},
        {"started attempt without deadline", "QuizzesAttemptsStore201Response",
         m("QuizzesAttemptsStore201Response", {drop("/data/deadline")}),
         "QuizzesAttemptsStore201ResponseData", "deadline"},
        {"review row with a null option", "QuizReviewRow",
         m("QuizReviewRow", {{"/selected_option_ids", Json::array({1, nullptr})}}), "QuizReviewRow",
         "selected_option_ids"},
        // Workshops.
        {"workshop without instructor", "WorkshopResource",
         m("WorkshopResource", {drop("/instructor")}), "WorkshopResource", "instructor"},
        {"join_url_available_at null", "WorkshopResource",
         m("WorkshopResource", {{"/join_url_available_at", nullptr}}), "WorkshopResource",
         "join_url_available_at"},
        {"bad recording", "WorkshopsShow200Response",
         m("WorkshopsShow200Response",
           {{"/data/recording", m("WorkshopResourceRecording", {drop("/course_slug")})}}),
         "WorkshopResourceRecording", "course_slug"},
        // Search.
        {"search data as []", "Search200Response",
         m("Search200Response", {{"/data", Json::array()}}), "Search200Response", "data"},
        {"per_type 10", "Search200Response", m("Search200Response", {{"/meta/per_type", 10}}),
         "Search200ResponseMeta", "per_type"},
        {"per_type as text", "Search200ResponseMeta",
         m("Search200ResponseMeta", {{"/per_type", "5"}}), "Search200ResponseMeta", "per_type"},
        {"per_type absent", "Search200ResponseMeta",
         m("Search200ResponseMeta", {drop("/per_type")}), "Search200ResponseMeta", "per_type"},
        {"pending null", "Search200ResponseMeta",
         m("Search200ResponseMeta", {{"/pending", nullptr}}), "Search200ResponseMeta", "pending"},
        {"types with null", "Search200ResponseMeta",
         m("Search200ResponseMeta", {{"/types", Json::array({"courses", nullptr})}}),
         "Search200ResponseMeta", "types"},
        {"hit without sku", "Search200Response", m("Search200Response", {drop("/data/5/0/sku")}),
         "SearchHit", "sku"},
        // Dashboard sections.
        {"continue card without last_lesson", "ContinueCard",
         m("ContinueCard", {drop("/last_lesson")}), "ContinueCard", "last_lesson"},
        {"continue card course null", "ContinueCard", m("ContinueCard", {{"/course", nullptr}}),
         "ContinueCard", "course"},
        {"recommended without tag", "RecommendedCourse", m("RecommendedCourse", {drop("/tag")}),
         "RecommendedCourse", "tag"},
        {"popular without compare_at_price", "PopularCourse",
         m("PopularCourse", {drop("/compare_at_price")}), "PopularCourse", "compare_at_price"},
        {"workshop card without course", "HomeWorkshopCard",
         m("HomeWorkshopCard", {drop("/course")}), "HomeWorkshopCard", "course"},
        {"is_free as text", "HomeWorkshopCard", m("HomeWorkshopCard", {{"/is_free", "yes"}}),
         "HomeWorkshopCard", "is_free"},
        {"activity subject null", "MeHome200ResponseDataActivityInner",
         m("MeHome200ResponseDataActivityInner", {{"/subject", nullptr}}),
         "MeHome200ResponseDataActivityInner", "subject"},
        {"badge items null", "MeHome200ResponseDataBadges",
         m("MeHome200ResponseDataBadges", {{"/items", nullptr}}), "MeHome200ResponseDataBadges",
         "items"},
        {"home badge earned_at null", "HomeBadge", m("HomeBadge", {{"/earned_at", nullptr}}),
         "HomeBadge", "earned_at"},
        {"activity entry failing in the reply", "MeHome200Response",
         m("MeHome200Response", {drop("/data/activity/0/title")}),
         "MeHome200ResponseDataActivityInner", "title"},
        {"streak page without last_active_date", "MeStreak200ResponseData",
         m("MeStreak200ResponseData", {drop("/last_active_date")}), "MeStreak200ResponseData",
         "last_active_date"},
        {"dashboard week with null", "MeHome200ResponseDataStreak",
         m("MeHome200ResponseDataStreak", {{"/week", Json::array({true, nullptr})}}),
         "MeHome200ResponseDataStreak", "week"},
        {"dashboard week with day objects", "MeHome200ResponseDataStreak",
         m("MeHome200ResponseDataStreak", {{"/week", Json::array({minimal("StreakDay")})}}),
         "MeHome200ResponseDataStreak", "week"},
        {"streak page week of booleans", "MeStreak200ResponseData",
         m("MeStreak200ResponseData", {{"/week", Json::array({true})}}), "MeStreak200ResponseData",
         "week"},
        {"goal reply with empty data", "MeGoalUpdate200Response",
         m("MeGoalUpdate200Response", {{"/data", Json::object()}}), "MeGoalUpdate200ResponseData",
         "goal_minutes"},
        {"goal_met 1", "StreakDay", m("StreakDay", {{"/goal_met", 1}}), "StreakDay", "goal_met"},
        {"dashboard without continue", "MeHome200ResponseData",
         m("MeHome200ResponseData", {drop("/continue")}), "MeHome200ResponseData", "continue"},
        {"recommended null", "MeHome200ResponseData",
         m("MeHome200ResponseData", {{"/recommended", nullptr}}), "MeHome200ResponseData",
         "recommended"},
        {"streak without current in the reply", "MeHome200Response",
         m("MeHome200Response", {drop("/data/streak/current")}), "MeHome200ResponseDataStreak",
         "current"},
        {"earlier bad section reported first", "MeHome200ResponseData",
         m("MeHome200ResponseData", {{"/stats/certificates", "x"}, {"/badges/total", "x"}}),
         "MeHome200ResponseDataStats", "certificates"},
        {"meta pending null", "MeHome200Response",
         m("MeHome200Response", {{"/meta/pending", nullptr}}), "MeHome200ResponseMeta", "pending"},
        {"meta empty", "MeHome200Response", m("MeHome200Response", {{"/meta", Json::object()}}),
         "MeHome200ResponseMeta", "pending"},
        // Badges and banners.
        {"badge without pending_milestone", "BadgeResource",
         m("BadgeResource", {drop("/pending_milestone")}), "BadgeResource", "pending_milestone"},
        {"badge criteria null", "BadgeResource", m("BadgeResource", {{"/criteria", nullptr}}),
         "BadgeResource", "criteria"},
        {"rule without at_least in the reply", "MeBadges200Response",
         m("MeBadges200Response", {drop("/data/0/criteria/at_least")}), "BadgeResourceCriteria",
         "at_least"},
        {"banner without target_url", "BannerResource", m("BannerResource", {drop("/target_url")}),
         "BannerResource", "target_url"},
        {"banner id as text", "BannersIndex200Response",
         m("BannersIndex200Response", {{"/data/0/id", "1"}}), "BannerResource", "id"},
    };
}

// The rows fix what may change on the way through. Integer fields cut the fraction instead of
// rounding, so 3.9 becomes 3 and 42.7 becomes 42. Ratings and opacity keep the form they came in,
// so 4 stays 4 and 4.5 stays 4.5. Unknown keys disappear, but unknown values in open text fields,
// such as the workshop status "paused", are kept.
std::vector<RoundTripCase> roundTripCases() {
    // The order of edits matters. The renditions case first puts a whole watermark object in place
    // and then sets "/watermark/opacity" inside it; the sample has no watermark object there, so
    // the reverse order would have nothing to change.
    auto m = [](const char* name, std::vector<Edit> edits) { return edited(minimal(name), edits); };
    // Expected changes apply to the edited input, not to the sample. With renditions [1080, 720.0]
    // the change "/renditions/1" to 720 gives [1080,720], the text the encoder must write.
    // Optional keys sent as null, such as a workshop's "recording", are left out when encoding, so
    // those rows expect a drop and not a null.
    return {
        {"integer 3.0 and 3.7 truncate",
         "ChapterResource",
         m("ChapterResource", {{"/position", 3.7}}),
         {{"/position", 3}}},
        {"extra keys are dropped",
         "ChapterResource",
         m("ChapterResource", {{"/extra", 1}}),
         {drop("/extra")}},
        {"rating_avg 4 stays an integer, price 250.0 gives 250",
         "CoursesIndex200ResponseDataInner",
         m("CoursesIndex200ResponseDataInner", {{"/rating_avg", 4}, {"/price", 250.0}}),
         {{"/price", 250}}},
        {"rating_avg 4.5 stays real",
         "RecommendedCourse",
         m("RecommendedCourse", {{"/rating_avg", 4.5}}),
         {}},
        {"three-level category tree",
         "CourseCategoriesIndex200Response",
         m("CourseCategoriesIndex200Response",
           {{"/data", categoryTree(minimal("CourseCategoryNode"))}}),
         {}},
        {"empty distribution",
         "CoursesReviewsIndex200ResponseMeta",
         m("CoursesReviewsIndex200ResponseMeta", {{"/distribution", Json::object()}}),
         {}},
        {"distribution keeps order and odd keys",
         "CoursesReviewsIndex200ResponseMeta",
         m("CoursesReviewsIndex200ResponseMeta",
           {{"/distribution", Json::parse(R"({"5": 10, "x": 2, "1": 0})")}}),
         {}},
        {"renditions 720.0 gives 720, watermark kept",
         "LessonsPlayback201ResponseData",
         m("LessonsPlayback201ResponseData", {{"/renditions", Json::array({1080, 720.0})},
                                              {"/watermark", minimal("PlaybackWatermark")},
                                              {"/watermark/opacity", 0.35}}),
         {{"/renditions/1", 720}}},
        {"opacity 1 stays 1", "PlaybackWatermark", m("PlaybackWatermark", {{"/opacity", 1}}), {}},
        {"heartbeat_seconds 45.0",
         "PlaybackHeartbeat200ResponseData",
         m("PlaybackHeartbeat200ResponseData", {{"/heartbeat_seconds", 45.0}}),
         {{"/heartbeat_seconds", 45}}},
        {"released 2.0 and an empty manifest",
         "LessonsDownload201ResponseData",
         m("LessonsDownload201ResponseData", {{"/manifest", ""}}),
         {}},
        {"released 2.0",
         "LessonsDownloadRelease200ResponseData",
         m("LessonsDownloadRelease200ResponseData", {{"/released", 2.0}}),
         {{"/released", 2}}},
        {"note timestamp 12.0",
         "NoteResource",
         m("NoteResource", {{"/timestamp_seconds", 12.0}}),
         {{"/timestamp_seconds", 12}}},
        {"answers [] is written back",
         "QuestionResource",
         m("QuestionResource", {{"/answers", Json::array()}}),
         {}},
        {"optional question keys holding null are not written",
         "QuestionResource",
         m("QuestionResource", {{"/is_answered", nullptr}, {"/answered_at", nullptr}}),
         {drop("/is_answered"), drop("/answered_at")}},
        {"nested answers with their own fields",
         "QuestionResource",
         m("QuestionResource",
           {{"/is_answered", true},
            {"/answered_at", "2025-01-01T00:00:00Z"},
            {"/answers", Json::array({m("QuestionResource", {{"/answers", Json::array()}})})}}),
         {}},
        {"workshop description and recording null",
         "WorkshopResource",
         m("WorkshopResource", {{"/description", nullptr}, {"/recording", nullptr}}),
         {drop("/description"), drop("/recording")}},
        {"workshop with description and recording",
         "WorkshopResource",
         m("WorkshopResource",
           {{"/description", "d"}, {"/recording", minimal("WorkshopResourceRecording")}}),
         {}},
        {"unknown workshop status",
         "WorkshopResource",
         m("WorkshopResource", {{"/status", "paused"}}),
         {}},
        {"search data {}",
         "Search200Response",
         m("Search200Response", {{"/data", Json::object()}}),
         {}},
        {"search group without hits and an unknown group",
         "Search200Response",
         m("Search200Response", {{"/data", searchGroups()}}),
         {}},
        {"per_type 5.0 is written as 5, pending 0, types []",
         "Search200ResponseMeta",
         m("Search200ResponseMeta",
           {{"/per_type", 5.0}, {"/pending", 0}, {"/types", Json::array()}}),
         {{"/per_type", 5}}},
        {"progress_pct 42.7",
         "ContinueCard",
         m("ContinueCard", {{"/progress_pct", 42.7}}),
         {{"/progress_pct", 42}}},
        {"blog pick of any type", "BlogPick", m("BlogPick", {{"/type", "podcast"}}), {}},
        {"dashboard pending as array",
         "MeHome200ResponseMeta",
         m("MeHome200ResponseMeta", {{"/pending", Json::array()}}),
         {}},
        {"wallet_balance 120.0",
         "MeHome200ResponseDataStats",
         m("MeHome200ResponseDataStats", {{"/wallet_balance", 120.0}}),
         {{"/wallet_balance", 120}}},
        {"badge progress 3.9",
         "BadgeResource",
         m("BadgeResource", {{"/progress", 3.9}}),
         {{"/progress", 3}}},
        {"banner reply with another key",
         "BannersIndex200Response",
         m("BannersIndex200Response", {{"/links", Json::object()}}),
         {drop("/links")}},
        {"comment with two levels of answers",
         "PostsCommentsStore201Response",
         m("PostsCommentsStore201Response",
           {{"/data", comment({{"/rating", 4},

                               {"/replies", Json::array({comment(
                                                {{"/replies", Json::array({comment()})}})})}})}}),
         {}},
        {"comment status null is not written",
         "CommentResource",
         comment({{"/status", nullptr}, {"/status_label", nullptr}}),
         {drop("/status"), drop("/status_label")}},
    };
}

} // namespace

// Decodes each row and compares the reported place with the expected one. The trace adds the row's
// title to failure output, which is otherwise the same line for the whole table.
TEST(LearnRecords, DecodeErrorsNameTheInnermostRecordAndKey) {
    for (const auto& c : errorCases()) {
        SCOPED_TRACE(c.title);
        const auto error = decodeError(c.json, c.type);
        // Has to be an assertion that stops the test, because the next lines read through the
        // optional. A row that decodes by mistake therefore also keeps the later rows from
        // running, while a wrong record or key lets the loop go on.
        ASSERT_TRUE(error.has_value()) << "decoded: " << c.json.dump();
        EXPECT_EQ(error->first, QString::fromLatin1(c.record));
        EXPECT_EQ(error->second, QString::fromLatin1(c.key));
    }
}

// Sends each row through the registry and back, then compares the output with the input after its
// expected changes.
TEST(LearnRecords, DecodedRecordsEncodeBackAsTheServiceSentThem) {
    for (const auto& c : roundTripCases()) {
        SCOPED_TRACE(c.title);
        // Declared outside the macro because the statement passed to it runs in its own block, and
        // the result is needed afterwards.
        Json out;
        ASSERT_NO_THROW(out = reencoded(c.json, c.type)) << c.json.dump();
        // Compares text, not JSON values. As values 5 and 5.0 are equal, so a number written in
        // the wrong form would slip through; as text they differ. The text also fixes the order of
        // the keys.
        EXPECT_EQ(out.dump(), edited(c.json, c.expectedChanges).dump());
    }
}

// Checks that one error covers several missing keys: its key is the first missing field, and its
// message mentions the others too.
TEST(LearnRecords, MissingKeysAreAllNamedInFieldOrder) {
    // Joins the key and the message into one string, so a single value shows both which key came
    // first and what the text lists.
    auto message = [](const Json& json, const char* type) {
        try {
            deserializeValue(json, QString::fromLatin1(type));
        } catch (const WireDecodeError& e) {
            return e.key().value_or(QString()) + QStringLiteral(" | ") + e.message();
        }
        // An input that decodes by mistake gives an empty string, which then fails the prefix
        // checks below.
        return QString();
    };
    // The keys are dropped with "lessons" first, yet "title" must be reported first. This shows
    // that the order comes from the record's fields and not from the order of the edits.
    const QString chapter = message(
        edited(minimal("ChapterResource"), {drop("/lessons"), drop("/title")}), "ChapterResource");
    EXPECT_TRUE(chapter.startsWith(QStringLiteral("title |"))) << chapter.toStdString();
    // The search starts at 6 to skip the "title" that forms the prefix, which takes up positions 0
    // to 4. The match then comes from the message itself, where "title" must stand before
    // "lessons".
    EXPECT_LT(chapter.indexOf(QStringLiteral("title"), 6),
              chapter.indexOf(QStringLiteral("lessons")));

    const QString recommended =
        message(edited(minimal("RecommendedCourse"), {drop("/reason"), drop("/price")}),
                "RecommendedCourse");
    // Again the later field was dropped first, so "price" in front confirms field order for a
    // second record.
    EXPECT_TRUE(recommended.startsWith(QStringLiteral("price |"))) << recommended.toStdString();
    EXPECT_TRUE(recommended.contains(QStringLiteral("reason")));

    const QString home =
        message(edited(minimal("MeHome200ResponseData"), {drop("/badges"), drop("/continue")}),
                "MeHome200ResponseData");
    // The reported key is the JSON spelling "continue", although the C++ member is called
    // continue_.
    EXPECT_TRUE(home.startsWith(QStringLiteral("continue |"))) << home.toStdString();
    EXPECT_TRUE(home.contains(QStringLiteral("badges")));

    // The per-kind enumeration lists 5 as the only value it takes.
    const QString perType = message(edited(minimal("Search200ResponseMeta"), {{"/per_type", 10}}),
                                    "Search200ResponseMeta");
    // The rejected value is 10 and neither the key nor the record name contains a 5, so the digit
    // can come only from the allowed values listed in the message.
    EXPECT_TRUE(perType.contains(QStringLiteral("5"))) << perType.toStdString();
}

// Looks at the decoded members directly, which a round trip cannot do: a value could be stored
// under the wrong member or type and still be written back correctly.
TEST(LearnRecords, FieldValuesOfDecodedRecords) {
    Json detail = minimal("CoursesShow200Response");
    // The name may be null here, though the error table shows that leaving the key out is refused.
    // Null must arrive as an empty optional, not as empty text.
    detail["data"]["instructor"] = {{"id", 5}, {"name", nullptr}};
    // Sent without a fraction so that the number type has to remember it was an integer. That
    // memory is what lets 4 be written back as 4 and not as 4.0.
    detail["data"]["rating_avg"] = 4;
    const auto course = CoursesShow200Response::fromJson(detail).data;
    EXPECT_EQ(course.instructor.id, 5);
    EXPECT_FALSE(course.instructor.name.has_value());
    EXPECT_TRUE(course.ratingAvg.isInteger());
    // The single kit and its price of 7 come from the minimal sample, so a change to that sample
    // has to be matched here.
    EXPECT_EQ(course.kits.size(), 1);
    EXPECT_EQ(course.kits[0].price, 7);

    Json meta = minimal("CoursesReviewsIndex200ResponseMeta");
    // The counts are given in falling order of stars on purpose. Sorted keys would read "4", "5",
    // so the check below fails if the map stops keeping the order of arrival.
    meta["distribution"] = {{"5", 98}, {"4", 15}};
    const auto reviews = CoursesReviewsIndex200ResponseMeta::fromJson(meta);
    EXPECT_EQ(reviews.distribution.keys(), (QList<QString>{"5", "4"}));
    EXPECT_EQ(reviews.distribution.value("4"), 15);

    Json search = minimal("Search200Response");
    // The pending value is kept as raw JSON. An object is used here, while the round trip rows
    // send 0 and an empty array; null is refused.
    search["meta"]["pending"] = {{"lessons", 2}};
    const auto answer = Search200Response::fromJson(search);
    // The value is a number in JSON but an enumeration in C++, and toString gives it as text.
    // Encoding still writes the number 5, as the round trip row for 5.0 expects.
    EXPECT_EQ(answer.meta.perType, Search200ResponseMetaPerTypeEnum::number5);
    EXPECT_EQ(toString(answer.meta.perType), "5");
    EXPECT_EQ(answer.meta.pending, (Json{{"lessons", 2}}));
    // The list mixes text and a number, so its elements stay raw JSON. The extra parentheses keep
    // the macro from splitting its argument at the comma inside the braces.
    EXPECT_EQ(answer.meta.types, (QList<Json>{"t", 1}));
    EXPECT_EQ(answer.data.keys(), (QList<QString>{"5"}));

    Json home = minimal("MeHome200ResponseData");
    home["continue"] = minimal("ContinueCard");
    const auto sections = MeHome200ResponseData::fromJson(home);
    // Stops the test if the card is absent, since the next line reads through the optional. The
    // card's own lesson is empty because the sample sends null for it.
    ASSERT_TRUE(sections.continue_.has_value());
    EXPECT_FALSE(sections.continue_->lastLesson.has_value());
    EXPECT_FALSE(sections.nextWorkshop.has_value());
    // Checks two things at once: the trailing underscore of the member does not leak into the
    // JSON, and this section is written first.
    EXPECT_EQ(sections.toJson().begin().key(), "continue");

    const auto grant =
        LessonsPlayback201ResponseData::fromJson(minimal("LessonsPlayback201ResponseData"));
    // The sample carries the key with null, because a grant without the key would be refused. Null
    // has to become an empty optional, not a watermark with default values.
    EXPECT_FALSE(grant.watermark.has_value());
    EXPECT_EQ(grant.toJson()["watermark"], nullptr);
}

// Decodes the same JSON twice to get two separate objects, so equality has to come from their
// contents.
TEST(LearnRecords, EqualityFollowsTheFields) {
    const Json json = minimal("PlaybackHeartbeat200Response");
    const auto a = PlaybackHeartbeat200Response::fromJson(json);
    const auto b = PlaybackHeartbeat200Response::fromJson(json);
    EXPECT_EQ(a, b);
    // Equal records must hash alike, or lookups in hashed containers would miss them. The reverse
    // is not checked for the changed copy below, since unequal values may share a hash.
    EXPECT_EQ(a.hash(), b.hash());
    auto c = a;
    // Changes a field inside the nested data record, so the outer comparison has to reach down
    // into it. The check depends on 50 differing from the sample's value.
    c.data.courseProgressPct = 50;
    EXPECT_NE(a, c);

    // Same keys and values, different record types: the two encodings match, the types differ.
    const ContinueLesson lesson{.id = 3, .title = "t"};
    const HomeWorkshopCourse course{.id = 3, .title = "t"};
    EXPECT_EQ(lesson.toJson(), course.toJson());
    // Checked when compiling: turning one of the two types into an alias of the other would stop
    // the build, even though their JSON is the same.
    static_assert(!std::is_same_v<ContinueLesson, HomeWorkshopCourse>);
}

// Covers the encoding of request bodies, without decoding. Optional members left unset, such as
// the note's timestamp or the question's parent, must be missing from the body and not appear as
// null.
TEST(LearnRecords, RequestBodiesEncodeExactly) {
    // Pairs of an encoded body and its exact text. An empty quiz submission still writes "answers"
    // as an empty list, unlike an unset optional. A goal of 1000 minutes passes through as given,
    // so encoding applies no upper limit at that value. The platform is written in lower case, the
    // spelling that decoding accepts where it refuses "Windows".
    const std::vector<std::pair<Json, const char*>> cases = {
        {NoteRequest{.body = "n"}.toJson(), R"({"body":"n"})"},
        {NoteRequest{.body = "n", .timestampSeconds = 95}.toJson(),
         R"({"body":"n","timestamp_seconds":95})"},
        {ReviewRequest{.rating = 5, .body = "t"}.toJson(), R"({"rating":5,"body":"t"})"},
        {PlaybackRequest{.deviceUid = "d", .platform = Platform::windows}.toJson(),
         R"({"device_uid":"d","platform":"windows"})"},
        {PlaybackRequest{.deviceUid = "d", .platform = Platform::windows, .appVersion = "1.0.0+1"}
             .toJson(),
         R"({"device_uid":"d","platform":"windows","app_version":"1.0.0+1"})"},
        {HeartbeatRequest{.positionSeconds = 120, .watchedDeltaSeconds = 30}.toJson(),
         R"({"position_seconds":120,"watched_delta_seconds":30})"},
        {HeartbeatRequest{.positionSeconds = 120, .watchedDeltaSeconds = 30, .token = "pt"}
             .toJson(),
         R"({"position_seconds":120,"watched_delta_seconds":30,"token":"pt"})"},
        {QuestionRequest{.body = "q"}.toJson(), R"({"body":"q"})"},
        {QuestionRequest{.body = "q", .parentId = 42}.toJson(), R"({"body":"q","parent_id":42})"},
        {OfflineDownloadRequest{.deviceUid = "d"}.toJson(), R"({"device_uid":"d"})"},
        {MeGoalUpdateRequest{.dailyMinutes = 30}.toJson(), R"({"daily_minutes":30})"},
        {MeGoalUpdateRequest{.dailyMinutes = 1000}.toJson(), R"({"daily_minutes":1000})"},
        {QuizSubmissionRequest{}.toJson(), R"({"answers":[]})"},
        {QuizSubmissionRequest{.answers = {{.questionId = 12, .optionIds = {40, 41}}}}.toJson(),
         R"({"answers":[{"question_id":12,"option_ids":[40,41]}]})"},
        {LessonProgressRequest{.positionSeconds = 5, .watchedDeltaSeconds = 5}.toJson(),
         R"({"position_seconds":5,"watched_delta_seconds":5})"},
    };
    for (const auto& [encoded, expected] : cases) {
        // The text comparison fixes the key order as well: "rating" comes before "body", which
        // alphabetical sorting would reverse.
        EXPECT_EQ(encoded.dump(), expected);
    }
}
