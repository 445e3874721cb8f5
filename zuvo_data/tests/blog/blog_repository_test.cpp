// The blog repository against the local test service: queries and bodies on the wire, the
// mapping of posts and comment trees, and the newsletter's one sentence.

#include "zuvo_data/src/blog/api_blog_repository.h"

#include "zuvo_testing/src/repository_fixture.h"
#include "zuvo_testing/support/wait_for.h"

#include <gtest/gtest.h>

namespace zuvo::data {
namespace {

using core::UnknownFailure;
using testing::Answer;

// The sentence with its zero-width non-joiner between "ارسال" and "شده".
const QString sentence =
    QStringLiteral("برای تکمیل عضویت، لینک تأیید ارسال\u200cشده به ایمیل خود را باز کنید.");

// The inherited fixture supplies the harness: repo() is the repository under test, run() hands
// back the settled result of one of its calls, service() is the local test service and only()
// fetches the single request a test expects. A test either relies on the fixture's answers or
// scripts its own for one method and path before making the call.
class BlogRepositoryTest
    : public zuvo::testing::RepositoryTest<ApiBlogRepository, api::PostApi, api::CommentApi,
                                           api::NewsletterApi> {};

// Compares raw query strings, so the order of keys, the bare form of an absent filter and the
// percent-encoding are all part of what must hold.
TEST_F(BlogRepositoryTest, PostsSendsTheBareFilterKeysAndThePage) {
    struct Case {
        std::optional<QString> category;
        int page;
        std::optional<int> perPage;
        QByteArray query;
    };
    // Absent filters still appear as keys without "=", but an absent page size leaves "per_page"
    // out altogether. The category goes out as UTF-8 percent escapes with "+" for a space: its
    // first letter, U+0627, becomes %D8%A7.
    const QList<Case> cases{
        {std::nullopt, 1, std::nullopt, "q&category&type&featured&tag&page=1"},
        {std::nullopt, 3, std::nullopt, "q&category&type&featured&tag&page=3"},
        {QStringLiteral("الکترونیک و ربات"), 1, 4,
         "q&category=%D8%A7%D9%84%DA%A9%D8%AA%D8%B1%D9%88%D9%86%DB%8C%DA%A9+%D9%88+%D8%B1%D8%A8%D8"
         "%A7%D8%AA&type&featured&tag&page=1&per_page=4"},
    };
    for (const auto& c : cases) {
        // The service keeps a log of requests, so it is emptied before each row; otherwise only()
        // would also meet the requests of earlier rows.
        service().clearRequests();
        const auto r = run(repo().posts(c.category, c.page, c.perPage));
        ASSERT_TRUE(r.isOk()) << r.failure()->toString().toStdString();
        const auto sent = only("GET", "/api/v1/posts");
        EXPECT_EQ(sent.rawQuery, c.query);
        EXPECT_EQ(sent.header("authorization"), QByteArray("Bearer T1"));
    }
    service().clearRequests();
    // A call without arguments must match the first row of the table: no category, page 1, no page
    // size.
    ASSERT_TRUE(run(repo().posts()).isOk());
    EXPECT_EQ(only("GET", "/api/v1/posts").rawQuery, "q&category&type&featured&tag&page=1");
}

// The three posts of the page play three parts: one complete, one with its optional parts missing
// and one with odd values that must not sink the page.
TEST_F(BlogRepositoryTest, PostCardsMapKindsDatesAndAbsentParts) {
    const auto r = run(repo().posts());
    ASSERT_TRUE(r.isOk()) << r.failure()->toString().toStdString();
    const auto& page = r.value();
    ASSERT_EQ(testing::countsOf(page), (testing::PageCounts{1, 3, 25, 3}));

    const auto& text = page.items[0];
    EXPECT_EQ(text.slug, QStringLiteral("arduino-first-steps"));
    EXPECT_EQ(text.kind, domain::PostKind::text);
    EXPECT_EQ(text.tint, QStringLiteral("#2F80ED"));
    EXPECT_EQ(text.readingMinutes, 6);
    // QDateTime equality compares moments, so this holds whatever time zone the mapped value
    // carries, as long as it names 10:30 UTC.
    EXPECT_EQ(text.publishedAt, QDateTime(QDate(2025, 3, 20), QTime(10, 30), Qt::UTC));
    EXPECT_EQ(text.authorName, QStringLiteral("سارا رحیمی"));
    EXPECT_EQ(text.categorySlug, QStringLiteral("electronics"));
    EXPECT_EQ(text.categoryTitle, QStringLiteral("الکترونیک"));
    EXPECT_TRUE(text.isFeatured);
    // The list carries a body; a card never does.
    EXPECT_FALSE(text.body.has_value());

    const auto& video = page.items[1];
    // The kind is video although no video address came with the post, so the kind cannot be worked
    // out from the presence of videoUrl.
    EXPECT_EQ(video.kind, domain::PostKind::video);
    EXPECT_FALSE(video.videoUrl.has_value());
    EXPECT_FALSE(video.coverUrl.has_value());
    EXPECT_FALSE(video.publishedAt.has_value());
    EXPECT_FALSE(video.authorName.has_value());
    EXPECT_FALSE(video.categorySlug.has_value());
    EXPECT_FALSE(video.categoryTitle.has_value());

    // "Video" is not "video"; an empty date is no date; 7.9 minutes is 7.
    const auto& odd = page.items[2];
    EXPECT_EQ(odd.kind, domain::PostKind::unknown);
    EXPECT_FALSE(odd.publishedAt.has_value());
    EXPECT_EQ(odd.readingMinutes, 7);
    // An unrecognised kind does not discard the rest of the post: the video address is kept even
    // though the kind is not video.
    EXPECT_EQ(odd.videoUrl, QStringLiteral("https://video.example.test/odd.mp4"));
}

// Fetches the same post twice, as the first card of the list and by its slug, and holds the two
// against each other field by field.
TEST_F(BlogRepositoryTest, PostDiffersFromItsCardOnlyInTheBody) {
    const auto card = run(repo().posts());
    const auto full = run(repo().post(QStringLiteral("arduino-first-steps")));
    ASSERT_TRUE(card.isOk());
    ASSERT_TRUE(full.isOk()) << full.failure()->toString().toStdString();
    const auto& p = full.value();
    EXPECT_EQ(p.body, QStringLiteral("## شروع\n\nبرد را به رایانه وصل کنید."));
    // Works on a copy because p is a const reference into the result and its body has to stay as
    // it was mapped.
    auto withoutBody = p;
    withoutBody.body.reset();
    const auto& c = card.value().items[0];
    EXPECT_EQ(withoutBody.slug, c.slug);
    EXPECT_EQ(withoutBody.title, c.title);
    EXPECT_EQ(withoutBody.excerpt, c.excerpt);
    EXPECT_EQ(withoutBody.publishedAt, c.publishedAt);
    EXPECT_EQ(withoutBody.categoryTitle, c.categoryTitle);
    EXPECT_EQ(withoutBody.coverUrl, c.coverUrl);

    // A slug with a slash stays one path segment.
    const auto missing = run(repo().post(QStringLiteral("a/b")));
    // The service has no such post, which must surface as NotFound. The same call also leaves the
    // request whose path is examined next.
    ASSERT_FALSE(missing.isOk());
    EXPECT_TRUE(missing.failure()->is<core::NotFound>());
    ASSERT_EQ(service().requestsTo("GET", "/api/v1/posts/a/b").size(), 1);
    // requestsTo() finds the request under its decoded path, where "a/b" looks like two segments,
    // so only rawPath can show that the slash travelled as %2F. Sent unescaped, it would address a
    // different route.
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/posts/a/b")[0].rawPath, "/api/v1/posts/a%2Fb");
}

// The Arduino post opens the ordinary list but comes second here, so sorting the popular posts on
// the client, or reusing the list's order, would fail this test.
TEST_F(BlogRepositoryTest, PopularKeepsTheReplyOrder) {
    const auto r = run(repo().popular());
    ASSERT_TRUE(r.isOk());
    ASSERT_EQ(r.value().size(), 2);
    EXPECT_EQ(r.value()[0].slug, QStringLiteral("servo-video"));
    EXPECT_EQ(r.value()[1].slug, QStringLiteral("arduino-first-steps"));
    EXPECT_FALSE(r.value()[1].body.has_value());
}

TEST_F(BlogRepositoryTest, CommentsMapTheWholeAnswerTreeFromTheFirstPage) {
    // Taken before the call, as the lower bound for the comment whose creation time is filled in
    // during mapping.
    const QDateTime before = QDateTime::currentDateTime();
    const auto r = run(repo().comments(QStringLiteral("arduino-first-steps")));
    ASSERT_TRUE(r.isOk()) << r.failure()->toString().toStdString();
    // No page was asked for, yet "page=1" is sent explicitly.
    EXPECT_EQ(only("GET", "/api/v1/posts/arduino-first-steps/comments").rawQuery, "page=1");
    const auto& page = r.value();
    EXPECT_EQ(page.currentPage, 1);
    EXPECT_EQ(page.lastPage, 2);
    // The post's count, not the list's "total" (9).
    EXPECT_EQ(page.commentsTotal, 14);
    ASSERT_EQ(page.items.size(), 2);

    const auto& top = page.items[0];
    EXPECT_EQ(top.id, 101);
    EXPECT_EQ(top.authorName, QStringLiteral("مهدی"));
    // Expected in local time, so the moment it stands for moves with the time zone of the machine
    // running the test. The deepest reply below is pinned to UTC instead.
    EXPECT_EQ(top.createdAt, QDateTime(QDate(2025, 3, 20), QTime(18, 0), Qt::LocalTime));
    ASSERT_EQ(top.replies.size(), 1);
    const auto& answer = top.replies[0];
    EXPECT_EQ(answer.id, 102);
    EXPECT_FALSE(answer.authorName.has_value());
    ASSERT_EQ(answer.replies.size(), 1);
    const auto& deepest = answer.replies[0];
    EXPECT_EQ(deepest.id, 103);
    // Milliseconds since the epoch compare the moment alone, so the mapped value may be held in
    // local time or in UTC.
    EXPECT_EQ(deepest.createdAt.toMSecsSinceEpoch(),
              QDateTime(QDate(2025, 3, 21), QTime(5, 45), Qt::UTC).toMSecsSinceEpoch());
    EXPECT_TRUE(deepest.replies.isEmpty());

    // A creation time that is no date becomes the time of mapping.
    const auto& undated = page.items[1];
    EXPECT_TRUE(undated.replies.isEmpty());
    // The filled-in time must lie between the start of the call and now. Both bounds are inclusive
    // because the steps can fall within the same millisecond.
    EXPECT_GE(undated.createdAt, before);
    EXPECT_LE(undated.createdAt, QDateTime::currentDateTime());
}

// A comment whose answers nest `levels` deep.
QByteArray nestedComments(int levels) {
    // The text is built from both ends: open gathers the heads of the comments from the outside
    // in, close the matching tails. For two levels, open holds comment 0 and then comment 1, each
    // ending in an unclosed "replies":[, and close holds "]}]}".
    QByteArray open;
    QByteArray close;
    for (int i = 0; i < levels; ++i) {
        // Ids count from 0 at the outermost comment. Each level adds one object and one array, so
        // the JSON gets two steps deeper per level.
        open += R"({"id":)" + QByteArray::number(i) +
                R"(,"body":"b","likes_count":0,"liked_by_me":false,"created_at":"2025-01-01",)"
                R"("author":{"name":null},"rating":null,"is_instructor":false,"replies":[)";
        close += "]}";
    }
    // The "[" removed here is put back by the return statement, directly before the first "]" of
    // close. levels must be at least 1: with 0 there is nothing to remove, and the bracket added
    // later would stay unclosed.
    open.chop(1); // the innermost has no answers: "[]"
    return R"({"data":[)" + open + "[" + close +
           R"(],"meta":{"current_page":1,"last_page":1,)"
           R"("total":1,"comments_total":1}})";
}

// Pins that 20 levels are mapped in full and that 65 are refused. The exact limit between them is
// left open.
TEST_F(BlogRepositoryTest, AnswersNestedTooDeepFailCleanly) {
    service().script("GET", "/api/v1/posts/shallow/comments",
                     Answer::json(200, nestedComments(20)));
    const auto shallow = run(repo().comments(QStringLiteral("shallow")));
    ASSERT_TRUE(shallow.isOk()) << shallow.failure()->toString().toStdString();
    int depth = 0;
    // Follows the first answer downwards and counts the steps. Twenty comments in a chain give 19
    // steps, as the innermost has no answers to step into.
    for (const auto* c = &shallow.value().items[0]; !c->replies.isEmpty(); c = &c->replies[0]) {
        ++depth;
    }
    EXPECT_EQ(depth, 19);

    // With the outer object and the "data" array counted, these replies nest 2 + 2 × 65 = 132 and
    // 2 + 2 × 500 = 1002 steps deep. Both must end as an ordinary failure, not a shortened tree or
    // a crash.
    for (int levels : {65, 500}) {
        service().script("GET", "/api/v1/posts/deep/comments",
                         Answer::json(200, nestedComments(levels)));
        const auto deep = run(repo().comments(QStringLiteral("deep")));
        ASSERT_FALSE(deep.isOk()) << levels;
        EXPECT_TRUE(deep.failure()->is<UnknownFailure>()) << levels;
    }
}

// Covers both forms of a write, an answer to comment 101 from the fixture and a top-level comment
// from a scripted reply.
TEST_F(BlogRepositoryTest, WriteCommentSendsBodyAndParentAndDropsTheAnswers) {
    const auto r = run(repo().writeComment(QStringLiteral("arduino-first-steps"),
                                           QStringLiteral("سؤال تازه"), 101));
    ASSERT_TRUE(r.isOk()) << r.failure()->toString().toStdString();
    const auto sent = only("POST", "/api/v1/posts/arduino-first-steps/comments");
    EXPECT_EQ(sent.body, QStringLiteral(R"({"body":"سؤال تازه","parent_id":101})").toUtf8());
    EXPECT_EQ(sent.header("content-type"), QByteArray("application/json"));
    EXPECT_EQ(sent.header("authorization"), QByteArray("Bearer T1"));
    // Only the presence of the key is checked; its value is left open.
    EXPECT_TRUE(sent.header("idempotency-key").has_value());
    EXPECT_EQ(r.value().comment.id, 201);
    // The reply carries an answer; a written comment has none.
    EXPECT_TRUE(r.value().comment.replies.isEmpty());
    EXPECT_EQ(r.value().moderationNote,
              QStringLiteral("دیدگاه شما پس از تأیید نمایش داده می\u200cشود"));

    // A top-level comment leaves "parent_id" out; no status label gives an empty note.
    service().script("POST", "/api/v1/posts/p/comments",
                     Answer::json(201, R"({"data":{"id":5,"body":"x","likes_count":0,
                         "liked_by_me":false,"created_at":"2025-01-01T00:00:00Z",
                         "author":{"name":"a"},"rating":null,"is_instructor":false,
                         "status_label":null,"replies":[]}})"));
    const auto top =
        run(repo().writeComment(QStringLiteral("p"), QStringLiteral("x"), std::nullopt));
    ASSERT_TRUE(top.isOk()) << top.failure()->toString().toStdString();
    EXPECT_EQ(only("POST", "/api/v1/posts/p/comments").body, R"({"body":"x"})");
    // In Qt a null string equals an empty one, so this accepts either form of the missing note.
    EXPECT_EQ(top.value().moderationNote, QString());
}

// The second comment arrives without a post slug and must still be listed, with the slug left
// empty.
TEST_F(BlogRepositoryTest, RecentCommentsCarryTheirPostSlugWithoutAnswers) {
    const auto r = run(repo().recentComments());
    ASSERT_TRUE(r.isOk()) << r.failure()->toString().toStdString();
    ASSERT_EQ(r.value().size(), 2);
    EXPECT_EQ(r.value()[0].postSlug, QStringLiteral("arduino-first-steps"));
    EXPECT_EQ(r.value()[0].comment.id, 301);
    EXPECT_TRUE(r.value()[0].comment.replies.isEmpty());
    EXPECT_FALSE(r.value()[1].postSlug.has_value());
}

// The repository accepts the reply only if its message equals the expected sentence exactly, so
// any change to that text on the service turns a successful subscription into a failure here.
TEST_F(BlogRepositoryTest, NewsletterYieldsTheSentenceAndRefusesAnyOther) {
    // Guards the constant itself. The size counts UTF-16 units and the invisible joiner is one of
    // them, so an editor that drops it would leave 63.
    EXPECT_EQ(sentence.size(), 64);
    const auto r = run(repo().subscribeToNewsletter(QStringLiteral(" Reader@Example.test ")));
    ASSERT_TRUE(r.isOk()) << r.failure()->toString().toStdString();
    EXPECT_EQ(r.value(), sentence);
    const auto sent = only("POST", "/api/v1/newsletter/subscribe");
    // The address is sent as typed: the spaces at both ends and the capitals survive, so trimming
    // is not done at this level.
    EXPECT_EQ(sent.body, R"({"email":" Reader@Example.test "})");
    // Public, even while signed in.
    EXPECT_FALSE(sent.header("authorization").has_value());
    EXPECT_TRUE(sent.header("idempotency-key").has_value());

    // Three near misses. With a space for the joiner the text still has 64 units, so a check of
    // length alone would let it through; with the joiner removed it has 63, like the copy that
    // lacks its last character.
    QString withSpace = sentence;
    withSpace.replace(QChar(0x200C), QChar(u' '));
    QString joined = sentence;
    joined.remove(QChar(0x200C));
    const QString short63 = sentence.chopped(1);
    ASSERT_EQ(short63.size(), 63);
    for (const QString& other : {short63, withSpace, joined}) {
        // The text can be spliced in unescaped because the sentence holds no quote or backslash.
        // The answer is a 202 in the usual shape, so the refusal can only come from the wording.
        const QByteArray body = R"({"data":{"message":")" + other.toUtf8() + R"("}})";
        service().script("POST", "/api/v1/newsletter/subscribe", Answer::json(202, body));
        const auto refused = run(repo().subscribeToNewsletter(QStringLiteral("a@b.test")));
        ASSERT_FALSE(refused.isOk()) << other.toStdString();
        EXPECT_TRUE(refused.failure()->is<UnknownFailure>());
    }
}

// All three answers have status 200, so the failures come from reading the reply and not from the
// status.
TEST_F(BlogRepositoryTest, EmptyOrMalformedRepliesAreUnknownFailures) {
    service().script("GET", "/api/v1/posts/popular", Answer::json(200, ""));
    // One post of the page lacks "tags".
    service().script("GET", "/api/v1/posts",
                     Answer::json(200, R"({"data":[{"id":1,"slug":"s","title":"t","excerpt":"e",
                         "type":"text","tint":"#000","video_url":null,"cover_url":null,
                         "reading_minutes":1,"views_count":0,"is_featured":false,
                         "published_at":null,"author":{"name":null},"category":null,
                         "body_format":null,"body":null}],
                         "meta":{"current_page":1,"last_page":1,"per_page":10,"total":1}})"));
    service().script("GET", "/api/v1/comments/recent",
                     Answer::json(200, R"({"data":[{"id":1,"body":"b","likes_count":0,
                         "liked_by_me":false,"created_at":"x","author":{"name":null},
                         "rating":null,"is_instructor":false,
                         "subject":{"type":"course","slug":"c","title":"t"},"replies":[]}]})"));
    const QList<core::FailurePtr> failures{run(repo().popular()).failure(),
                                           run(repo().posts()).failure(),
                                           run(repo().recentComments()).failure()};
    for (const auto& f : failures) {
        // Checked first because the next line reads through the pointer; a null here means that
        // the call did not fail.
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->is<UnknownFailure>()) << f->toString().toStdString();
    }
}

} // namespace
} // namespace zuvo::data
