#pragma once

#include "zuvo_state/src/container.h"
#include "zuvo_tokens/src/effects.h"
#include "zuvo_tokens/src/palette.h"
#include "zuvo_tokens/src/text_styles.h"

#include <QEasingCurve>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace zuvo::tokens {

// The design tokens of the current palette. The program has one, which its engine and its
// container share (themeProvider); the app root sets the palette and the reduced-motion
// host sets `reducedMotion`.
class ZuvoTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The id of the current palette; an unknown id selects classic.
    Q_PROPERTY(QString palette READ paletteId WRITE setPaletteId NOTIFY paletteChanged)
    Q_PROPERTY(int paletteIndex READ paletteIndex NOTIFY paletteChanged)
    Q_PROPERTY(QVariantList palettes READ palettes CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoColors colors READ colors NOTIFY paletteChanged)
    Q_PROPERTY(zuvo::tokens::ZuvoShadows shadows READ shadows NOTIFY paletteChanged)
    Q_PROPERTY(zuvo::tokens::ZuvoGradients gradients READ gradients NOTIFY paletteChanged)
    Q_PROPERTY(zuvo::tokens::ZuvoText text READ text CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoNeutral neutral READ neutral CONSTANT)
    Q_PROPERTY(
        bool reducedMotion READ reducedMotion WRITE setReducedMotion NOTIFY reducedMotionChanged)

public:
    // Not default-constructible, so that QML makes its singleton with create().
    explicit ZuvoTheme(QObject* parent);
    // The engine's theme (see engine_objects.h).
    static ZuvoTheme* create(QQmlEngine*, QJSEngine* engine);

    ZuvoPalette palette() const { return palette_; }
    void setPalette(ZuvoPalette palette);
    QString paletteId() const { return palette_.id(); }
    void setPaletteId(const QString& id) { setPalette(ZuvoPalette::fromId(id)); }
    int paletteIndex() const { return palette_.index(); }
    QVariantList palettes() const;

    ZuvoColors colors() const { return palette_.colors(); }
    ZuvoShadows shadows() const { return ZuvoShadows{colors().primary}; }
    ZuvoGradients gradients() const { return ZuvoGradients{colors()}; }
    ZuvoText text() const { return {}; }
    ZuvoNeutral neutral() const { return {}; }

    bool reducedMotion() const { return reducedMotion_; }
    void setReducedMotion(bool reduced);

    // A service colour given as hex text ("#RRGGBB", "AARRGGBB"...); undefined when invalid.
    Q_INVOKABLE QVariant brandColor(const QString& text) const;
    // Black or white, whichever reads on `color`.
    Q_INVOKABLE QColor onBrand(const QColor& color) const;

signals:
    void paletteChanged();
    void reducedMotionChanged();

private:
    ZuvoPalette palette_ = ZuvoPalette::classic;
    bool reducedMotion_ = false;
};

// Motion tokens for C++ (QML has the ZuvoMotion singleton with the same names).
struct ZuvoMotion {
    // Cubic Bézier (0.2, 0.7), (0.3, 1.0).
    static QEasingCurve standard();
    // Cubic Bézier (0, 0), (0.58, 1).
    static QEasingCurve easeOut();
    // Zero while `theme` asks for reduced motion, otherwise `ms`.
    static int respecting(const ZuvoTheme& theme, int ms);
};

// The theme of the program's windows; the program binds its own, each container else makes
// one.
inline const state::Provider<ZuvoTheme*> themeProvider{"themeProvider",
                                                       state::madeByContainer<ZuvoTheme>(nullptr)};

} // namespace zuvo::tokens
