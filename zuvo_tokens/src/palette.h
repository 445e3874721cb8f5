/*
 * Defines the colours of the kit as small value types that QML and C++ both read. A ZuvoPalette is
 * a choice of one among four; its colors() yields a ZuvoColors record, and tint() on that record
 * turns a status word into a ZuvoStatusStyle to paint with. ZuvoNeutral stands beside this path:
 * it has no state and returns the same colours whichever palette is chosen. Two records can be
 * blended by lerp(), which leaves both ends untouched. The properties have no change signals, so a
 * binding sees new colours when the whole value it reads from is replaced.
 */
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuvo::tokens {

// A text and icon colour on a fill; `accent` is invalid when the style has none.
class ZuvoStatusStyle {
    // tint() fills this type with a braced list: foreground, background, accent. A constructor or
    // a private field would stop that list from compiling, and swapping two members would compile
    // but swap the colours.
    Q_GADGET
    QML_VALUE_TYPE(zuvoStatusStyle)
    Q_PROPERTY(QColor foreground MEMBER foreground CONSTANT)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor accent MEMBER accent CONSTANT)
    Q_PROPERTY(bool hasAccent READ hasAccent CONSTANT)

public:
    // In a default-built style all three colours are invalid, not transparent: read channel by
    // channel, an invalid QColor gives opaque black.
    QColor foreground;
    QColor background;
    // Each style that tint() returns leaves this invalid through its empty braces, so a style with
    // an accent has to be built elsewhere.
    QColor accent;

    // Validity is the test, not opacity: a valid but fully transparent accent still counts as one.
    bool hasAccent() const { return accent.isValid(); }
    // Compares the three colours, validity included. The hash must not depend on anything that is
    // left out here, or equal styles could land in different buckets of a QHash.
    friend bool operator==(const ZuvoStatusStyle&, const ZuvoStatusStyle&) = default;
};

// Lives in the namespace of the type, where QHash finds it by argument-dependent lookup.
size_t qHash(const ZuvoStatusStyle& style, size_t seed = 0);

// The eleven colours of one palette.
class ZuvoColors {
    // The names are roles, not hues: navy is the dark red 0xFF3B1220 in crimson, and primary is
    // the green 0xFF10B981 in emerald.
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
    // Order matters from here to infoBg, because record() and lerp() build the type from
    // positional lists. A new colour needs its place in both lists, in each palette row, in
    // qHash() and among the properties above; a list left short still compiles and leaves the last
    // members invalid.
    QColor primary;
    QColor primaryDark;
    // Also the foreground of tint("warning"), drawn on primarySoft, so these two need enough
    // contrast for text in each palette.
    QColor primaryDeep;
    QColor primaryLight;
    QColor primarySoft;
    QColor primaryTint;
    QColor navy;
    QColor navyLight;
    QColor ink;
    // Forms the pair of tint("info") with infoBg. In emerald and crimson it equals primaryDeep
    // (0xFF0F766E and 0xFFBE123C), so there warning and info share a foreground and differ in the
    // background alone.
    QColor info;
    QColor infoBg;

    // The status pair of a status word ("success", "danger", "warning", "info", "purple";
    // anything else is neutral). Words compare exactly.
    Q_INVOKABLE zuvo::tokens::ZuvoStatusStyle tint(const QString& word) const;
    // Channel-wise interpolation towards `other` (t is not clamped).
    Q_INVOKABLE zuvo::tokens::ZuvoColors lerp(const zuvo::tokens::ZuvoColors& other,
                                              double t) const;

    // The comparison is exact. For two palette records lerp() still meets its ends: t = 0 gives a
    // record equal to this one and t = 1 one equal to `other`, since their channels are whole
    // eight-bit steps that rounding leaves alone.
    friend bool operator==(const ZuvoColors&, const ZuvoColors&) = default;
};

// Works on eight-bit channels, while equality sees finer differences. Two records that differ by
// less than a step may therefore share a hash without being equal, which costs a collision and
// nothing more.
size_t qHash(const ZuvoColors& colors, size_t seed = 0);

// Linear interpolation of every channel (alpha included); t is not clamped.
QColor lerpColor(const QColor& a, const QColor& b, double t);

