// What the blog and post pages show of their states, without QML.

#include "zuvo_feature_blog/src/blog_controller.h"
#include "zuvo_feature_blog/src/blog_rows.h"
#include "zuvo_feature_blog/src/post_rows.h"

#include <gtest/gtest.h>

namespace zuvo::feature::blog {
namespace {

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// The title repeats the slug and the other fields keep their defaults, so a test sets only what it
// checks.
domain::BlogPost post(const char* slug, bool featured = false) {
    domain::BlogPost p;
    p.slug = u8(slug);
    p.title = u8(slug);
    p.isFeatured = featured;
    return p;
}

TEST(BlogRows, TheNewsletterSaysWhatIsWrongWithARefusedAddress) {
    // The order of choice for the error: a text for the email field wins over the general message,
    // a text for another field is passed over for the general message, and without field texts the
    // general message is used. In the second case both are present and only the address's own text
    // may appear.
    const struct {
        const char* name;
        core::FailurePtr failure;
        const char* error;
    } cases[] = {
        {"accepted", nullptr, ""},
        {"the address's own text",
         core::ValidationFailure::make(u8("نامعتبر"), {{u8("email"), {u8("ایمیل درست نیست")}}}),
         "ایمیل درست نیست"},
        {"the refusal's text without one for the address",
         core::ValidationFailure::make(u8("تکراری است"), {{u8("name"), {u8("نام")}}}),
         "تکراری است"},
        {"any other failure", core::ValidationFailure::make(u8("x")), "x"},
    };
    for (const auto& c : cases) {
        NewsletterState state;
        state.failure = c.failure;
        if (!c.failure) {
            state.accepted = u8("عضو شدید");
        }
        const NewsletterForm form = newsletterForm(state);
        EXPECT_EQ(form.error, u8(c.error)) << c.name;
        // One comparison covers both directions: a failure must leave `accepted` empty, and a
        // success must fill it.
        EXPECT_EQ(form.accepted.isEmpty(), c.failure != nullptr) << c.name;
    }
}

TEST(BlogRows, AFeaturedFirstPostLeavesTheGridAndAFailureShowsOnlyWithNothingToShow) {
    BlogState state;
    state.isLoading = false;
    state.page = {{post("top", true), post("a"), post("b", true)}, 1, 2, 3};
    // The page still has three posts, so this failure must not show as failed.
    state.failure = core::sharedUnknownFailure(); // a further page that failed
    const BlogStatus status = blogStatus(state, {});
    EXPECT_TRUE(status.hasFeatured);
    EXPECT_EQ(status.featured.slug, u8("top"));
    EXPECT_FALSE(status.failed);
    EXPECT_TRUE(status.hasMore);
    QStringList grid;
    for (const PostCard& card : gridCards(state.page.items, {})) {
        grid << card.slug;
    }
    // Only the first post is taken out; a featured one further down is a card.
    EXPECT_EQ(grid, QStringList({u8("a"), u8("b")}));

    // Only the page is emptied; the failure set above is still there, and with no posts left it
    // now shows.
    state.page = {};
    const BlogStatus none = blogStatus(state, {});
    EXPECT_TRUE(none.failed);
    EXPECT_TRUE(none.empty);
    EXPECT_FALSE(none.hasFeatured);
}

TEST(PostRows, TheTableOfContentsCountsOnlyHeadedParts) {
    // Four parts come of this text: the introduction and the three headings outside the fence. The
    // marked line inside the fence starts no part.
    const QList<ArticleSection> parts =
        splitArticle(u8("مقدمه\n\n## یک\nمتن\n### دو\n```\n## نه\n```\n## سه\n"));
    QStringList headings;
    QList<int> positions;
    for (const auto& line : headingLines(parts)) {
        headings << line.heading;
        positions << line.position;
    }
    EXPECT_EQ(headings, QStringList({u8("یک"), u8("دو"), u8("سه")}));
    // Positions in the table of contents skip the introduction, so entry 1 here is sections[2]
    // below, the part with three marks.
    EXPECT_EQ(positions, QList<int>({0, 1, 2}));
    const QList<ArticleSectionLine> sections = sectionLines(parts);
    ASSERT_EQ(sections.size(), 4);
    EXPECT_FALSE(sections[0].headed);
    EXPECT_EQ(sections[2].level, 3);
    // The fenced heading stays code inside its part.
    QStringList kinds;
    // parts[2] runs from its heading to the next one outside the fence, so its blocks are that
    // heading and the code, and the marked line inside adds no second heading.
    for (const auto& block : blockLines(parts[2])) {
        kinds << block.kind;
    }
    EXPECT_EQ(kinds, QStringList({u8("heading"), u8("code")}));
}

} // namespace
} // namespace zuvo::feature::blog
