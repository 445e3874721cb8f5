/*
 * Holds the Persian texts and picks the table for a locale. Both the delegate's load() and the QML
 * object's constructor go through lookupZuvoStrings(), which returns a reference to one table
 * built on first use, or throws for another language.
 */
#include "zuvo_ui/src/zuvo_strings.h"

namespace zuvo::ui {

QString ZuvoStringsFa::appTitle() const {
    return QStringLiteral("آکادمی ولمار");
}

QString ZuvoStringsFa::updateAvailable() const {
    return QStringLiteral("نسخهٔ جدید برنامه منتشر شده است");
}

QString ZuvoStringsFa::updateAction() const {
    return QStringLiteral("به‌روزرسانی");
}

QString ZuvoStringsFa::dismiss() const {
    return QStringLiteral("بستن");
}

QString ZuvoStringsFa::updateRequiredTitle() const {
    return QStringLiteral("به‌روزرسانی لازم است");
}

QString ZuvoStringsFa::updateRequiredBody() const {
    return QStringLiteral(
        "این نسخه از برنامه دیگر پشتیبانی نمی‌شود. "
        "برای ادامه، نسخهٔ جدید را نصب کنید.");
}

QString ZuvoStringsFa::getNewVersion() const {
    return QStringLiteral("دریافت نسخهٔ جدید");
}

const ZuvoStringsDelegate& ZuvoStrings::delegate() {
    static const ZuvoStringsDelegate loader;
    return loader;
}

// Looks at the language alone, so fa_AF passes just as fa_IR does. It must agree with the test in
// lookupZuvoStrings(), or load() would throw for a locale reported as supported.
bool ZuvoStringsDelegate::isSupported(const QLocale& locale) const {
    return locale.language() == QLocale::Persian;
}

const ZuvoStrings& ZuvoStringsDelegate::load(const QLocale& locale) const {
    return lookupZuvoStrings(locale);
}

const ZuvoStrings& lookupZuvoStrings(const QLocale& locale) {
    static const ZuvoStringsFa fa;
    if (locale.language() == QLocale::Persian) {
        return fa;
    }
    throw ZuvoStringsError(
        QStringLiteral("ZuvoStrings.delegate failed to load unsupported locale \"%1\". This is "
                       "likely an issue with the strings generation tool. Please report it "
                       "with the locale and the configuration that was used.")
            .arg(locale.name())
            .toStdString());
}

// The locale is fixed to Persian, so the lookup cannot throw here; the static table lives until
// the program exits, which keeps the reference valid.
ZuvoStringsQml::ZuvoStringsQml(QObject* parent)
    : QObject(parent), table_(lookupZuvoStrings(QLocale(QLocale::Persian, QLocale::Iran))) {}

} // namespace zuvo::ui
