#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace zuvo::feature::blog {

// The blocks of a post's body, read from its small line-based markup.
struct ArticleHeading {
    QString text;
    int level = 1; // 1 to 3
    friend bool operator==(const ArticleHeading&, const ArticleHeading&) = default;
};
struct ArticleParagraph {
    QString text;
    friend bool operator==(const ArticleParagraph&, const ArticleParagraph&) = default;
};
struct ArticleImage {
    QString alt; // may be empty; the picture itself is not kept
    friend bool operator==(const ArticleImage&, const ArticleImage&) = default;
};
struct ArticleCode {
    QString text; // the lines between the fences, as written
    friend bool operator==(const ArticleCode&, const ArticleCode&) = default;
};
using ArticleBlock = std::variant<ArticleHeading, ArticleParagraph, ArticleImage, ArticleCode>;

// The text's lines: "\r\n" read as "\n".
QStringList articleLines(const QString& text);
// A trimmed line that opens or closes fenced code.
bool isFenceLine(const QString& trimmed);
// The heading a trimmed line is, if it is one.
std::optional<ArticleHeading> headingLine(const QString& trimmed);

QList<ArticleBlock> parseArticle(const QString& text);

} // namespace zuvo::feature::blog
