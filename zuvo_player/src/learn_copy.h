#pragma once

#include "zuvo_player/src/player_state.h"

#include <QString>
#include <QtGlobal>

namespace zuvo::player {

// Texts of the lesson player, in Persian digits.
class LearnCopy {
public:
    // "۷۲۰p"
    static QString qualityOption(int height);
    // "۱٫۲۵×"
    static QString speedOption(double speed);
    // "۰۴:۰۵ / ۱۲:۳۰"
    static QString elapsed(Duration position, Duration duration);
    // "درس ۳ / ۲۴"
    static QString lessonCounter(int index, int total);
    // "پخش خودکار تا ۵ ثانیه دیگر"
    static QString autoplayIn(int seconds);
};

// Texts of downloads.
class DownloadCopy {
public:
    // "۳۵۰ مگابایت" below a gibibyte, else "۱.۵ گیگابایت".
    static QString size(qint64 bytes);
    // "در حال دانلود ۴۲٪"
    static QString downloading(int percent);
};

} // namespace zuvo::player
