#include "zuvo_feature_catalog/src/course_grid_card.h"

namespace zuvo::feature::catalog {

CourseTagLook CourseTagLook::of(const QString& code, const domain::EnumLabels& labels) {
    struct Known {
        const char* code;
        const char16_t* fallback;
        const char* foreground;
        const char* background;
    };
    static constexpr Known known[] = {
        {"bestseller", u"پرفروش", "#B0740F", "#FBEFD6"},
        {"new", u"جدید", "#2E9E5B", "#E7F4EC"},
        {"discount", u"تخفیف", "#D9534F", "#FBE7E3"},
    };
    CourseTagLook look{code, QColor("#8A93A0"), QColor("#EEF0F2")};
    for (const auto& k : known) {
        if (code == QLatin1String(k.code)) {
            look = {QString::fromUtf16(k.fallback), QColor(k.foreground), QColor(k.background)};
        }
    }
    if (auto label = labels.label(QStringLiteral("course_tag"), code)) {
        look.label = *label;
    }
    return look;
}

QVariantMap courseCardFace(const domain::CourseSummary& course, const domain::EnumLabels& labels) {
    QVariantMap face{
        {"id", course.id},
        {"slug", course.slug},
        {"title", course.title},
        {"coverUrl", course.coverUrl.value_or(QString())},
        {"ratingLabel", course.ratingLabel().value_or(QString())},
        {"metaLine", course.metaLine()},
        {"price", course.price},
        {"fullPrice", course.compareAtPrice && *course.compareAtPrice > course.price
                          ? *course.compareAtPrice
                          : qint64(-1)},
        {"levelLabel", labels.level(course.level).value_or(QString())},
        {"canAddToCart", !course.isOwned && !course.isInCart},
    };
    if (course.tag) {
        const auto look = CourseTagLook::of(*course.tag, labels);
        face.insert("tagLabel", look.label);
        face.insert("tagForeground", look.foreground);
        face.insert("tagBackground", look.background);
    } else {
        face.insert("tagLabel", QString());
    }
    return face;
}

} // namespace zuvo::feature::catalog
