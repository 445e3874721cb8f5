#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace zuvo::tokens {

// A colour given as six (RRGGBB) or eight (AARRGGBB) hex digits, with at most one leading
// "#"; nothing else is accepted.
std::optional<QColor> zuvoBrandColor(const QString& text);

// Opaque black on colours of relative luminance above 0.5, otherwise opaque white.
QColor zuvoOnBrand(const QColor& color);

// Relative luminance of the sRGB colour (WCAG).
double relativeLuminance(const QColor& color);

} // namespace zuvo::tokens
