// Post and comment records: presence rules and encodings the blog repository relies on,
// decoded through the registry by name.

#include "zuvo_api/src/deserialize.h"
#include "zuvo_api/src/model/blog_records.h"
#include "zuvo_api/src/model/comment_records.h"
#include "zuvo_testing/src/record_checks.h"

#include <gtest/gtest.h>

namespace zuvo::api {
namespace {

using zuvo::testing::DecodeCase;
using zuvo::testing::expectDecodes;
using zuvo::testing::Failed;

// A post with `replace` swapped in for its "tags" key (or the key removed).
std::string post(const std::string& tail = R"("tags":[])") {
    // A non-empty tail goes in after a comma and an empty one adds nothing, so post("") is valid
    // JSON that merely lacks "tags". The tail must not bring a leading comma of its own.
    return R"({"id":1,"slug":"s","title":"t","excerpt":"e","type":"Podcast","tint":"#000",)"
           R"("video_url":null,"cover_url":null,"reading_minutes":7.9,"views_count":0,)"
           R"("is_featured":false,"published_at":null,"author":{"name":null},"category":null,)"
           R"("body_format":null,"body":null)" +
           (tail.empty() ? std::string() : "," + tail) + "}";
}

// Unlike post(), this inserts `extra` as it stands, so a non-empty value must start with its own
// comma. The fixed part has no "rating" key, which makes comment("") the case of a missing rating.
std::string comment(const std::string& extra) {
    return R"({"id":1,"body":"b","likes_count":0,"liked_by_me":false,"created_at":"x",)"
           R"("author":{"name":null},"is_instructor":false,"replies":[])" +
           extra + "}";
}

TEST(BlogRecordsTest, PresenceRules) {
    // A case with std::nullopt must decode; one with Failed must stop at that record and key. The
    // blame falls on the innermost record: a tag holding only a slug fails as PostTagResource
    // "title", not as PostResource "tags". A null tag list fails in the same way as a missing one.
    const QList<DecodeCase> cases{
        {"PostResource", post(), std::nullopt},
        {"PostResource", post(""), Failed{"PostResource", "tags"}},
        {"PostResource", post(R"("tags":null)"), Failed{"PostResource", "tags"}},
        {"PostResource", post(R"("tags":[{"slug":"a"}])"), Failed{"PostTagResource", "title"}},
        {"PostsShow200Response",
         R"({"data":)" +
             [] {
                 // 18 is the length of `"body_format":null`: 13 for the quoted key, 1 for the
                 // colon, 4 for null. It has to change together with that text, or the replacement
                 // leaves broken JSON behind.
                 std::string p = post();
                 p.replace(p.find(R"("body_format":null)"), 18, R"("body_format":"html")");
                 return p;
             }() +
             "}",
         Failed{"PostResource", "body_format"}},
        {"PostsPopular200Response", R"({"data":[]})", std::nullopt},
        {"PostsIndex200Response", R"({"data":[]})", Failed{"PostsIndex200Response", "meta"}},
        {"PostsCommentsIndex200ResponseMeta", R"({"current_page":1,"last_page":1,"total":0,
            "comments_total":0})",
         std::nullopt},
        {"PostsCommentsIndex200ResponseMeta", R"({"current_page":1,"last_page":1,"total":0})",
         Failed{"PostsCommentsIndex200ResponseMeta", "comments_total"}},
        {"CommentResource", comment(R"(,"rating":null)"), std::nullopt},
        {"CommentResource", comment(""), Failed{"CommentResource", "rating"}},
        {"CommentsRecent200Response",
         R"({"data":[)" +
             comment(R"(,"rating":null,"subject":{"type":"course","slug":"c","title":"t"})") + "]}",
         Failed{"CommentResourceSubject", "type"}},
        {"CommentRequest", R"({"body":"b","parent_id":null})", std::nullopt},
        {"CommentsLike200Response", R"({"data":{"liked":true,"likes_count":3}})", std::nullopt},
    };
    expectDecodes(cases);
}

TEST(BlogRecordsTest, EncodingsOfNullsAndAbsentKeys) {
    const auto p = PostResource::fromJson(Json::parse(post()));
    // 7.9 loses its fraction; it is not rounded up to 8.
    EXPECT_EQ(p.readingMinutes, 7);
    EXPECT_EQ(p.type, QStringLiteral("Podcast"));
    const Json encoded = p.toJson();
    // Sixteen fixed keys plus "tags": the null ones count too, so an encoder that dropped them
    // would fail here.
    EXPECT_EQ(encoded.size(), 17u);
    for (const char* key :
         {"video_url", "cover_url", "published_at", "category", "body_format", "body"}) {
        EXPECT_TRUE(encoded.at(key).is_null()) << key;
    }
    EXPECT_EQ(toString(PostResourceBodyFormatEnum::markdown), QStringLiteral("markdown"));

    // A comment without subject and status leaves them out and writes the rating as null.
    const auto c = CommentResource::fromJson(Json::parse(comment(R"(,"rating":null)")));
    // Comparing the whole text fixes the key order as well: "rating" came last in the input but is
    // written before "is_instructor".
    EXPECT_EQ(c.toJson().dump(),
              R"({"id":1,"body":"b","likes_count":0,"liked_by_me":false,"created_at":"x",)"
              R"("author":{"name":null},"rating":null,"is_instructor":false,"replies":[]})");
    // An unset parent is left out of the request, unlike the comment's unset rating, which is
    // written as null.
    EXPECT_EQ(CommentRequest{.body = QStringLiteral("b")}.toJson().dump(), R"({"body":"b"})");
}

} // namespace
} // namespace zuvo::api
