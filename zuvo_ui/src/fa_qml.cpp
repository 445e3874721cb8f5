/*
 * Forwards the calls of the QML singletons to the static functions of core::Fa, core::FaDate and
 * core::PersianDigits. The formatting rules stay in zuvo_core, and nothing is computed or kept
 * here, so a change of format belongs there.
 */
#include "zuvo_ui/src/fa_qml.h"

#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/fa_date.h"

namespace zuvo::ui {

using core::Fa;
using core::FaDate;
using core::PersianDigits;

QString FaQml::number(qint64 n) const {
    return Fa::number(n);
}
QString FaQml::digits(qint64 n) const {
    return Fa::digits(n);
}
QString FaQml::counted(qint64 count, const QString& noun) const {
    return Fa::counted(count, noun);
}
QString FaQml::decimal(double value, int fractionDigits) const {
    return Fa::decimal(value, fractionDigits);
}
QString FaQml::percent(double value) const {
    return Fa::percent(value);
}
QString FaQml::toman(qint64 amount, bool shortUnit, bool unit) const {
    // The flags are passed by field name, so these two bools cannot be swapped unnoticed; C++20
    // wants them in the order the struct declares them.
    return Fa::toman(amount, {.shortUnit = shortUnit, .unit = unit});
}
QString FaQml::duration(qint64 seconds) const {
    return Fa::duration(seconds);
}

QString FaDateQml::full(const QDateTime& at) const {
    return FaDate::full(at);
}
QString FaDateQml::monthYear(const QDateTime& at) const {
    return FaDate::monthYear(at);
}
int FaDateQml::monthKey(const QDateTime& at) const {
    return FaDate::monthKey(at);
}
QString FaDateQml::time(const QDateTime& at) const {
    return FaDate::time(at);
}
QString FaDateQml::weekday(const QDateTime& at) const {
    return FaDate::weekday(at);
}
QString FaDateQml::withWeekday(const QDateTime& at) const {
    return FaDate::withWeekday(at);
}
QStringList FaDateQml::weekStripShort() const {
    return FaDate::weekStripShort();
}
QString FaDateQml::relative(const QDateTime& at) const {
    // No reference time is passed along, so FaDate::relative() settles what the date is measured
    // against.
    return FaDate::relative(at);
}

QString PersianDigitsQml::fa(const QString& text) const {
    return PersianDigits::fa(text);
}
QString PersianDigitsQml::toAscii(const QString& text) const {
    // The name differs here: toAscii() in QML is faToAscii() in core.
    return PersianDigits::faToAscii(text);
}

} // namespace zuvo::ui
