#pragma once

#include "zuvo_tokens/src/palette.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zuvo::tokens {

// One box shadow (spread 0): a colour with its alpha, an offset and a blur radius.
class ZuvoBoxShadow {
    Q_GADGET
    QML_VALUE_TYPE(zuvoBoxShadow)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(double offsetX MEMBER offsetX CONSTANT)
    Q_PROPERTY(double offsetY MEMBER offsetY CONSTANT)
    Q_PROPERTY(double blur MEMBER blur CONSTANT)
    Q_PROPERTY(bool isNone READ isNone CONSTANT)

public:
    QColor color;
    double offsetX = 0;
    double offsetY = 0;
    double blur = 0;

    bool isNone() const { return !color.isValid() || color.alpha() == 0; }
    // The Gaussian sigma of the blur radius.
    double sigma() const { return blur > 0 ? blur * 0.57735 + 0.5 : 0; }
    friend bool operator==(const ZuvoBoxShadow&, const ZuvoBoxShadow&) = default;
};

// The elevation tokens; the glows follow the palette's primary colour.
class ZuvoShadows {
    Q_GADGET
    QML_VALUE_TYPE(zuvoShadows)
    Q_PROPERTY(QColor primary MEMBER primary CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoBoxShadow card READ card CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoBoxShadow cardRaised READ cardRaised CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoBoxShadow liftHover READ liftHover CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoBoxShadow panel READ panel CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoBoxShadow stickyAside READ stickyAside CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoBoxShadow player READ player CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoBoxShadow mediaDisc READ mediaDisc CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoBoxShadow primaryGlowSm READ primaryGlowSm CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoBoxShadow primaryGlowMd READ primaryGlowMd CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoBoxShadow primaryGlowLg READ primaryGlowLg CONSTANT)

public:
    QColor primary = QColor::fromRgba(0xFFF2A81D);

    ZuvoBoxShadow card() const;
    ZuvoBoxShadow cardRaised() const;
    ZuvoBoxShadow liftHover() const;
    ZuvoBoxShadow panel() const;
    ZuvoBoxShadow stickyAside() const;
    ZuvoBoxShadow player() const;
    ZuvoBoxShadow mediaDisc() const;
    ZuvoBoxShadow primaryGlowSm() const;
    ZuvoBoxShadow primaryGlowMd() const;
    ZuvoBoxShadow primaryGlowLg() const;

    // The pulsing live dot at phase t (clamped to 0..1).
    Q_INVOKABLE zuvo::tokens::ZuvoBoxShadow glowPulse(double t) const;
    Q_INVOKABLE zuvo::tokens::ZuvoShadows lerp(const zuvo::tokens::ZuvoShadows& other,
                                               double t) const;

    friend bool operator==(const ZuvoShadows&, const ZuvoShadows&) = default;
};

size_t qHash(const ZuvoShadows& shadows, size_t seed = 0);

// A linear or radial gradient. Linear ends are alignment points (x and y from -1 to 1 of
// the painted box); a directional gradient swaps its x ends when the layout is mirrored.
// A radial gradient's radius is a fraction of the box's shorter side.
class ZuvoGradient {
    Q_GADGET
    QML_VALUE_TYPE(zuvoGradient)
    Q_PROPERTY(bool isNone READ isNone CONSTANT)
    Q_PROPERTY(bool radial MEMBER radial CONSTANT)
    Q_PROPERTY(bool directional MEMBER directional CONSTANT)
    Q_PROPERTY(bool repeat MEMBER repeat CONSTANT)
    Q_PROPERTY(QPointF begin MEMBER begin CONSTANT)
    Q_PROPERTY(QPointF end MEMBER end CONSTANT)
    Q_PROPERTY(QPointF center MEMBER center CONSTANT)
    Q_PROPERTY(double radius MEMBER radius CONSTANT)
    Q_PROPERTY(QVariantList colors READ colorList CONSTANT)

public:
    struct Stop {
        double position;
        QColor color;
        friend bool operator==(const Stop&, const Stop&) = default;
    };

    bool radial = false;
    bool directional = false;
    bool repeat = false;
    QPointF begin{-1, 0};
    QPointF end{1, 0};
    QPointF center{0, 0};
    double radius = 0.5;
    QList<Stop> stops;

    bool isNone() const { return stops.isEmpty(); }
    QVariantList colorList() const;
    // Evenly spaced stops of the given colours.
    static QList<Stop> even(const QList<QColor>& colors);
    friend bool operator==(const ZuvoGradient&, const ZuvoGradient&) = default;
};

// The gradient tokens over one palette.
class ZuvoGradients {
    Q_GADGET
    QML_VALUE_TYPE(zuvoGradients)
    Q_PROPERTY(zuvo::tokens::ZuvoGradient primaryAction READ primaryAction CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoGradient darkHero READ darkHero CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoGradient progressFill READ progressFill CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoGradient warmPanel READ warmPanel CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoGradient playerOverlay READ playerOverlay CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoGradient playerBackdrop READ playerBackdrop CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoGradient mediaPlaceholder READ mediaPlaceholder CONSTANT)

public:
    ZuvoColors colors = ZuvoPalette(ZuvoPalette::classic).colors();

    ZuvoGradient primaryAction() const;
    ZuvoGradient darkHero() const;
    ZuvoGradient progressFill() const;
    ZuvoGradient warmPanel() const;
    ZuvoGradient playerOverlay() const;
    ZuvoGradient playerBackdrop() const;
    ZuvoGradient mediaPlaceholder() const;
};

} // namespace zuvo::tokens
