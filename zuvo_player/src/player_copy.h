#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuvo::player {

// The player's texts for its views.
class PlayerCopy : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE QString qualityOption(int height) const;
    Q_INVOKABLE QString speedOption(double speed) const;
    Q_INVOKABLE QString elapsed(double positionSeconds, double durationSeconds) const;
    Q_INVOKABLE QString lessonCounter(int index, int total) const;
    Q_INVOKABLE QString autoplayIn(int seconds) const;
    // The level as a whole percent: 0.37 → "۳۷٪".
    Q_INVOKABLE QString levelPercent(double level) const;
};

} // namespace zuvo::player