// One of the four palettes, in index order.
class ZuvoPalette {
    // The constructor is implicit, so a bare enumerator works where a palette is expected, as in
    // the list that all() returns. Its default argument supplies the default construction that a
    // QML value type needs, and makes classic the starting choice.
    Q_GADGET
    QML_VALUE_TYPE(zuvoPalette)
    Q_PROPERTY(int index READ index CONSTANT)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(zuvo::tokens::ZuvoColors colors READ colors CONSTANT)

public:
    // The numbers 0 to 3 are also index() and the row in the colour table, so a new palette goes
    // at the end, or the table rows move with it. It needs a case in id() and in label() and an
    // entry in all() as well; without that entry fromId() answers classic for its id.
    enum Value { classic, electric, emerald, crimson };
    Q_ENUM(Value)

    constexpr ZuvoPalette(Value value = classic) : value_(value) {}

    // The palette whose id equals `id` exactly, else classic.
    static ZuvoPalette fromId(const QString& id);
    // Follows the enum, so position i in the list holds the palette whose index is i. fromId()
    // searches this list.
    static QList<ZuvoPalette> all();

    constexpr Value value() const { return value_; }
    // This number shifts if the enum is reordered, whereas the text of id() does not, and fromId()
    // can read that text back.
    int index() const { return int(value_); }
    QString id() const;
    QString label() const;
    // Copies the eleven colours on each call, so code that reads several of them does better to
    // keep the result. Changing the copy leaves the palette as it was.
    ZuvoColors colors() const;

    // Compares the choice itself, not the colours behind it.
    friend constexpr bool operator==(ZuvoPalette, ZuvoPalette) = default;

private:
    // The whole state of a palette. It has to be one of the four enumerators: for a number cast
    // from elsewhere id() would answer "classic" and label() an empty text, but colors() uses it
    // as an array index without a check.
    Value value_;
};

