/*
 * Turns the search state into what the overlay shows: groups with headings, and for each hit its
 * marked title, a second line and whether it opens. searchGroups() drives the work and calls the
 * other helpers per group and per hit; searchEmptyTitle() stands apart and speaks only when there
 * are no groups. The functions keep nothing between calls, so the rows can be rebuilt whenever the
 * state or the labels change.
 */
#include "zuvo_desktop/src/shell/search/search_rows.h"

#include "zuvo_core/src/fa.h"
#include "zuvo_feature_dashboard/src/home_copy.h"

#include <QStringList>

namespace zuvo::desktop {

using domain::SearchHit;
using domain::SearchKind;

QString searchEmptyTitle(const DesktopSearchState& state) {
    if (state.showsRecents() || state.failure || !state.isZeroResult()) {
        return {};
    }
    // Pending entries in the answer mean the text says the section is not built yet, instead of
    // claiming that nothing matches the term.
    return state.results.pending.isEmpty() ? SearchCopy::noResults(state.term.trimmed())
                                           : QStringLiteral("این بخش هنوز ساخته نشده است");
}

QString searchHeading(SearchKind kind, const domain::EnumLabels& labels) {
    // The service's label comes first; the fixed headings below serve while the table is empty or
    // lacks the kind.
    if (auto label = labels.label(QStringLiteral("search_type"), kind.name())) {
        return *label;
    }
    switch (kind) {
    case SearchKind::courses:
        return QStringLiteral("دوره‌ها");
    case SearchKind::parts:
        return QStringLiteral("قطعات");
    case SearchKind::posts:
        return QStringLiteral("مطالب");
    case SearchKind::lessons:
        return QStringLiteral("درس‌های شما");
    case SearchKind::tickets:
        return QStringLiteral("تیکت‌های شما");
    }
    return {};
}

namespace {

QString priceText(const std::optional<qint64>& price) {
    if (!price) {
        return {};
    }
    // A price of 0 reads as free, while a missing price gives no text at all.
    return *price == 0 ? QStringLiteral("رایگان") : core::Fa::toman(*price);
}

} // namespace

QString searchSecondary(const SearchHit& hit, const domain::EnumLabels& labels) {
    switch (hit.kind) {
    case SearchKind::courses:
        // A course's price, even 0, takes the place of its subtitle.
        return hit.price ? priceText(hit.price) : hit.subtitle.value_or(QString());
    case SearchKind::parts: {
        QStringList parts;
        if (hit.price) {
            parts << priceText(hit.price);
        }
        // Being in stock adds nothing. A free part that is out of stock gives both texts with the
        // dot between them; with neither, the join is empty.
        if (hit.inStock == false) {
            parts << QStringLiteral("ناموجود");
        }
        return parts.join(QStringLiteral(" · "));
    }
    case SearchKind::posts:
        return hit.readingMinutes ? feature::dashboard::HomeCopy::readingTime(*hit.readingMinutes)
                                  : hit.excerpt.value_or(QString());
    case SearchKind::lessons:
        return hit.courseTitle.value_or(QString());
    case SearchKind::tickets:
        // Without a label the line stays empty rather than showing the raw status; it fills in
        // when the table arrives and the rows are rebuilt.
        return labels.label(QStringLiteral("ticket_status"), hit.status).value_or(QString());
    }
    return {};
}

SearchTitleRuns searchTitleRuns(const QString& title, const QString& term) {
    SearchTitleRuns runs;
    runs.before = title;
    const QString q = term.trimmed();
    const QString lowerTitle = title.toLower();
    // Where lower-casing changes the length, no position in the title is safe to mark.
    if (q.isEmpty() || lowerTitle.size() != title.size()) {
        return runs;
    }
    // The position is found in the lower-cased title but used to cut the original, so the title
    // keeps its case. For "Arduino Uno" and " uno " it is 8, giving "Arduino ", "Uno" and an empty
    // rest.
    const qsizetype p = lowerTitle.indexOf(q.toLower());
    // Lower-casing can change the term's length too, so the cut is checked to lie within the
    // title.
    if (p < 0 || p + q.size() > title.size()) {
        return runs;
    }
    runs.before = title.left(p);
    runs.match = title.mid(p, q.size());
    runs.after = title.mid(p + q.size());
    return runs;
}

QList<SearchGroups::Shown> searchGroups(const DesktopSearchState& state,
                                        const domain::EnumLabels& labels) {
    QList<SearchGroups::Shown> out;
    // Counts on across groups: groups of 3 and 2 hits get 0 to 2 and 3 to 4. This has to match the
    // order of hits(), because activeIndex and open() use the same numbers; leaving out a hit here
    // would make a row open another one.
    int position = 0;
    for (const auto& group : state.results.groups) {
        SearchGroups::Shown shown;
        shown.group.kind = group.kind.name();
        shown.group.heading = searchHeading(group.kind, labels);
        for (const SearchHit& hit : group.hits) {
            shown.rows.append({.position = position++,
                               .kind = hit.kind.name(),
                               .title = hit.title,
                               .runs = searchTitleRuns(hit.title, state.term),
                               .secondary = searchSecondary(hit, labels),
                               .coverUrl = hit.coverUrl.value_or(QString()),
                               .openable = searchHitRoute(hit).has_value()});
        }
        out.append(shown);
    }
    return out;
}

} // namespace zuvo::desktop
