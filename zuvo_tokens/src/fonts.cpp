#include "zuvo_tokens/src/fonts.h"

#include <QFont>
#include <QFontDatabase>

namespace zuvo::tokens {

QStringList installFonts() {
    static const QStringList families = [] {
        static const char* const files[] = {
            ":/zuvo/fonts/Vazirmatn-Light.ttf",  ":/zuvo/fonts/Vazirmatn-Regular.ttf",
            ":/zuvo/fonts/Vazirmatn-Medium.ttf", ":/zuvo/fonts/Vazirmatn-SemiBold.ttf",
            ":/zuvo/fonts/Vazirmatn-Bold.ttf",   ":/zuvo/fonts/MaterialIcons-Regular.ttf",
        };
        QStringList out;
        for (const char* file : files) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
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
