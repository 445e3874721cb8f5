#include "zuvo_feature_blog/src/article_toc.h"

#include <gtest/gtest.h>

namespace zuvo::feature::blog {
namespace {

QStringList headings(const QList<ArticleSection>& sections) {
    QStringList out;
    for (const auto& s : sections) {
        out << (s.heading ? s.heading->text : QStringLiteral("-"));
    }
    return out;
}

TEST(ArticleReader, SectionsStartAtHeadingsOutsideFencedCode) {
    const QString text =
        QStringList{
            "Intro line one", "  intro line two  ", "",    "  ## Setup", "####### not heading",
            "```c++",         "# not a heading",    "```", "### Deep",   "##"}
            .join("\r\n");
    const auto sections = splitArticle(text);
    EXPECT_EQ(headings(sections), QStringList({"-", "Setup", "Deep"}));
    ASSERT_EQ(sections.size(), 3);
    EXPECT_TRUE(sections[1].text.startsWith("  ## Setup"));
    EXPECT_TRUE(sections[1].text.contains("# not a heading"));
    EXPECT_EQ(sections[2].heading, (ArticleHeading{"Deep", 3}));

    // Blank lines before the first heading make no lead-in; an unclosed fence hides the rest.
    EXPECT_EQ(headings(splitArticle("\n  \n# A\ntext\n## B\nmore")), QStringList({"A", "B"}));
    EXPECT_EQ(headings(splitArticle("# A\n```\n## B")), QStringList({"A"}));
    EXPECT_TRUE(splitArticle("").isEmpty());
}

TEST(ArticleReader, TheSectionReadIsTheLastWhoseTopHasPassedTheLine) {
    const QList<std::optional<double>> tops{100, std::nullopt, 300, 500};
    EXPECT_EQ(activeSection(tops, 50, false), -1); // the first heading is still below
    EXPECT_EQ(activeSection(tops, 100, false), 0); // at the line counts
    EXPECT_EQ(activeSection(tops, 350, false), 2); // a section not laid out is skipped
    EXPECT_EQ(activeSection(tops, 10, true), 3);   // the end of the page marks the last
    EXPECT_EQ(activeSection({}, 10, true), -1);
}

TEST(ArticleReader, DepthMilestones) {
    EXPECT_EQ(depthMilestones(0, 0), QList<int>());          // the article fits
    EXPECT_EQ(depthMilestones(24.4, 100), QList<int>());     // rounds to 24
    EXPECT_EQ(depthMilestones(24.5, 100), QList<int>({25})); // a half rounds up
    EXPECT_EQ(depthMilestones(1000, 1000), QList<int>({25, 50, 75, 100}));
    EXPECT_EQ(depthMilestones(2000, 1000), QList<int>({25, 50, 75, 100}));
}

} // namespace
} // namespace zuvo::feature::blog
