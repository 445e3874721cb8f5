/*
 * Drives the quiz repository through its port interface against a scripted service, and checks
 * both the requests that go out and the domain values that come back. The tests follow an
 * attempt's life: fetch quiz 31, start an attempt, then submit answers to attempt 77. Each test
 * first uses the service's standing answer or scripts an edited one, then runs the call and reads
 * the result. Optional fields may be null, but an attempt date that is present must parse, or the
 * whole call fails.
 */
#include "zuvo_data/src/quizzes/api_quiz_repository.h"
#include "zuvo_data/tests/catalog/learn_test_support.h"

using namespace zuvo;
using namespace zuvo::learntest;
using domain::QuizQuestionKind;
using zt::Answer;

namespace {

class QuizRepositoryTest : public LearnRepositoryTest {
protected:
    // Both API objects are built on the client from the base fixture, so their requests land in
    // the same service() log that the tests read.
    data::ApiQuizRepository repo_{api::QuizApi(apiClient()), api::QuizAttemptApi(apiClient())};
    // Tests call through the base type, so they depend on the port's signatures and not on extras
    // of the concrete class.
    data::QuizRepository& port() { return repo_; }
};

TEST_F(QuizRepositoryTest, QuizWithQuestionsInTheServiceOrder) {
    auto result = run(port().quiz(31));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/quizzes/31")[0].header("authorization"),
              "Bearer T1");
    const auto& q = result.value();
    EXPECT_EQ(q.title, QStringLiteral("آزمون فصل اول"));
    EXPECT_EQ(q.passScore, 60);
    EXPECT_EQ(q.timeLimitMinutes, 10);
    EXPECT_TRUE(q.isActive);
    EXPECT_EQ(q.questionCount, 2);
    EXPECT_EQ(q.attemptsUsed, 0);
    EXPECT_EQ(q.maxAttempts, 3);
    EXPECT_EQ(q.attemptsRemaining, 3);
    EXPECT_FALSE(q.openAttempt.has_value());
    ASSERT_EQ(q.questions.size(), 2);
    EXPECT_EQ(q.questions[0].id, 801);
    EXPECT_EQ(q.questions[0].kind, QuizQuestionKind::single);
    EXPECT_EQ(q.questions[1].kind, QuizQuestionKind::multiple);
    ASSERT_EQ(q.questions[0].options.size(), 3);
    EXPECT_EQ(q.questions[0].options[1].id, 902);
    EXPECT_EQ(q.questions[0].options[1].body, QStringLiteral("۵ ولت"));

    // The second answer turns each nullable number into null and adds an open attempt. Null must
    // arrive as an empty optional, not as 0, because 0 attempts remaining would mean something
    // quite different from no limit given.
    scriptEdited("GET", "/api/v1/quizzes/31", 200, [](api::Json& b) {
        auto& d = b["data"];
        d["attempts"]["max"] = nullptr;
        d["attempts"]["remaining"] = nullptr;
        d["attempts"]["open_attempt"] = {{"id", 5},
                                         {"attempt_number", 2},
                                         {"started_at", "2025-12-06T10:00:00Z"},
                                         {"deadline", nullptr}};
        d["time_limit_minutes"] = nullptr;
        // Kind names are matched with case: "multiple" gave the multiple kind above, while
        // "Multiple" is not recognised and falls back to single without failing the quiz.
        d["questions"][1]["type"] = "Multiple";
    });
    result = run(port().quiz(31));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    EXPECT_FALSE(result.value().maxAttempts.has_value());
    EXPECT_FALSE(result.value().attemptsRemaining.has_value());
    EXPECT_FALSE(result.value().timeLimitMinutes.has_value());
    EXPECT_TRUE(result.value().openAttempt.has_value());
    EXPECT_EQ(result.value().questions[1].kind, QuizQuestionKind::single);
}

TEST_F(QuizRepositoryTest, MalformedAttemptDatesFailTheQuiz) {
    // Each row breaks one date: a start that is a word, a good start with a bad deadline, and an
    // empty start. A null deadline here means none is set, which is legal, so rows one and three
    // fail on the start alone.
    const struct {
        const char* startedAt;
        const char* deadline;
    } cases[] = {{"soon", nullptr}, {"2025-12-06T10:00:00Z", "later"}, {"", nullptr}};
    for (const auto& c : cases) {
        scriptEdited("GET", "/api/v1/quizzes/31", 200, [&c](api::Json& b) {
            b["data"]["attempts"]["open_attempt"] = {
                {"id", 5},
                {"attempt_number", 2},
                {"started_at", c.startedAt},
                {"deadline", c.deadline ? api::Json(c.deadline) : api::Json(nullptr)}};
        });
        const auto result = run(port().quiz(31));
        expectUnknown(result, c.startedAt);
        // The guard keeps failure() from being read on a success, which expectUnknown has already
        // reported. A body that arrived but could not be mapped carries no trace.
        if (result.isErr()) {
            EXPECT_FALSE(result.failure()->trace().has_value());
        }
    }
}

