/*
 * Builds the Persian display texts of the player and of downloads by joining fixed words with
 * numbers converted through Fa; the functions keep no state.
 */
#include "zuvo_player/src/learn_copy.h"

#include "zuvo_core/src/fa.h"

#include <cmath>

namespace zuvo::player {

using core::Fa;

namespace {

// Drops the fraction rather than rounding, so 59.9 s gives 59 and a second shows once it has fully
// passed.
qint64 wholeSeconds(Duration d) {
    return std::chrono::duration_cast<std::chrono::seconds>(d).count();
}

} // namespace

QString LearnCopy::qualityOption(int height) {
    return Fa::digits(height) + QLatin1Char('p');
}

QString LearnCopy::speedOption(double speed) {
    return Fa::decimal(speed) + QStringLiteral("×");
}

QString LearnCopy::elapsed(Duration position, Duration duration) {
    return Fa::duration(wholeSeconds(position)) + QStringLiteral(" / ") +
           Fa::duration(wholeSeconds(duration));
}

QString LearnCopy::lessonCounter(int index, int total) {
    return QStringLiteral("درس ") + Fa::digits(index) + QStringLiteral(" / ") + Fa::digits(total);
}

QString LearnCopy::autoplayIn(int seconds) {
    return QStringLiteral("پخش خودکار تا ") + Fa::digits(seconds) + QStringLiteral(" ثانیه دیگر");
}

QString DownloadCopy::size(qint64 bytes) {
    constexpr qint64 mebibyte = 1'048'576;
    constexpr qint64 gibibyte = 1'073'741'824;
    if (bytes < gibibyte) {
        // Rounds to whole mebibytes, halves upward: 1,572,864 bytes is 1.5 and shows as 2.
        return Fa::number(std::llround(double(bytes) / double(mebibyte))) +
               QStringLiteral(" مگابایت");
    }
    // Keeps one decimal: 1,610,612,736 bytes / 1,073,741,824 gives 1.5.
    return core::PersianDigits::fa(QString::number(double(bytes) / double(gibibyte), 'f', 1)) +
           QStringLiteral(" گیگابایت");
}

QString DownloadCopy::downloading(int percent) {
    return QStringLiteral("در حال دانلود ") + Fa::number(percent) + QStringLiteral("٪");
}

} // namespace zuvo::player
