/*
 * Checks the JSON fixtures on disk against the table of routes below. The path of a fixture under
 * the root directory, with its method folder first, becomes a route string, and the first table
 * pattern that matches it names the record its body must decode as. Decoding goes through
 * deserializeValue by record name, so the test needs no code per record type. Files whose route
 * matches no pattern are passed over, and a final count keeps the test from succeeding on an empty
 * or misplaced directory.
 */
#include "learn_test_support.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace zuvo::api;

namespace {

// The answer record of each learning route of the fake service ("" for an empty answer).
const std::vector<std::pair<const char*, const char*>> routes = {
    {"GET/v1/courses", "CoursesIndex200Response"},
    {"GET/v1/courses/[^/]+", "CoursesShow200Response"},
    {"GET/v1/course-categories", "CourseCategoriesIndex200Response"},
    {"GET/v1/courses/[^/]+/reviews", "CoursesReviewsIndex200Response"},
    {"POST/v1/courses/[^/]+/reviews", "PostsCommentsStore201Response"},
    {"GET/v1/lessons/\\d+/notes", "LessonsNotesIndex200Response"},
    {"POST/v1/lessons/\\d+/notes", "LessonsNotesStore201Response"},
    {"PATCH/v1/lessons/\\d+/notes/\\d+", "LessonsNotesStore201Response"},
    {"DELETE/v1/lessons/\\d+/notes/\\d+", ""},
    {"GET/v1/lessons/\\d+/questions", "LessonsQuestionsIndex200Response"},
    {"POST/v1/lessons/\\d+/questions", "LessonsQuestionsStore201Response"},
    {"GET/v1/quizzes/\\d+", "QuizzesShow200Response"},
    {"POST/v1/quizzes/\\d+/attempts", "QuizzesAttemptsStore201Response"},
    {"POST/v1/quizzes/\\d+/attempts/\\d+/submit", "QuizzesAttemptsSubmit200Response"},
    {"GET/v1/me/certificates", "MeCertificates200Response"},
    {"GET/v1/workshops/\\d+", "WorkshopsShow200Response"},
    {"(POST|DELETE)/v1/workshops/\\d+/reminder", "WorkshopsReminderSet201Response"},
    {"GET/v1/search", "Search200Response"},
    {"GET/v1/me/home", "MeHome200Response"},
    {"GET/v1/me/courses", "MeCourses200Response"},
    {"GET/v1/me/streak", "MeStreak200Response"},
    {"PATCH/v1/me/goal", "MeGoalUpdate200Response"},
    {"GET/v1/me/badges", "MeBadges200Response"},
    {"GET/v1/banners", "BannersIndex200Response"},
    {"GET/v1/meta/enums", "MetaEnums200Response"},
    {"POST/v1/lessons/\\d+/playback", "LessonsPlayback201Response"},
    {"POST/v1/playback/[^/]+/heartbeat", "PlaybackHeartbeat200Response"},
    {"POST/v1/lessons/\\d+/download", "LessonsDownload201Response"},
    {"DELETE/v1/lessons/\\d+/download", "LessonsDownloadRelease200Response"},
};

} // namespace

// What `make run` shows comes from these files: each learning fixture decodes as its answer.
TEST(LearnFixtures, EveryLearningFixtureDecodesAsItsAnswer) {
    const QString root = QStringLiteral(ZUVO_TESTING_FIXTURES_DIR);
    int decoded = 0;
    // The scan goes into subdirectories because the method and each path segment of a route are
    // folders, with the last segment as the file name.
    QDirIterator it(root, {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // Drops the root with its following slash and the five characters of ".json". This relies
        // on the root being defined without a trailing slash; with one, the first letter of the
        // method would be cut off.
        QString route = file.mid(root.size() + 1).chopped(5);
        route.replace(QStringLiteral("/api/"), QStringLiteral("/"));
        for (const auto& [pattern, record] : routes) {
            // The anchors make the pattern cover the whole route. Without them GET/v1/courses
            // would also match GET/v1/courses/5/reviews and choose the wrong record. An
            // alternative such as POST|DELETE must stay in parentheses, or each anchor would bind
            // to one side only.
            const QRegularExpression re(QStringLiteral("^%1$").arg(QString::fromLatin1(pattern)));
            if (!re.match(route).hasMatch()) {
                continue;
            }
            // Adds the route to the message of any failure in this block, since one test body
            // covers all the files.
            SCOPED_TRACE(route.toStdString());
            QFile f(file);
            // A file that cannot be opened ends the whole test here, while the EXPECT checks below
            // let the loop go on to other fixtures.
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const Json fixture = Json::parse(f.readAll().toStdString());
            // A fixture without a body key is treated like one whose body is null.
            const Json body = fixture.value("body", Json());
            // Looks at the first character because record is a plain pointer, and comparing it
            // with a literal would compare addresses.
            if (*record == '\0') {
                EXPECT_TRUE(body.is_null());
            } else {
                // Only the absence of an exception is checked; the decoded value is discarded.
                EXPECT_NO_THROW(deserializeValue(body, QString::fromLatin1(record)));
            }
            // Counts a matched fixture even when its check has failed, so the total measures
            // coverage and not success. The break then keeps a file from being counted twice if a
            // later pattern matches too.
            ++decoded;
            break;
        }
    }
    // With no files found the loop never runs and no check inside it can fail, so this lower bound
    // is what reports a wrong root or a table that no longer matches the file layout.
    EXPECT_GE(decoded, 50);
}
