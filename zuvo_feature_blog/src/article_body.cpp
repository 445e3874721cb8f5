/*
 * Reads a post's markup one trimmed line at a time, trying fence, heading and image in that order
 * and treating what is left as paragraph text. Paragraph lines gather in a buffer that is flushed
 * before another block is added, which keeps the blocks in the order of the text.
 */
#include "zuvo_feature_blog/src/article_body.h"

#include <QRegularExpression>

namespace zuvo::feature::blog {

namespace {

// Built once and shared. White space after the marks is required, so "#Title" stays paragraph
// text.
const QRegularExpression& headingPattern() {
    static const QRegularExpression pattern(QStringLiteral("^(#{1,6})\\s+(.*)$"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// Matches only when the image is the whole line, with no white space in the address; an image
// inside a sentence stays text.
const QRegularExpression& imagePattern() {
    static const QRegularExpression pattern(QStringLiteral("^!\\[(.*)\\]\\((\\S+)\\)$"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

} // namespace

QStringList articleLines(const QString& text) {
    QString joined = text;
    joined.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return joined.split(QLatin1Char('\n'));
}

bool isFenceLine(const QString& trimmed) {
    return trimmed.startsWith(QStringLiteral("```"));
}

std::optional<ArticleHeading> headingLine(const QString& trimmed) {
    const auto match = headingPattern().match(trimmed);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // Deeper levels are capped: "#### Notes" captures 4 marks and gives level 3.
    return ArticleHeading{match.captured(2).trimmed(),
                          int(std::min<qsizetype>(match.capturedLength(1), 3))};
}

QList<ArticleBlock> parseArticle(const QString& text) {
    QList<ArticleBlock> blocks;
    if (text.isEmpty()) {
        return blocks;
    }
    const QStringList lines = articleLines(text);
    QStringList paragraph;
    // Joins the lines with spaces, so "one" and "two" on successive lines become "one two"; an
    // empty buffer adds no block.
    const auto flush = [&] {
        if (!paragraph.isEmpty()) {
            blocks.append(ArticleParagraph{paragraph.join(QLatin1Char(' ')).trimmed()});
            paragraph.clear();
        }
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines[i].trimmed();
        if (trimmed.isEmpty()) {
            flush();
        } else if (isFenceLine(trimmed)) {
            flush();
            QStringList code;
            // Moves the outer index on, so code lines are never read as markup. It stops on the
            // closing fence, which the outer loop then steps over; an unclosed block runs to the
            // end of the text.
            for (++i; i < lines.size() && !isFenceLine(lines[i].trimmed()); ++i) {
                // The untrimmed line is kept, since indentation matters in code.
                code.append(lines[i]);
            }
            blocks.append(ArticleCode{code.join(QLatin1Char('\n'))});
        } else if (auto heading = headingLine(trimmed)) {
            flush();
            blocks.append(*heading);
        } else if (const auto image = imagePattern().match(trimmed); image.hasMatch()) {
            flush();
            blocks.append(ArticleImage{image.captured(1).trimmed()});
        } else {
            paragraph.append(trimmed);
        }
    }
    flush();
    return blocks;
}

} // namespace zuvo::feature::blog
