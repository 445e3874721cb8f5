#pragma once

#include <QObject>

namespace zuvo::feature::learn {

// The preferred playback speed, 1.0 at first; kept for the program's run, not stored.
class PlaybackRate : public QObject {
    Q_OBJECT

public:
    double speed() const { return speed_; }
    void set(double speed) {
        if (speed != speed_) {
            speed_ = speed;
            emit changed(speed_);
        }
    }

signals:
    void changed(double speed);

private:
    double speed_ = 1.0;
};

} // namespace zuvo::feature::learn
