/*
 * Splits a post at its headings and works out, from scroll positions, which headed section is
 * being read and how deep the reader has got. Line splitting, fence and heading rules come from
 * the article parser, so both agree on what a heading is.
 */
#include "zuvo_feature_blog/src/article_toc.h"

#include <cmath>

namespace zuvo::feature::blog {

QList<ArticleSection> splitArticle(const QString& text) {
    QList<ArticleSection> sections;
    if (text.isEmpty()) {
        return sections;
    }
    QStringList buffer;
    std::optional<ArticleHeading> heading;
    bool fenced = false;
    // Blank text before the first heading makes no section, but a heading alone does. "Intro", "#
    // A", "text" gives one section without a heading and one headed A.
    const auto close = [&] {
        const bool blank = std::all_of(buffer.cbegin(), buffer.cend(), [](const QString& line) {
            return line.trimmed().isEmpty();
        });
        if (heading || !blank) {
            sections.append({buffer.join(QLatin1Char('\n')), heading});
        }
        buffer.clear();
    };
    for (const QString& line : feature::blog::articleLines(text)) {
        const QString trimmed = line.trimmed();
        if (feature::blog::isFenceLine(trimmed)) {
            fenced = !fenced;
        }
        // A "# note" line inside fenced code is not a heading and stays in the current section.
        if (!fenced) {
            if (auto next = feature::blog::headingLine(trimmed)) {
                close();
                heading = std::move(next);
            }
        }
        buffer.append(line);
    }
    close();
    return sections;
}

int activeSection(const QList<std::optional<double>>& headedTops, double line, bool atEnd) {
    if (headedTops.isEmpty()) {
        return -1;
    }
    int candidate = -1;
    for (qsizetype i = 0; i < headedTops.size(); ++i) {
        if (!headedTops[i]) {
            continue;
        }
        if (*headedTops[i] > line) {
            break;
        }
        candidate = int(i);
    }
    return atEnd ? int(headedTops.size() - 1) : candidate;
}

QList<int> depthMilestones(double offset, double maxOffset) {
    QList<int> reached;
    // Written as a negation so that NaN also returns here.
    if (!(maxOffset > 0)) {
        return reached;
    }
    const double pct = std::clamp(offset / maxOffset * 100.0, 0.0, 100.0);
    // Rounds to the nearest percent: 299 of 400 is 74.75, becomes 75 and reaches 25, 50 and 75.
    const int rounded = int(std::floor(pct + 0.5));
    for (int milestone : {25, 50, 75, 100}) {
        if (rounded >= milestone) {
            reached.append(milestone);
        }
    }
    return reached;
}

int ArticleReaderQml::activeSection(const QList<double>& tops, double line, bool atEnd) const {
    QList<std::optional<double>> values;
    for (double top : tops) {
        // NaN stands for a missing top here, as a list of doubles cannot hold an empty optional.
        values.append(std::isnan(top) ? std::nullopt : std::optional(top));
    }
    return blog::activeSection(values, line, atEnd);
}

} // namespace zuvo::feature::blog
