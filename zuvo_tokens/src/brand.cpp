/*
 * Turns hex text into a brand colour, and picks black or white to lay on a colour by weighing its
 * linearised red, green and blue.
 */
#include "zuvo_tokens/src/brand.h"

#include <QRegularExpression>

#include <cmath>

namespace zuvo::tokens {

std::optional<QColor> zuvoBrandColor(const QString& text) {
    static const QRegularExpression hex(QStringLiteral("^(?:[0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"));
    const QString digits = text.startsWith(u'#') ? text.mid(1) : text;
    if (!hex.match(digits).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    if (!ok) {
        return std::nullopt;
    }
    // Six digits carry no alpha, so full alpha is added: "#F2A81D" gives 0xFFF2A81D. Eight digits
    // keep their own.
    return QColor::fromRgba(digits.size() == 6 ? (0xFF000000u | value) : value);
}

double relativeLuminance(const QColor& color) {
    const auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QRgb rgb = color.rgba();
    return 0.2126 * linear(qRed(rgb) / 255.0) + 0.7152 * linear(qGreen(rgb) / 255.0) +
           0.0722 * linear(qBlue(rgb) / 255.0);
}

QColor zuvoOnBrand(const QColor& color) {
    // Pure green has luminance 0.7152 and gets black; pure red, at 0.2126, gets white.
    return relativeLuminance(color) > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace zuvo::tokens
