/*
 * Gives QML three fixed texts, the display name and two font family names, through a singleton it
 * knows as ZuvoApp; the values never change at run time, so the properties are constant and have
 * no notify signal.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuvo::desktop {

// What the root view shows of the application itself.
class ZuvoAppInfo : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ZuvoApp)
    QML_SINGLETON
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString textFontFamily READ textFontFamily CONSTANT)
    Q_PROPERTY(QString iconFontFamily READ iconFontFamily CONSTANT)

public:
    using QObject::QObject;
    static QString displayName() { return QStringLiteral("آکادمی ولمار"); }
    static QString textFontFamily() { return QStringLiteral("Vazirmatn"); }
    static QString iconFontFamily() { return QStringLiteral("Material Icons"); }
};

} // namespace zuvo::desktop
