#pragma once

#include <QString>
#include <QStringList>

namespace zuvo::tokens {

// Loads the bundled fonts (Vazirmatn in five weights, Material Icons) once, and lets the
// logical family "IRANSansWeb" resolve to Vazirmatn. Needs the application object; answers
// the loaded families.
QStringList installFonts();

// "Material Icons", whose ligatures turn icon names into glyphs.
QString iconFontFamily();

} // namespace zuvo::tokens
