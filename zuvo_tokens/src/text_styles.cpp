/*
 * Turns text style values into QFonts and works out where their glyphs sit in a line. Sizes stay
 * in logical pixels and become points only when a font is made, while line placement reads metrics
 * from a static cache that all styles share. Variants are returned as new values and leave the
 * style they come from unchanged.
 */
#include "zuvo_tokens/src/text_styles.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>

#include <algorithm>

namespace zuvo::tokens {

double ZuvoTextStyle::pointSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    // At 96 DPI a size of 14 becomes 10.5 points; 96 is also used when there is no screen or its
    // DPI is not positive.
    return size * 72.0 / (dpi > 0 ? dpi : 96.0);
}

QFont ZuvoTextStyle::font() const {
    QFont f;
    f.setFamilies({family, fallback});
    f.setPointSizeF(pointSize());
    f.setWeight(QFont::Weight(weight));
    if (letterSpacing != 0) {
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    }
    if (wordSpacing != 0) {
        f.setWordSpacing(wordSpacing);
    }
    f.setUnderline(underline);
    f.setStrikeOut(strikeout);
    return f;
}

namespace {

struct VerticalMetrics {
    double height = 0;
    double ascent = 0;
    double descent = 0;
};

// Font engines change when fonts are added, so the cache starts again then.
QHash<QFont, VerticalMetrics>& metricsCache() {
    static QHash<QFont, VerticalMetrics> cache;
    // Runs once, on the first call, so the clearing is not connected again each time the cache is
    // asked for.
    static const bool watched = [] {
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app,
                             [] { metricsCache().clear(); });
        }
        return true;
    }();
    Q_UNUSED(watched);
    return cache;
}

} // namespace

double ZuvoTextStyle::leadFor(const QFont& font) const {
    QHash<QFont, VerticalMetrics>& cache = metricsCache();
    auto found = cache.constFind(font);
    if (found == cache.constEnd()) {
        const QFontMetricsF m(font);
        // insert returns an iterator to the new entry, so `found` can be read on both paths.
        found = cache.insert(font, {m.height(), m.ascent(), m.descent()});
    }
    const VerticalMetrics& m = *found;
    // With a 26 px line and a font of ascent 12 and descent 4, 10 px are spare and 7.5 go above. A
    // line shorter than the font gives 0, and the divisor is at least 1, so empty metrics do not
    // divide by zero.
    return std::max(0.0, lineHeightPixels() - m.height) * m.ascent /
           std::max(1.0, m.ascent + m.descent);
}

ZuvoTextStyle ZuvoTextStyle::latin() const {
    // Starts from the defaults, not from a copy, so a field added to the style must be copied here
    // too or its value is lost.
    ZuvoTextStyle out;
    out.family = QStringLiteral("Vazirmatn");
    out.fallback = QStringLiteral("IRANSansWeb");
    out.inherit = false;
    out.alphabeticBaseline = true;
    out.color = color;
    out.backgroundColor = backgroundColor;
    out.size = size;
    out.weight = weight;
    out.letterSpacing = letterSpacing;
    out.wordSpacing = wordSpacing;
    out.lineHeight = lineHeight;
    out.underline = underline;
    out.strikeout = strikeout;
    return out;
}

ZuvoTextStyle ZuvoTextStyle::withColor(const QColor& c) const {
    ZuvoTextStyle out = *this;
    out.color = c;
    return out;
}

ZuvoTextStyle ZuvoTextStyle::withSize(double s) const {
    ZuvoTextStyle out = *this;
    out.size = s;
    return out;
}

ZuvoTextStyle ZuvoTextStyle::withWeight(int w) const {
    ZuvoTextStyle out = *this;
    out.weight = w;
    return out;
}

ZuvoTextStyle ZuvoTextStyle::withLineHeight(double h) const {
    ZuvoTextStyle out = *this;
    out.lineHeight = h;
    return out;
}

ZuvoTextStyle ZuvoText::make(double size, int weight, double lineHeight) {
    ZuvoTextStyle s;
    s.size = size;
    s.weight = weight;
    s.lineHeight = lineHeight;
    return s;
}

} // namespace zuvo::tokens
