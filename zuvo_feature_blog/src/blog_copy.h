#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace zuvo::feature::blog {

// Texts several blog views share.
struct BlogCopy {
    // "۶ دقیقه مطالعه".
    static QString readingTime(int minutes);
    // The date and reading time, or the reading time alone.
    static QString meta(const std::optional<QDateTime>& publishedAt, int minutes);
    // "دیدگاه‌ها (۳)".
    static QString comments(int count);
};

} // namespace zuvo::feature::blog