// Colours of the kit that stay the same in every palette.
class ZuvoNeutral {
    // Each property reads the static function of the same name further down, so C++ can call
    // ZuvoNeutral::page() with no object, while QML goes through the property. A new colour needs
    // both halves to be visible on both sides.
    Q_GADGET
    QML_VALUE_TYPE(zuvoNeutral)
    // Dark ink on accent ground: primary button label, onPrimary, the brand mark.
    Q_PROPERTY(QColor onAccent READ onAccent CONSTANT)
    // Ground of cards, fields, sheets and menus; knobs and dots on a coloured ground.
    Q_PROPERTY(QColor surface READ surface CONSTANT)
    // Text and icons on a coloured or dark ground.
    Q_PROPERTY(QColor inverseInk READ inverseInk CONSTANT)
    // Behind a video that has not drawn yet.
    Q_PROPERTY(QColor videoGround READ videoGround CONSTANT)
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
    Q_PROPERTY(QColor success READ success CONSTANT)
    Q_PROPERTY(QColor successBg READ successBg CONSTANT)
    Q_PROPERTY(QColor successOnDark READ successOnDark CONSTANT)
    Q_PROPERTY(QColor dangerBg READ dangerBg CONSTANT)
    Q_PROPERTY(QColor dangerOnDark READ dangerOnDark CONSTANT)
    Q_PROPERTY(QColor warning READ warning CONSTANT)
    Q_PROPERTY(QColor warningText READ warningText CONSTANT)
    Q_PROPERTY(QColor warningBg READ warningBg CONSTANT)
    Q_PROPERTY(QColor violet READ violet CONSTANT)
    Q_PROPERTY(QColor violetBg READ violetBg CONSTANT)
    Q_PROPERTY(QColor onNavyMuted READ onNavyMuted CONSTANT)
    Q_PROPERTY(QColor onNavySoft READ onNavySoft CONSTANT)
    Q_PROPERTY(QColor onNavyCrumb READ onNavyCrumb CONSTANT)
    Q_PROPERTY(QColor onNavyLight READ onNavyLight CONSTANT)
    Q_PROPERTY(QColor onNavyHint READ onNavyHint CONSTANT)
    Q_PROPERTY(QColor sidebarCaption READ sidebarCaption CONSTANT)
    Q_PROPERTY(QColor sidebarIcon READ sidebarIcon CONSTANT)
    Q_PROPERTY(QColor sidebarBottom READ sidebarBottom CONSTANT)
    Q_PROPERTY(QColor navyDeep READ navyDeep CONSTANT)
    Q_PROPERTY(QColor navyInk READ navyInk CONSTANT)
    Q_PROPERTY(QColor onVideoSoft READ onVideoSoft CONSTANT)
    Q_PROPERTY(QColor onVideo READ onVideo CONSTANT)
    Q_PROPERTY(QColor videoBackdrop READ videoBackdrop CONSTANT)
    Q_PROPERTY(QColor videoBackdropDeep READ videoBackdropDeep CONSTANT)
    Q_PROPERTY(QColor onDarkGrey READ onDarkGrey CONSTANT)
    Q_PROPERTY(QColor rankSoft READ rankSoft CONSTANT)
    Q_PROPERTY(QColor rankWarm READ rankWarm CONSTANT)
    Q_PROPERTY(QColor onDark90 READ onDark90 CONSTANT)
    Q_PROPERTY(QColor onDark80 READ onDark80 CONSTANT)
    Q_PROPERTY(QColor onDark70 READ onDark70 CONSTANT)
    Q_PROPERTY(QColor onDark60 READ onDark60 CONSTANT)
    Q_PROPERTY(QColor onDark25 READ onDark25 CONSTANT)
    Q_PROPERTY(QColor onDark12 READ onDark12 CONSTANT)
    Q_PROPERTY(QColor onDark6 READ onDark6 CONSTANT)
    Q_PROPERTY(QColor scrim75 READ scrim75 CONSTANT)
    Q_PROPERTY(QColor shade4 READ shade4 CONSTANT)
    Q_PROPERTY(QColor shade2 READ shade2 CONSTANT)
    // Black and white for a computed opacity.
    Q_PROPERTY(QColor black READ black CONSTANT)
    Q_PROPERTY(QColor white READ white CONSTANT)
    // Veils: white or black at the opacity in per cent.
    Q_PROPERTY(QColor whiteVeil5 READ whiteVeil5 CONSTANT)
    Q_PROPERTY(QColor whiteVeil6 READ whiteVeil6 CONSTANT)
    Q_PROPERTY(QColor whiteVeil8 READ whiteVeil8 CONSTANT)
    Q_PROPERTY(QColor whiteVeil9 READ whiteVeil9 CONSTANT)
    Q_PROPERTY(QColor whiteVeil10 READ whiteVeil10 CONSTANT)
    Q_PROPERTY(QColor whiteVeil12 READ whiteVeil12 CONSTANT)
    Q_PROPERTY(QColor whiteVeil14 READ whiteVeil14 CONSTANT)
    Q_PROPERTY(QColor whiteVeil16 READ whiteVeil16 CONSTANT)
    Q_PROPERTY(QColor whiteVeil18 READ whiteVeil18 CONSTANT)
    Q_PROPERTY(QColor whiteVeil20 READ whiteVeil20 CONSTANT)
    Q_PROPERTY(QColor whiteVeil25 READ whiteVeil25 CONSTANT)
    Q_PROPERTY(QColor whiteVeil26 READ whiteVeil26 CONSTANT)
    Q_PROPERTY(QColor whiteVeil75 READ whiteVeil75 CONSTANT)
    Q_PROPERTY(QColor whiteVeil94 READ whiteVeil94 CONSTANT)
    Q_PROPERTY(QColor blackVeil2 READ blackVeil2 CONSTANT)
    Q_PROPERTY(QColor blackVeil10 READ blackVeil10 CONSTANT)
    Q_PROPERTY(QColor blackVeil32 READ blackVeil32 CONSTANT)
    Q_PROPERTY(QColor blackVeil50 READ blackVeil50 CONSTANT)
    Q_PROPERTY(QColor blackVeil60 READ blackVeil60 CONSTANT)
    Q_PROPERTY(QColor blackVeil70 READ blackVeil70 CONSTANT)
    Q_PROPERTY(QColor blackVeil72 READ blackVeil72 CONSTANT)
    // The top bar and a read notification over the page colour.
    Q_PROPERTY(QColor topBarVeil READ topBarVeil CONSTANT)
    Q_PROPERTY(QColor readRowVeil READ readRowVeil CONSTANT)
    // Behind the search overlay.
    Q_PROPERTY(QColor searchScrim READ searchScrim CONSTANT)
    // A level badge over a course cover.
    Q_PROPERTY(QColor badgeVeil READ badgeVeil CONSTANT)
    // Over a video that failed.
    Q_PROPERTY(QColor failureVeil READ failureVeil CONSTANT)
    Q_PROPERTY(QColor divider READ divider CONSTANT)
    Q_PROPERTY(QColor rule READ rule CONSTANT)
    Q_PROPERTY(QColor ruleSoft READ ruleSoft CONSTANT)
    Q_PROPERTY(QColor paneBorder READ paneBorder CONSTANT)
    Q_PROPERTY(QColor priceRule READ priceRule CONSTANT)
    Q_PROPERTY(QColor fieldBorder READ fieldBorder CONSTANT)
    Q_PROPERTY(QColor fieldDisabled READ fieldDisabled CONSTANT)
    Q_PROPERTY(QColor disabledText READ disabledText CONSTANT)
    Q_PROPERTY(QColor checkOff READ checkOff CONSTANT)
    Q_PROPERTY(QColor warmMuted READ warmMuted CONSTANT)
    Q_PROPERTY(QColor rowHover READ rowHover CONSTANT)
    Q_PROPERTY(QColor rowSelected READ rowSelected CONSTANT)
    Q_PROPERTY(QColor facetHover READ facetHover CONSTANT)
    Q_PROPERTY(QColor pillBg READ pillBg CONSTANT)
    Q_PROPERTY(QColor segmentHover READ segmentHover CONSTANT)
    Q_PROPERTY(QColor stepIdle READ stepIdle CONSTANT)
    Q_PROPERTY(QColor chipNeutral READ chipNeutral CONSTANT)
    Q_PROPERTY(QColor quoteBg READ quoteBg CONSTANT)
    Q_PROPERTY(QColor attachmentBg READ attachmentBg CONSTANT)
    Q_PROPERTY(QColor paneHeader READ paneHeader CONSTANT)
    Q_PROPERTY(QColor bubble READ bubble CONSTANT)
    Q_PROPERTY(QColor coverTop READ coverTop CONSTANT)
    Q_PROPERTY(QColor coverBottom READ coverBottom CONSTANT)
    Q_PROPERTY(QColor timestamp READ timestamp CONSTANT)
    Q_PROPERTY(QColor lockedText READ lockedText CONSTANT)
    Q_PROPERTY(QColor noticeTime READ noticeTime CONSTANT)
    Q_PROPERTY(QColor facetCount READ facetCount CONSTANT)
    Q_PROPERTY(QColor filterHint READ filterHint CONSTANT)
    Q_PROPERTY(QColor filterInk READ filterInk CONSTANT)
    Q_PROPERTY(QColor rowText READ rowText CONSTANT)
    Q_PROPERTY(QColor scrollThumb READ scrollThumb CONSTANT)
    Q_PROPERTY(QColor scrollThumbPressed READ scrollThumbPressed CONSTANT)
    Q_PROPERTY(QColor shellThumb READ shellThumb CONSTANT)
    Q_PROPERTY(QColor shellThumbActive READ shellThumbActive CONSTANT)
    // Edge of what is closed or no longer active (a closed ticket).
    Q_PROPERTY(QColor inactiveEdge READ inactiveEdge CONSTANT)

public:
    // Literals are 0xAARRGGBB and go through fromRgba(), which keeps the alpha byte; the QColor
    // constructor that takes a QRgb ignores it and would make the translucent colours below
    // opaque. This value is also the starting colour of ZuvoMark.
    static QColor onAccent() { return QColor::fromRgba(0xFF101D31); }
    static QColor surface() { return QColor::fromRgba(0xFFFFFFFF); }
    // The same white as surface() and white(), kept apart by role. Choose by role, so that the
    // ground can change without the text on it.
    static QColor inverseInk() { return QColor::fromRgba(0xFFFFFFFF); }
    static QColor videoGround() { return QColor::fromRgba(0xFF000000); }
    // danger with dangerBg, success with successBg, violet with violetBg and muted with
    // chipNeutral equal the fixed pairs in ZuvoColors::tint(), which spells the values out again.
    // Change both places together, or a tint and a direct use of the colour drift apart.
    static QColor danger() { return QColor::fromRgba(0xFFD9534F); }
    static QColor page() { return QColor::fromRgba(0xFFF6F5F1); }
    static QColor hairline() { return QColor::fromRgba(0xFFECE7DC); }
    // Lies between hairline() and page() in lightness, so a disabled edge stands out less from the
    // page than an ordinary one.
    static QColor disabledBorder() { return QColor::fromRgba(0xFFF3F0E9); }
    static QColor muted() { return QColor::fromRgba(0xFF8A93A0); }
    static QColor searchHint() { return QColor::fromRgba(0xFF9AA3AF); }
    static QColor faint() { return QColor::fromRgba(0xFFB0B6BF); }
    static QColor secondaryText() { return QColor::fromRgba(0xFF5A6472); }
    static QColor starEmpty() { return QColor::fromRgba(0xFF8D9094); }
    static QColor starEmptyDisplay() { return QColor::fromRgba(0xFFF0ECE2); }
    static QColor toggleOff() { return QColor::fromRgba(0xFF918D84); }
    // Fully opaque, so a soft shadow needs its own alpha applied to this colour.
    static QColor shadowBase() { return QColor::fromRgba(0xFF142034); }
    static QColor success() { return QColor::fromRgba(0xFF2E9E5B); }
    static QColor successBg() { return QColor::fromRgba(0xFFE7F4EC); }
    static QColor successOnDark() { return QColor::fromRgba(0xFF4CD38A); }
    static QColor dangerBg() { return QColor::fromRgba(0xFFFBE7E3); }
    static QColor dangerOnDark() { return QColor::fromRgba(0xFFFF8A80); }
    // Equals the primary of the classic palette but does not follow the palette, unlike
    // tint("warning"), which takes its pair from the current record.
    static QColor warning() { return QColor::fromRgba(0xFFF2A81D); }
    static QColor warningText() { return QColor::fromRgba(0xFF8A5A00); }
    static QColor warningBg() { return QColor::fromRgba(0xFFFFF6E5); }
    static QColor violet() { return QColor::fromRgba(0xFF6A4FB0); }
    static QColor violetBg() { return QColor::fromRgba(0xFFF0ECFB); }
    static QColor onNavyMuted() { return QColor::fromRgba(0xFF9FB0C4); }
    // Only one step in red and one in green away from onNavyCrumb() (B8 C4 against B9 C3). Such
    // neighbours are separate roles, so merging them changes what is drawn.
    static QColor onNavySoft() { return QColor::fromRgba(0xFFB8C4D6); }
    static QColor onNavyCrumb() { return QColor::fromRgba(0xFFB9C3D6); }
    static QColor onNavyLight() { return QColor::fromRgba(0xFFDCE3EE); }
    static QColor onNavyHint() { return QColor::fromRgba(0xFF8FA0B8); }
    static QColor sidebarCaption() { return QColor::fromRgba(0xFF6E8199); }
    static QColor sidebarIcon() { return QColor::fromRgba(0xFF5E7086); }
    static QColor sidebarBottom() { return QColor::fromRgba(0xFF0F1C2E); }
    static QColor navyDeep() { return QColor::fromRgba(0xFF0F1B33); }
    static QColor navyInk() { return QColor::fromRgba(0xFF1B2A41); }
    static QColor onVideoSoft() { return QColor::fromRgba(0xFFDCE4EC); }
    static QColor onVideo() { return QColor::fromRgba(0xFFF1F4F8); }
    static QColor videoBackdrop() { return QColor::fromRgba(0xFF0B0F14); }
    static QColor videoBackdropDeep() { return QColor::fromRgba(0xFF0B1220); }
    static QColor onDarkGrey() { return QColor::fromRgba(0xFFC9D0DA); }
    static QColor rankSoft() { return QColor::fromRgba(0xFFE7DFCF); }
    static QColor rankWarm() { return QColor::fromRgba(0xFFE2D3B5); }
    // From here to shade2() the number in the name is a percentage turned into a rounded alpha
    // byte: 90% of 255 is 229.5, giving 0xE6 (230), and 12% is 30.6, giving 0x1F (31).
    static QColor onDark90() { return QColor::fromRgba(0xE6FFFFFF); }
    static QColor onDark80() { return QColor::fromRgba(0xCCFFFFFF); }
    static QColor onDark70() { return QColor::fromRgba(0xB3FFFFFF); }
    static QColor onDark60() { return QColor::fromRgba(0x99FFFFFF); }
    static QColor onDark25() { return QColor::fromRgba(0x40FFFFFF); }
    static QColor onDark12() { return QColor::fromRgba(0x1FFFFFFF); }
    static QColor onDark6() { return QColor::fromRgba(0x0FFFFFFF); }
    static QColor scrim75() { return QColor::fromRgba(0xBF000000); }
    static QColor shade4() { return QColor::fromRgba(0x0A000000); }
    static QColor shade2() { return QColor::fromRgba(0x05000000); }
    static QColor black() { return QColor::fromRgba(0xFF000000); }
    static QColor white() { return QColor::fromRgba(0xFFFFFFFF); }
    // The veils pass their opacity as a fraction, which QColor keeps in sixteen bits.
    // whiteVeil12() therefore holds about 7864 of 65535 where onDark12() holds 31 × 257 = 7967:
    // they look alike, but do not compare equal.
    static QColor whiteVeil5() { return QColor::fromRgbF(1, 1, 1, 0.05); }
    static QColor whiteVeil6() { return QColor::fromRgbF(1, 1, 1, 0.06); }
    static QColor whiteVeil8() { return QColor::fromRgbF(1, 1, 1, 0.08); }
    static QColor whiteVeil9() { return QColor::fromRgbF(1, 1, 1, 0.09); }
    static QColor whiteVeil10() { return QColor::fromRgbF(1, 1, 1, 0.1); }
    static QColor whiteVeil12() { return QColor::fromRgbF(1, 1, 1, 0.12); }
    static QColor whiteVeil14() { return QColor::fromRgbF(1, 1, 1, 0.14); }
    static QColor whiteVeil16() { return QColor::fromRgbF(1, 1, 1, 0.16); }
    static QColor whiteVeil18() { return QColor::fromRgbF(1, 1, 1, 0.18); }
    static QColor whiteVeil20() { return QColor::fromRgbF(1, 1, 1, 0.2); }
    static QColor whiteVeil25() { return QColor::fromRgbF(1, 1, 1, 0.25); }
    static QColor whiteVeil26() { return QColor::fromRgbF(1, 1, 1, 0.26); }
    static QColor whiteVeil75() { return QColor::fromRgbF(1, 1, 1, 0.75); }
    static QColor whiteVeil94() { return QColor::fromRgbF(1, 1, 1, 0.94); }
    // A black veil scales down what lies under it: blackVeil32() leaves 68% of each channel, so
    // 255 becomes about 173, and blackVeil72() leaves 28%, about 71.
    static QColor blackVeil2() { return QColor::fromRgbF(0, 0, 0, 0.02); }
    static QColor blackVeil10() { return QColor::fromRgbF(0, 0, 0, 0.1); }
    static QColor blackVeil32() { return QColor::fromRgbF(0, 0, 0, 0.32); }
    static QColor blackVeil50() { return QColor::fromRgbF(0, 0, 0, 0.5); }
    static QColor blackVeil60() { return QColor::fromRgbF(0, 0, 0, 0.6); }
    static QColor blackVeil70() { return QColor::fromRgbF(0, 0, 0, 0.7); }
    static QColor blackVeil72() { return QColor::fromRgbF(0, 0, 0, 0.72); }
    // The channels of page() at 85% opacity. The .0 matters, as 0xF6 / 255 in integers would be 0.
    // Over bare page ground this veil is invisible; other content under it shows through at 15%.
    // If page() changes, this and readRowVeil() must be changed by hand.
    static QColor topBarVeil() {
        return QColor::fromRgbF(0xF6 / 255.0, 0xF5 / 255.0, 0xF1 / 255.0, 0.85);
    }
    // Over the white surface() its red comes to 0.6 × 246 + 0.4 × 255, about 250, between the page
    // and white.
    static QColor readRowVeil() {
        return QColor::fromRgbF(0xF6 / 255.0, 0xF5 / 255.0, 0xF1 / 255.0, 0.6);
    }
    // The ink of onAccent() at 35%. White under it becomes about 171 in red and 183 in blue, so
    // the scrim cools the picture as it darkens it.
    static QColor searchScrim() {
        return QColor::fromRgbF(0x10 / 255.0, 0x1D / 255.0, 0x31 / 255.0, 0.35);
    }
    // About 23, 33 and 61 of 255. A quarter of the cover shows through, so text on the badge meets
    // a ground that varies with the cover.
    static QColor badgeVeil() { return QColor::fromRgbF(0.09, 0.13, 0.24, 0.75); }
    // Leaves 14% of what is beneath: even white falls to about 40 of 255 in red, dark enough for
    // light text.
    static QColor failureVeil() { return QColor::fromRgbF(0.02, 0.03, 0.05, 0.86); }
    static QColor divider() { return QColor::fromRgba(0xFFEFEDE8); }
    static QColor rule() { return QColor::fromRgba(0xFFE7E2D8); }
    // Differs from rule() by 1, 1 and 2 steps, and is the slightly darker of the two.
    static QColor ruleSoft() { return QColor::fromRgba(0xFFE6E1D6); }
    static QColor paneBorder() { return QColor::fromRgba(0xFFEDEBE5); }
    static QColor priceRule() { return QColor::fromRgba(0xFFEFE8DA); }
    static QColor fieldBorder() { return QColor::fromRgba(0xFFE4E0D6); }
    static QColor fieldDisabled() { return QColor::fromRgba(0xFFF7F5F0); }
    static QColor disabledText() { return QColor::fromRgba(0xFFC9CED6); }
    static QColor checkOff() { return QColor::fromRgba(0xFFC9CDD3); }
    static QColor warmMuted() { return QColor::fromRgba(0xFF918C80); }
    // Darker than rowSelected(), so for a selected row under the pointer it matters which of the
    // two is painted.
    static QColor rowHover() { return QColor::fromRgba(0xFFF7F4EE); }
    static QColor rowSelected() { return QColor::fromRgba(0xFFFBFBF9); }
    static QColor facetHover() { return QColor::fromRgba(0xFFFAF6EE); }
    static QColor pillBg() { return QColor::fromRgba(0xFFF3F1EC); }
    static QColor segmentHover() { return QColor::fromRgba(0xFFF3EEE4); }
    static QColor stepIdle() { return QColor::fromRgba(0xFFF6F3EC); }
    static QColor chipNeutral() { return QColor::fromRgba(0xFFEEF0F2); }
    static QColor quoteBg() { return QColor::fromRgba(0xFFF7F6F2); }
    static QColor attachmentBg() { return QColor::fromRgba(0xFFF4F2ED); }
    static QColor paneHeader() { return QColor::fromRgba(0xFFF1EFEA); }
    static QColor bubble() { return QColor::fromRgba(0xFFF1EEE7); }
    // The lighter end of the cover pair: coverBottom() is 13, 15 and 19 steps darker in red, green
    // and blue.
    static QColor coverTop() { return QColor::fromRgba(0xFFF1EEE6); }
    static QColor coverBottom() { return QColor::fromRgba(0xFFE4DFD3); }
    // This and the next three are close greys, from 0xA0 to 0xA7 in red, each tied to its own kind
    // of text.
    static QColor timestamp() { return QColor::fromRgba(0xFFA3AAB4); }
    static QColor lockedText() { return QColor::fromRgba(0xFFA7ADB6); }
    static QColor noticeTime() { return QColor::fromRgba(0xFFA6ADB7); }
    static QColor facetCount() { return QColor::fromRgba(0xFFA0A6AE); }
    static QColor filterHint() { return QColor::fromRgba(0xFF9AA1AC); }
    static QColor filterInk() { return QColor::fromRgba(0xFF5F6673); }
    static QColor rowText() { return QColor::fromRgba(0xFF5C6470); }
    // Pressing takes this thumb from 189 down to about 54 in each channel, while the shell thumb
    // darkens by only 14 to 16 steps when active.
    static QColor scrollThumb() { return QColor::fromRgba(0xFFBDBDBD); }
    static QColor scrollThumbPressed() { return QColor::fromRgba(0xFF353637); }
    static QColor shellThumb() { return QColor::fromRgba(0xFF8F8B83); }
    static QColor shellThumbActive() { return QColor::fromRgba(0xFF7F7C75); }
    // A cool grey, with blue its strongest channel; hairline() is warm, with blue its weakest, so
    // the two edges differ in hue as well as in lightness.
    static QColor inactiveEdge() { return QColor::fromRgba(0xFFD6DAE0); }
};

} // namespace zuvo::tokens
