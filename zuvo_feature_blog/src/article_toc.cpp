#include "zuvo_feature_blog/src/article_toc.h"

#include <QVariantMap>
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
    if (!(maxOffset > 0)) {
        return reached;
    }
    const double pct = std::clamp(offset / maxOffset * 100.0, 0.0, 100.0);
    const int rounded = int(std::floor(pct + 0.5));
    for (int milestone : {25, 50, 75, 100}) {
        if (rounded >= milestone) {
            reached.append(milestone);
        }
    }
    return reached;
}

QVariantList ArticleReaderQml::sections(const QString& text) const {
    QVariantList out;
    for (const auto& section : splitArticle(text)) {
        out.append(QVariantMap{
            {QStringLiteral("text"), section.text},
            {QStringLiteral("headed"), section.heading.has_value()},
            {QStringLiteral("heading"), section.heading ? section.heading->text : QString()},
            {QStringLiteral("level"), section.heading ? section.heading->level : 0}});
    }
    return out;
}

QVariantList ArticleReaderQml::blocks(const QString& text) const {
    QVariantList out;
    for (const ArticleBlock& block : feature::blog::parseArticle(text)) {
        QVariantMap m;
        if (const auto* h = std::get_if<ArticleHeading>(&block)) {
            m = {{QStringLiteral("kind"), QStringLiteral("heading")},
                 {QStringLiteral("text"), h->text},
                 {QStringLiteral("level"), h->level}};
        } else if (const auto* p = std::get_if<ArticleParagraph>(&block)) {
            m = {{QStringLiteral("kind"), QStringLiteral("paragraph")},
                 {QStringLiteral("text"), p->text}};
        } else if (const auto* image = std::get_if<ArticleImage>(&block)) {
            m = {{QStringLiteral("kind"), QStringLiteral("image")},
                 {QStringLiteral("text"), image->alt}};
        } else if (const auto* code = std::get_if<ArticleCode>(&block)) {
            m = {{QStringLiteral("kind"), QStringLiteral("code")},
                 {QStringLiteral("text"), code->text}};
        }
        out.append(m);
    }
    return out;
}

int ArticleReaderQml::activeSection(const QVariantList& tops, double line, bool atEnd) const {
    QList<std::optional<double>> values;
    for (const QVariant& top : tops) {
        values.append(top.isValid() && !top.isNull() ? std::optional(top.toDouble())
                                                     : std::nullopt);
    }
    return blog::activeSection(values, line, atEnd);
}

QVariantList ArticleReaderQml::milestones(double offset, double maxOffset) const {
    QVariantList out;
    for (int m : depthMilestones(offset, maxOffset)) {
        out.append(m);
    }
    return out;
}

} // namespace zuvo::feature::blog
