/*
 * Gives QML stateless singletons for Persian numbers, Jalali dates and digit conversion. They
 * offer invokable methods and no properties or signals, so a binding that calls one runs again
 * only when something else it reads changes.
 */
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace zuvo::ui {

// Persian numbers in QML: Fa.number(1234) -> «۱٬۲۳۴».
class FaQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Fa)
    QML_SINGLETON

public:
    using QObject::QObject;

    // JavaScript numbers are doubles, so integers from QML are exact only up to 2^53.
    Q_INVOKABLE QString number(qint64 n) const;
    Q_INVOKABLE QString digits(qint64 n) const;
    Q_INVOKABLE QString counted(qint64 count, const QString& noun) const;
    // QML may leave out the last argument and gets two fraction digits.
    Q_INVOKABLE QString decimal(double value, int fractionDigits = 2) const;
    Q_INVOKABLE QString percent(double value) const;
    // `shortUnit` writes "ت"; `unit: false` the bare number.
    Q_INVOKABLE QString toman(qint64 amount, bool shortUnit = false, bool unit = true) const;
    Q_INVOKABLE QString duration(qint64 seconds) const;
};

// Jalali dates in QML: FaDate.full(date).
class FaDateQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(FaDate)
    QML_SINGLETON

public:
    using QObject::QObject;

    // QML can pass a JavaScript Date here; the engine converts it to QDateTime.
    Q_INVOKABLE QString full(const QDateTime& at) const;
    Q_INVOKABLE QString monthYear(const QDateTime& at) const;
    Q_INVOKABLE int monthKey(const QDateTime& at) const;
    Q_INVOKABLE QString time(const QDateTime& at) const;
    Q_INVOKABLE QString weekday(const QDateTime& at) const;
    Q_INVOKABLE QString withWeekday(const QDateTime& at) const;
    Q_INVOKABLE QStringList weekStripShort() const;
    // The passing of time alone does not refresh a binding on this text.
    Q_INVOKABLE QString relative(const QDateTime& at) const;
};

// Digit conversion in QML: PersianDigits.fa("12") -> «۱۲», PersianDigits.toAscii("۱۲") -> "12".
class PersianDigitsQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PersianDigits)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString fa(const QString& text) const;
    Q_INVOKABLE QString toAscii(const QString& text) const;
};

} // namespace zuvo::ui
