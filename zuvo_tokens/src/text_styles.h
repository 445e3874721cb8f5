#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuvo::tokens {

// A text style: logical family with one fallback, size in logical pixels (fractional),
// weight, line height as a multiple of the size, and optional colours. `font` gives the
// QFont (fractional sizes through the point size, as QML's pixelSize is an integer).
class ZuvoTextStyle {
    Q_GADGET
    QML_VALUE_TYPE(zuvoTextStyle)
    Q_PROPERTY(QString family MEMBER family CONSTANT)
    Q_PROPERTY(QString fallback MEMBER fallback CONSTANT)
    Q_PROPERTY(double size MEMBER size CONSTANT)
    Q_PROPERTY(int weight MEMBER weight CONSTANT)
    Q_PROPERTY(double lineHeight MEMBER lineHeight CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(bool hasColor READ hasColor CONSTANT)
    Q_PROPERTY(QColor backgroundColor MEMBER backgroundColor CONSTANT)
    Q_PROPERTY(double letterSpacing MEMBER letterSpacing CONSTANT)
    Q_PROPERTY(double wordSpacing MEMBER wordSpacing CONSTANT)
    Q_PROPERTY(bool underline MEMBER underline CONSTANT)
    Q_PROPERTY(bool strikeout MEMBER strikeout CONSTANT)
    Q_PROPERTY(bool inherit MEMBER inherit CONSTANT)
    Q_PROPERTY(bool alphabeticBaseline MEMBER alphabeticBaseline CONSTANT)
    Q_PROPERTY(double pointSize READ pointSize CONSTANT)
    Q_PROPERTY(double lineHeightPixels READ lineHeightPixels CONSTANT)
    Q_PROPERTY(QFont font READ font CONSTANT)

public:
    QString family = QStringLiteral("IRANSansWeb");
    QString fallback = QStringLiteral("Vazirmatn");
    double size = 14;
    int weight = 400;
    double lineHeight = 1.0;
    QColor color;
    QColor backgroundColor;
    double letterSpacing = 0;
    double wordSpacing = 0;
    bool underline = false;
    bool strikeout = false;
    bool inherit = true;
    bool alphabeticBaseline = false;

    // Points for `size` logical pixels at the screen's logical DPI.
    double pointSize() const;
    bool hasColor() const { return color.isValid(); }
    double lineHeightPixels() const { return size * lineHeight; }
    QFont font() const;
    // Where the glyphs of `font` start in a line of lineHeightPixels: a fixed line height
    // puts all its extra space below them, this much moved above shares it in the
    // proportion of ascent to descent. Metrics are kept per font.
    Q_INVOKABLE double leadFor(const QFont& font) const;

    // The Latin-first variant: Vazirmatn with IRANSansWeb behind it, not inheriting.
    Q_INVOKABLE zuvo::tokens::ZuvoTextStyle latin() const;
    Q_INVOKABLE zuvo::tokens::ZuvoTextStyle withColor(const QColor& color) const;
    Q_INVOKABLE zuvo::tokens::ZuvoTextStyle withSize(double size) const;
    Q_INVOKABLE zuvo::tokens::ZuvoTextStyle withWeight(int weight) const;
    Q_INVOKABLE zuvo::tokens::ZuvoTextStyle withLineHeight(double lineHeight) const;

    friend bool operator==(const ZuvoTextStyle&, const ZuvoTextStyle&) = default;
};

// The text theme; entries that share a row are the same style.
class ZuvoText {
    Q_GADGET
    QML_VALUE_TYPE(zuvoText)
    Q_PROPERTY(zuvo::tokens::ZuvoTextStyle displayLarge READ display CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoTextStyle displayMedium READ display CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoTextStyle displaySmall READ display CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoTextStyle headlineLarge READ headline CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoTextStyle headlineMedium READ headline CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoTextStyle headlineSmall READ headlineSmall CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoTextStyle titleLarge READ headlineSmall CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoTextStyle titleMedium READ titleMedium CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoTextStyle titleSmall READ titleSmall CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoTextStyle bodyLarge READ body CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoTextStyle bodyMedium READ body CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoTextStyle bodySmall READ label CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoTextStyle labelLarge READ label CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoTextStyle labelMedium READ label CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoTextStyle labelSmall READ labelSmall CONSTANT)

public:
    static ZuvoTextStyle display() { return make(30, 700, 1.35); }
    static ZuvoTextStyle headline() { return make(19, 700, 1.5); }
    static ZuvoTextStyle headlineSmall() { return make(17, 700, 1.5); }
    static ZuvoTextStyle titleMedium() { return make(16, 700, 1.5); }
    static ZuvoTextStyle titleSmall() { return make(13.5, 700, 1.6); }
    static ZuvoTextStyle body() { return make(13, 400, 2.0); }
    static ZuvoTextStyle label() { return make(11.5, 500, 1.5); }
    static ZuvoTextStyle labelSmall() { return make(10.5, 700, 1.4); }

private:
    static ZuvoTextStyle make(double size, int weight, double lineHeight);
};

} // namespace zuvo::tokens
