/*
 * Compares the Persian texts built by LearnCopy and DownloadCopy with exact strings, digits and
 * separators included.
 */
#include "zuvo_player/src/learn_copy.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using zuvo::player::DownloadCopy;
using zuvo::player::LearnCopy;

TEST(LearnCopy, Texts) {
    // Elapsed time drops the fraction: 245.9 s reads 4:05. One byte below 1024³ is still given in
    // megabytes and rounds up to 1024; exactly 1024³ switches to gigabytes with one decimal.
    const std::pair<QString, QString> cases[] = {
        {LearnCopy::qualityOption(720), "۷۲۰p"},
        {LearnCopy::speedOption(1.25), "۱٫۲۵×"},
        {LearnCopy::speedOption(2.0), "۲×"},
        {LearnCopy::elapsed(245s + 900ms, 750s), "۰۴:۰۵ / ۱۲:۳۰"},
        {LearnCopy::lessonCounter(3, 24), "درس ۳ / ۲۴"},
        {LearnCopy::autoplayIn(5), "پخش خودکار تا ۵ ثانیه دیگر"},
        {DownloadCopy::size(350LL * 1048576), "۳۵۰ مگابایت"},
        {DownloadCopy::size(1'073'741'823), "۱٬۰۲۴ مگابایت"},
        {DownloadCopy::size(1'073'741'824), "۱.۰ گیگابایت"},
        {DownloadCopy::size(1'610'612'736), "۱.۵ گیگابایت"},
        {DownloadCopy::downloading(42), "در حال دانلود ۴۲٪"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}
