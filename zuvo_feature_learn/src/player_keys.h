#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::learn {

// The lesson player's key map for its video surface: `handle` runs the intent of a key press
// through these signals and answers whether the key was taken.
class PlayerKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Escape leaves fullscreen only while in it; N opens a next lesson only when there is one.
    Q_PROPERTY(bool fullscreen MEMBER fullscreen_ NOTIFY fullscreenChanged)
    Q_PROPERTY(bool hasNextLesson MEMBER hasNextLesson_ NOTIFY hasNextLessonChanged)

public:
    using QObject::QObject;
    Q_INVOKABLE bool handle(int key, int modifiers);

signals:
    void fullscreenChanged();
    void hasNextLessonChanged();
    void togglePlay();
    void seekBy(double seconds);
    void seekToFraction(double fraction);
    void stepVolume(double step);
    void toggleMute();
    void toggleFullscreen();
    void exitFullscreen();
    void toggleCaptions();
    void stepSpeed(int steps);
    void nextLesson();

private:
    bool fullscreen_ = false;
    bool hasNextLesson_ = false;
};

} // namespace zuvo::feature::learn
