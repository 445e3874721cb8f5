#include "zuvo_tokens/src/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QResource>

#include <fontconfig/fontconfig.h>

namespace zuvo::tokens {

namespace {

// Installed copies of the icon font (a slow WOFF2 among them) would otherwise stand in for the
// bundled one: which copy a family resolves to is left to fontconfig's hash order.
void hideInstalledIconFonts() {
    static const char rule[] = "<?xml version=\"1.0\"?><fontconfig><selectfont><rejectfont>"
                               "<pattern><patelt name=\"family\"><string>Material Icons</string>"
                               "</patelt></pattern></rejectfont></selectfont></fontconfig>";
    FcConfig* config = FcInitLoadConfig();
    if (!config) {
        return;
    }
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rule), FcTrue) ||
        !FcConfigBuildFonts(config) || !FcConfigSetCurrent(config)) {
        FcConfigDestroy(config);
    }
}

// Adds a font file of the program's resources. An uncompressed one is read where it lies:
// neither copied now nor read again when its face is first loaded.
int addFont(const QString& file) {
    const QResource resource(file);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())));
    }
    return QFontDatabase::addApplicationFont(file);
}

} // namespace

QStringList installFonts() {
    static const QStringList families = [] {
        hideInstalledIconFonts();
        static const char* const files[] = {
            ":/zuvo/fonts/Vazirmatn-Light.ttf",  ":/zuvo/fonts/Vazirmatn-Regular.ttf",
            ":/zuvo/fonts/Vazirmatn-Medium.ttf", ":/zuvo/fonts/Vazirmatn-SemiBold.ttf",
            ":/zuvo/fonts/Vazirmatn-Bold.ttf",   ":/zuvo/fonts/MaterialIcons-Regular.ttf",
        };
        QStringList out;
        for (const char* file : files) {
            const int id = addFont(QString::fromLatin1(file));
            if (id < 0) {
                qWarning("font %s could not be loaded", file);
                continue;
            }
            for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
                if (!out.contains(family)) {
                    out.append(family);
                }
            }
        }
        // The Persian-first family is not free; Vazirmatn stands in for it.
        QFont::insertSubstitution(QStringLiteral("IRANSansWeb"), QStringLiteral("Vazirmatn"));
        return out;
    }();
    return families;
}

QString iconFontFamily() {
    return QStringLiteral("Material Icons");
}

} // namespace zuvo::tokens
