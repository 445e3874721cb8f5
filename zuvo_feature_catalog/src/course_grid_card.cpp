/*
 * Turns a course from the domain into the flat values a catalogue card shows. CourseCard::of
 * copies the fields, reduces missing optional texts to empty strings and passes a tag code to
 * CourseTagLook::of, which takes colours from a fixed table and wording from the label table. The
 * labels are baked into the result, so cards have to be built again when the table changes.
 */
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
    // A code outside the table, say "staff", keeps the code itself as its label, on grey. Matching
    // is case-sensitive, so "New" is not "new".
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

CourseCard CourseCard::of(const domain::CourseSummary& course, const domain::EnumLabels& labels) {
    CourseCard card;
    card.id = double(course.id);
    card.slug = course.slug;
    card.title = course.title;
    card.coverUrl = course.coverUrl.value_or(QString());
    card.ratingLabel = course.ratingLabel().value_or(QString());
    card.metaLine = course.metaLine();
    card.price = double(course.price);
    // With price 800 a compare-at price of 1000 gives fullPrice 1000; one of 800 or less leaves it
    // at -1.
    if (course.compareAtPrice && *course.compareAtPrice > course.price) {
        card.fullPrice = double(*course.compareAtPrice);
    }
    card.levelLabel = labels.level(course.level).value_or(QString());
    card.canAddToCart = !course.isOwned && !course.isInCart;
    if (course.tag) {
        const auto look = CourseTagLook::of(*course.tag, labels);
        card.tagLabel = look.label;
        card.tagForeground = look.foreground;
        card.tagBackground = look.background;
    }
    return card;
}

} // namespace zuvo::feature::catalog
