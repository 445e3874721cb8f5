/*
 * Converts domain courses and categories into the rows the catalogue's list models hold.
 * courseCardRows builds a card per course through CourseCard::of, which asks CourseTagLook::of for
 * the look of a tag; categoryPills copies slug and title. The functions depend on their arguments
 * and the default palette alone, so the caller has to run them again when courses or labels
 * change.
 */
#include "zuvo_feature_catalog/src/courses_rows.h"

#include "zuvo_tokens/src/palette.h"

namespace zuvo::feature::catalog {

// Works in two steps: the code selects a fallback text and a tint, then the label table may
// replace the text. For "new" that gives the "success" colours, with the table's wording if it has
// one.
CourseTagLook CourseTagLook::of(const QString& code, const domain::EnumLabels& labels) {
    struct Known {
        const char* code;
        const char16_t* fallback;
        const char* tint; // of the classic palette
    };
    static constexpr Known known[] = {
        {"bestseller", u"پرفروش", "warning"},
        {"new", u"جدید", "success"},
        {"discount", u"تخفیف", "danger"},
    };
    const tokens::ZuvoColors classic = tokens::ZuvoPalette().colors();
    const tokens::ZuvoStatusStyle neutral = classic.tint(QString());
    // The starting look for codes not in the table: the code itself as label, in the neutral
    // style.
    CourseTagLook look{code, neutral.foreground, neutral.background};
    for (const auto& k : known) {
        if (code == QLatin1String(k.code)) {
            const tokens::ZuvoStatusStyle style = classic.tint(QString::fromLatin1(k.tint));
            look = {QString::fromUtf16(k.fallback), style.foreground, style.background};
        }
    }
    if (auto label = labels.label(QStringLiteral("course_tag"), code)) {
        // Replaces the text alone; the colours still follow the code.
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
    // An equal or lower compare-at price is no reduction, so fullPrice stays -1: price 500 with
    // compare-at 500 shows none, with 650 it shows 650.
    if (course.compareAtPrice && *course.compareAtPrice > course.price) {
        card.fullPrice = double(*course.compareAtPrice);
    }
    card.levelLabel = labels.level(course.level).value_or(QString());
    // Either flag is enough to block adding: a course that is owned or already in the cart gives
    // false.
    card.canAddToCart = !course.isOwned && !course.isInCart;
    // Without a tag the label stays empty and both colours stay invalid QColors, so a view should
    // test tagLabel before using them.
    if (course.tag) {
        const auto look = CourseTagLook::of(*course.tag, labels);
        card.tagLabel = look.label;
        card.tagForeground = look.foreground;
        card.tagBackground = look.background;
    }
    return card;
}

// Keeps the order of the courses and gives one row for each, repeated courses included; an empty
// list gives no rows.
QList<CourseCardRow> courseCardRows(const QList<domain::CourseSummary>& courses,
                                    const domain::EnumLabels& labels) {
    QList<CourseCardRow> rows;
    for (const auto& course : courses) {
        rows.append({CourseCard::of(course, labels)});
    }
    return rows;
}

QList<CourseCategoryPill> categoryPills(const QList<domain::CourseCategory>& categories) {
    QList<CourseCategoryPill> pills;
    for (const auto& c : categories) {
        pills.append({c.slug, c.title});
    }
    return pills;
}

} // namespace zuvo::feature::catalog
