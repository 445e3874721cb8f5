#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuvo::tokens {

// A text and icon colour on a fill; `accent` is invalid when the style has none.
class ZuvoStatusStyle {
    Q_GADGET
    QML_VALUE_TYPE(zuvoStatusStyle)
    Q_PROPERTY(QColor foreground MEMBER foreground CONSTANT)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor accent MEMBER accent CONSTANT)
    Q_PROPERTY(bool hasAccent READ hasAccent CONSTANT)

public:
    QColor foreground;
    QColor background;
    QColor accent;

    bool hasAccent() const { return accent.isValid(); }
    friend bool operator==(const ZuvoStatusStyle&, const ZuvoStatusStyle&) = default;
};

size_t qHash(const ZuvoStatusStyle& style, size_t seed = 0);

// The eleven colours of one palette.
class ZuvoColors {
    Q_GADGET
    QML_VALUE_TYPE(zuvoColors)
    Q_PROPERTY(QColor primary MEMBER primary CONSTANT)
    Q_PROPERTY(QColor primaryDark MEMBER primaryDark CONSTANT)
    Q_PROPERTY(QColor primaryDeep MEMBER primaryDeep CONSTANT)
    Q_PROPERTY(QColor primaryLight MEMBER primaryLight CONSTANT)
    Q_PROPERTY(QColor primarySoft MEMBER primarySoft CONSTANT)
    Q_PROPERTY(QColor primaryTint MEMBER primaryTint CONSTANT)
    Q_PROPERTY(QColor navy MEMBER navy CONSTANT)
    Q_PROPERTY(QColor navyLight MEMBER navyLight CONSTANT)
    Q_PROPERTY(QColor ink MEMBER ink CONSTANT)
    Q_PROPERTY(QColor info MEMBER info CONSTANT)
    Q_PROPERTY(QColor infoBg MEMBER infoBg CONSTANT)

public:
    QColor primary;
    QColor primaryDark;
    QColor primaryDeep;
    QColor primaryLight;
    QColor primarySoft;
    QColor primaryTint;
    QColor navy;
    QColor navyLight;
    QColor ink;
    QColor info;
    QColor infoBg;

    // The status pair of a status word ("success", "danger", "warning", "info", "purple";
    // anything else is neutral). Words compare exactly.
    Q_INVOKABLE zuvo::tokens::ZuvoStatusStyle tint(const QString& word) const;
    // Channel-wise interpolation towards `other` (t is not clamped).
    Q_INVOKABLE zuvo::tokens::ZuvoColors lerp(const zuvo::tokens::ZuvoColors& other,
                                              double t) const;

    friend bool operator==(const ZuvoColors&, const ZuvoColors&) = default;
};

size_t qHash(const ZuvoColors& colors, size_t seed = 0);

// Linear interpolation of every channel (alpha included); t is not clamped.
QColor lerpColor(const QColor& a, const QColor& b, double t);

// One of the four palettes, in index order.
class ZuvoPalette {
    Q_GADGET
    QML_VALUE_TYPE(zuvoPalette)
    Q_PROPERTY(int index READ index CONSTANT)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoColors colors READ colors CONSTANT)

public:
    enum Value { classic, electric, emerald, crimson };
    Q_ENUM(Value)

    constexpr ZuvoPalette(Value value = classic) : value_(value) {}

    // The palette whose id equals `id` exactly, else classic.
    static ZuvoPalette fromId(const QString& id);
    static QList<ZuvoPalette> all();

    constexpr Value value() const { return value_; }
    int index() const { return int(value_); }
    QString id() const;
    QString label() const;
    ZuvoColors colors() const;

    friend constexpr bool operator==(ZuvoPalette, ZuvoPalette) = default;

private:
    Value value_;
};

// Colours of the kit that stay the same in every palette.
class ZuvoNeutral {
    Q_GADGET
    QML_VALUE_TYPE(zuvoNeutral)
    // Dark ink on accent ground: primary button label, onPrimary, the brand mark.
    Q_PROPERTY(QColor onAccent READ onAccent CONSTANT)
    Q_PROPERTY(QColor danger READ danger CONSTANT)
    // Page (scaffold) background.
    Q_PROPERTY(QColor page READ page CONSTANT)
    // Hairline border of cards, fields, chips and tabs.
    Q_PROPERTY(QColor hairline READ hairline CONSTANT)
    Q_PROPERTY(QColor disabledBorder READ disabledBorder CONSTANT)
    // Field labels, section subtitles, unselected tab text; the neutral tint.
    Q_PROPERTY(QColor muted READ muted CONSTANT)
    // Search hint, magnifier and clear icon.
    Q_PROPERTY(QColor searchHint READ searchHint CONSTANT)
    // Field hints, message times, struck full prices.
    Q_PROPERTY(QColor faint READ faint CONSTANT)
    // Message bodies, unselected chip text.
    Q_PROPERTY(QColor secondaryText READ secondaryText CONSTANT)
    // Empty stars of an interactive rating, unselected radio ring.
    Q_PROPERTY(QColor starEmpty READ starEmpty CONSTANT)
    // Empty stars of a display-only rating.
    Q_PROPERTY(QColor starEmptyDisplay READ starEmptyDisplay CONSTANT)
    // Track of a switched-off toggle.
    Q_PROPERTY(QColor toggleOff READ toggleOff CONSTANT)
    // Base colour of the neutral shadows.
    Q_PROPERTY(QColor shadowBase READ shadowBase CONSTANT)
    // Edge of what is closed or no longer active (a closed ticket).
    Q_PROPERTY(QColor inactiveEdge READ inactiveEdge CONSTANT)

public:
    static QColor onAccent() { return QColor::fromRgba(0xFF101D31); }
    static QColor danger() { return QColor::fromRgba(0xFFD9534F); }
    static QColor page() { return QColor::fromRgba(0xFFF6F5F1); }
    static QColor hairline() { return QColor::fromRgba(0xFFECE7DC); }
    static QColor disabledBorder() { return QColor::fromRgba(0xFFF3F0E9); }
    static QColor muted() { return QColor::fromRgba(0xFF8A93A0); }
    static QColor searchHint() { return QColor::fromRgba(0xFF9AA3AF); }
    static QColor faint() { return QColor::fromRgba(0xFFB0B6BF); }
    static QColor secondaryText() { return QColor::fromRgba(0xFF5A6472); }
    static QColor starEmpty() { return QColor::fromRgba(0xFF8D9094); }
    static QColor starEmptyDisplay() { return QColor::fromRgba(0xFFF0ECE2); }
    static QColor toggleOff() { return QColor::fromRgba(0xFF918D84); }
    static QColor shadowBase() { return QColor::fromRgba(0xFF142034); }
    static QColor inactiveEdge() { return QColor::fromRgba(0xFFD6DAE0); }
};

} // namespace zuvo::tokens
