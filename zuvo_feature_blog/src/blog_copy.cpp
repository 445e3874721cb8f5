/*
 * Builds Persian captions for the blog views, passing each number through core::Fa before joining
 * it to fixed text.
 */
#include "zuvo_feature_blog/src/blog_copy.h"

#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/fa_date.h"

namespace zuvo::feature::blog {

QString BlogCopy::readingTime(int minutes) {
    return core::Fa::number(minutes) + QStringLiteral(" دقیقه مطالعه");
}

QString BlogCopy::meta(const std::optional<QDateTime>& publishedAt, int minutes) {
    // A post without a date loses the separator too: six minutes give "۶ دقیقه مطالعه" alone.
    if (!publishedAt) {
        return readingTime(minutes);
    }
    return core::FaDate::full(*publishedAt) + QStringLiteral(" · ") + readingTime(minutes);
}

QString BlogCopy::comments(int count) {
    return QStringLiteral("دیدگاه‌ها (") + core::Fa::number(count) + QStringLiteral(")");
}

} // namespace zuvo::feature::blog