TEST_F(QuizRepositoryTest, StartGivesTheAttemptAndItsDeadline) {
    auto result = run(port().start(31));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    const auto sent = service().requestsTo("POST", "/api/v1/quizzes/31/attempts");
    ASSERT_EQ(sent.size(), 1);
    // Starting sends no body, as the quiz id is in the path. The idempotency key is there because
    // a repeated POST could otherwise open a second attempt.
    EXPECT_TRUE(sent[0].body.isEmpty());
    EXPECT_TRUE(sent[0].header("idempotency-key").has_value());
    EXPECT_EQ(result.value().id, 77);
    // As parsed, not converted.
    EXPECT_EQ(result.value().deadline, QDateTime(QDate(2025, 12, 6), QTime(10, 10), Qt::UTC));
    EXPECT_EQ(result.value().questions.size(), 2);

    scriptEdited("POST", "/api/v1/quizzes/31/attempts", 201,
                 [](api::Json& b) { b["data"]["deadline"] = nullptr; });
    result = run(port().start(31));
    ASSERT_TRUE(result.isOk());
    EXPECT_FALSE(result.value().deadline.has_value());

    scriptEdited("POST", "/api/v1/quizzes/31/attempts", 201,
                 [](api::Json& b) { b["data"]["started_at"] = "now-ish"; });
    expectUnknown(run(port().start(31)), "started_at");
    // This text has the shape of a timestamp, but month 13 and day 40 do not exist, so matching
    // the pattern is not enough. The failure names the field at fault.
    scriptEdited("POST", "/api/v1/quizzes/31/attempts", 201,
                 [](api::Json& b) { b["data"]["deadline"] = "2025-13-40T10:00:00Z"; });
    expectUnknown(run(port().start(31)), "deadline");

    service().script("POST", "/api/v1/quizzes/31/attempts", Answer::problem(403, "forbidden"));
    const auto refused = run(port().start(31));
    ASSERT_TRUE(refused.isErr());
    EXPECT_TRUE(refused.failure()->is<core::Forbidden>());
}

TEST_F(QuizRepositoryTest, SubmitSendsAnswersInTheOrderGiven) {
    // Insertion order is deliberately not numeric: 802, 801, 4, with option 905 before 904. A
    // container sorted by key would send 4 first and fail the exact body comparison below.
    domain::QuizSubmission answers;
    answers.insert(802, {905, 904});
    answers.insert(801, {902});
    // A question with nothing chosen is still sent, with an empty option_ids list, and is not
    // dropped.
    answers.insert(4, {});
    // The attempt id comes before the quiz id, the reverse of their order in the path: 77 and 31
    // become quizzes/31/attempts/77. Both are plain integers here, so swapping them would still
    // compile.
    const auto result = run(port().submit(answers, 77, 31));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    const auto sent = service().requestsTo("POST", "/api/v1/quizzes/31/attempts/77/submit");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(bodyOf(sent[0]).dump(),
              R"({"answers":[{"question_id":802,"option_ids":[905,904]},)"
              R"({"question_id":801,"option_ids":[902]},{"question_id":4,"option_ids":[]}]})");

    const auto& r = result.value();
    EXPECT_EQ(r.score, 100);
    EXPECT_TRUE(r.passed);
    EXPECT_EQ(r.passScore, 60);
    EXPECT_EQ(r.earnedPoints, 20);
    EXPECT_EQ(r.totalPoints, 20);
    EXPECT_EQ(r.attemptsUsed, 1);
    EXPECT_EQ(r.maxAttempts, 3);
    ASSERT_EQ(r.reviews.size(), 2);
    EXPECT_EQ(r.reviews[1].questionId, 802);
    EXPECT_TRUE(r.reviews[1].correct);
    // Sent as 905, 904 but reviewed as 904, 905: the review reflects the service's answer, not an
    // echo of the submission.
    EXPECT_EQ(r.reviews[1].selectedOptionIds, (QList<qint64>{904, 905}));
    EXPECT_EQ(r.reviews[1].correctOptionIds, (QList<qint64>{904, 905}));
}

} // namespace
