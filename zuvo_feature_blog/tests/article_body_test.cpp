/*
 * Checks how parseArticle() cuts a text into heading, paragraph, image and code blocks, comparing
 * the whole list so that order and number count too. One long text mixes the rules, and short ones
 * take the borders of each.
 */
#include "zuvo_feature_blog/src/article_body.h"

#include <gtest/gtest.h>

namespace zuvo::feature::blog {
namespace {

TEST(ArticleBody, ReadsHeadingsParagraphsImagesAndCode) {
    const QString text = QStringList{"Intro line one",
                                     "  intro line two  ",
                                     "",
                                     "  ## Setup",
                                     "####### not heading",
                                     "#tag",
                                     "![alt text](img.png)",
                                     "![bad](has space.png)",
                                     "```c++",
                                     "# not a heading",
                                     "```",
                                     "### Deep",
                                     "##"}
                             .join("\r\n");
    // Lines that miss a rule fall back to paragraph text: seven marks, no space after the mark, a
    // space in the image's address, marks with nothing after them. Such neighbours join with one
    // space, as the seven marks and #tag do, until another kind of block begins. The word after
    // the opening fence is dropped.
    const QList<ArticleBlock> expected{
        ArticleParagraph{"Intro line one intro line two"},
        ArticleHeading{"Setup", 2},
        ArticleParagraph{"####### not heading #tag"},
        ArticleImage{"alt text"},
        ArticleParagraph{"![bad](has space.png)"},
        ArticleCode{"# not a heading"},
        ArticleHeading{"Deep", 3},
        ArticleParagraph{"##"},
    };
    EXPECT_EQ(parseArticle(text), expected);
    // The same text with bare line feeds reads the same.
    EXPECT_EQ(parseArticle(QString(text).replace("\r\n", "\n")), expected);
}

TEST(ArticleBody, EdgeCases) {
    EXPECT_TRUE(parseArticle("").isEmpty());
    EXPECT_EQ(parseArticle("a\n\nb"),
              (QList<ArticleBlock>{ArticleParagraph{"a"}, ArticleParagraph{"b"}}));
    // Four marks give level 3, the same as three do.
    EXPECT_EQ(parseArticle("# One\n#### Four"),
              (QList<ArticleBlock>{ArticleHeading{"One", 1}, ArticleHeading{"Four", 3}}));
    // An image may lack its alternative text but not its address; without one the line stays a
    // paragraph.
    EXPECT_EQ(parseArticle("![](x.png)\n![a]()"),
              (QList<ArticleBlock>{ArticleImage{""}, ArticleParagraph{"![a]()"}}));
    // An unclosed fence keeps every later line as written, blank ones too.
    EXPECT_EQ(parseArticle("```\n  indented\n\n## still code"),
              (QList<ArticleBlock>{ArticleCode{"  indented\n\n## still code"}}));
    // A no-break space counts as the space after the marks.
    EXPECT_EQ(parseArticle(QString("##") + QChar(0x00A0) + "عنوان"),
              (QList<ArticleBlock>{ArticleHeading{"عنوان", 2}}));
}

} // namespace
} // namespace zuvo::feature::blog
