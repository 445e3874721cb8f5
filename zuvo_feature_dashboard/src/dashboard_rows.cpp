/*
 * Composes what the dashboard draws out of the home state, the streak, the badge board and one
 * banner. `dashboardContent()` is the one entry point: it fills the header's cards and flags
 * itself and leaves each list to a helper that maps domain items to row values in their given
 * order. Absent optionals become an empty text, -1 or a false flag, so the screen has no nulls to
 * handle. Nothing is kept between calls; the same input gives the same content, apart from texts
 * that depend on the current time.
 */
#include "zuvo_feature_dashboard/src/dashboard_rows.h"

#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/fa_date.h"
#include "zuvo_feature_dashboard/src/home_copy.h"
#include "zuvo_feature_profile/src/achievements_providers.h"

namespace zuvo::feature::dashboard {

using core::Fa;

namespace {

// The Persian comma and a space, between the two halves of a `semantic` text: title "A" and reason
// "B" give "A، B".
const QString joiner = QStringLiteral("، ");

// A missing subtitle, image or target becomes an empty string. Whether the banner can be tapped
// depends on the site links as well as on the banner.
DashBanner bannerCard(const domain::CampaignBanner& banner, const core::ZuvoDeepLink& links) {
    return {.id = int(banner.id),
            .placement = banner.placement,
            .title = banner.title,
            .subtitle = banner.subtitle.value_or(QString()),
            .imageUrl = banner.imageUrl.value_or(QString()),
            .tappable = banner.isTappable(links),
            .link = banner.targetUrl.value_or(QString())};
}

ContinueCard continueCard(const domain::ContinueLearning& item) {
    std::optional<QString> second = item.courseSubtitle;
    // The last lesson's title takes the second line from the course subtitle; with neither, the
    // line is empty.
    if (item.lastLessonTitle) {
        second = HomeCopy::lesson(*item.lastLessonTitle);
    }
    // Progress goes out twice, as a number and as composed text. The -1 for a missing lesson is
    // what `DashboardPage::resume()` reads as none.
    return {.courseSlug = item.courseSlug,
            .courseTitle = item.courseTitle,
            .second = second.value_or(QString()),
            .progress = item.progress(),
            .percent = Fa::percent(item.progressPct),
            .lessonId = int(item.lastLessonId.value_or(-1))};
}

QString segmentName(StreakSegment s) {
    switch (s) {
    case StreakSegment::filled:
        return QStringLiteral("filled");
    case StreakSegment::partial:
        return QStringLiteral("partial");
    // Leaves the switch for the shared return, so a value outside the enumerators also reads
    // "empty". Without a `default`, compilers that check enum switches can point out a new
    // enumerator here.
    case StreakSegment::empty:
        break;
    }
    return QStringLiteral("empty");
}

// Gives the card its tag badge. The match is exact, case included: "new" gets its Persian label
// and green colours, while "New" would go to the grey fallback with its own text as label.
void tagBadge(RecommendedCard& card, const QString& tag) {
    struct Style {
        const char16_t* tag;
        const char16_t* label;
        const char* fg;
        const char* bg;
    };
    static const Style styles[] = {
        {u"bestseller", u"پرفروش", "#B0740F", "#FBEFD6"},
        {u"new", u"جدید", "#2E9E5B", "#E7F4EC"},
        {u"discount", u"تخفیف", "#D9534F", "#FBE7E3"},
    };
    // Set before the search, because both a known and an unknown tag show a badge.
    card.tagged = true;
    for (const auto& s : styles) {
        if (tag == QStringView(s.tag)) {
            card.tagLabel = QString::fromUtf16(s.label);
            card.tagForeground = QString::fromLatin1(s.fg);
            card.tagBackground = QString::fromLatin1(s.bg);
            return;
        }
    }
    // An unlisted tag is shown as it came, in neutral grey.
    card.tagLabel = tag;
    card.tagForeground = QStringLiteral("#8A93A0");
    card.tagBackground = QStringLiteral("#EEF0F2");
}

QList<RecommendedCard> recommendedList(const QList<domain::Recommendation>& items) {
    QList<RecommendedCard> out;
    for (const auto& r : items) {
        // A sale needs a price above nothing and below the earlier one. With an earlier price of
        // 100, a price of 80 is a sale and carries 100 as `compareAt`; a price of 100 is no sale
        // and carries -1; a price of 0 is free, not a sale.
        const bool sale = r.price != 0 && r.compareAtPrice && r.price < *r.compareAtPrice;
        RecommendedCard card{.courseId = r.id,
                             .slug = r.slug,
                             .title = r.title,
                             .coverUrl = r.coverUrl.value_or(QString()),
                             .reason = r.reason,
                             .semantic = r.title + joiner + r.reason,
                             .free = r.price == 0,
                             .sale = sale,
                             .price = r.price,
                             .compareAt = sale ? *r.compareAtPrice : -1,
                             .priceText = Fa::number(r.price),
                             .lessons = RecommendedCopy::lessons(r.lessonsCount)};
        // Without a tag the card keeps its defaults: `tagged` false, and empty label and colours.
        if (r.tag) {
            tagBadge(card, *r.tag);
        }
        out.append(std::move(card));
    }
    return out;
}

QList<OwnedCard> ownedList(const QList<domain::OwnedCourse>& items) {
    QList<OwnedCard> out;
    for (const auto& c : items) {
        // Composed once, since the text serves both as `status` and as the second half of
        // `semantic`.
        const QString status = HomeCopy::ownedStatus(c);
        // The percentage becomes a fraction, 40 giving 0.4; the `100.0` keeps whole-number
        // percentages from being cut to 0 by integer division.
        out.append({.slug = c.slug,
                    .title = c.title,
                    .progress = c.progressPct / 100.0,
                    .status = status,
                    .done = c.isCompleted,
                    .semantic = c.title + joiner + status});
    }
    return out;
}

QList<PopularCard> popularList(const QList<domain::PopularCourse>& items) {
    QList<PopularCard> out;
    // Counts by index because the rank is the place in the list: index 0 is rank 1. Reordering the
    // input therefore changes the ranks.
    for (qsizetype i = 0; i < items.size(); ++i) {
        const auto& c = items[i];
        const QString students = HomeCopy::students(c.studentsCount);
        out.append({.courseId = c.id,
                    .slug = c.slug,
                    .title = c.title,
                    .coverUrl = c.coverUrl.value_or(QString()),
                    .rank = HomeCopy::rank(int(i) + 1),
                    .students = students,
                    .semantic = c.title + joiner + students});
    }
    return out;
}

// An earlier price is passed on as given, without the comparison that `recommendedList()` makes;
// only a missing one becomes -1.
QList<ShopCard> shopList(const QList<domain::ShopPick>& items) {
    QList<ShopCard> out;
    for (const auto& p : items) {
        out.append({.partId = p.id,
                    .sku = p.sku,
                    .name = p.name,
                    .imageUrl = p.imageUrl.value_or(QString()),
                    .price = p.price,
                    .compareAt = p.compareAtPrice.value_or(-1)});
    }
    return out;
}

// Serves both the lead card and the rows, so a post has the same texts in either place.
BlogCard blogCard(const domain::BlogPick& p) {
    const QString reading = HomeCopy::readingTime(p.readingMinutes);
    return {.slug = p.slug,
            .title = p.title,
            .coverUrl = p.coverUrl.value_or(QString()),
            .readingTime = reading,
            .isVideo = p.isVideo,
            .semantic = p.title + joiner + reading};
}

QList<ActivityLine> activityList(const QList<domain::ActivityEntry>& items) {
    QList<ActivityLine> out;
    for (const auto& a : items) {
        // The key joins the time, to the millisecond, with the title, so entries with the same
        // title at different times stay separate rows. `when` is a finished text and changes only
        // when the list is built again.
        out.append({.key = a.occurredAt.toString(Qt::ISODateWithMs) + u'|' + a.title,
                    .icon = a.icon,
                    .tint = a.tint,
                    .title = a.title,
                    .when = core::FaDate::relative(a.occurredAt)});
    }
    return out;
}

QList<profile::AchievementBadgeCard> badgeList(const domain::BadgeBoard& board) {
    QList<profile::AchievementBadgeCard> out;
    for (const auto& b : board.badges) {
        out.append({.key = b.key,
                    .title = b.title,
                    .icon = b.icon,
                    .tint = b.tint,
                    .earned = b.earned,
                    .tooltip = badgeTooltip(b).value_or(QString())});
    }
    return out;
}

// The failure is looked at first, so it wins even if `loading` is set. An expired session asks for
// sign-in instead of showing an error; with no failure, the flag alone chooses between "loading"
// and "loaded".
QString modeOf(const HomeState& home) {
    if (home.failure) {
        return home.failure->is<core::SessionExpired>() ? QStringLiteral("signin")
                                                        : QStringLiteral("failure");
    }
    return home.loading ? QStringLiteral("loading") : QStringLiteral("loaded");
}

} // namespace

DashboardContent dashboardContent(const HomeState& home,
                                  const std::optional<domain::StreakDetail>& streak,
                                  const std::optional<domain::BadgeBoard>& board,
                                  const std::optional<domain::CampaignBanner>& banner,
                                  const core::ZuvoDeepLink& links) {
    // While loading or after a failure the summary is the empty one, so the cards below stay off
    // and the lists come out empty; `mode` tells this apart from a loaded account with nothing in
    // it.
    const domain::HomeSummary& s = home.summary;
    DashboardContent out;
    DashboardHeader& h = out.header;
    h.mode = modeOf(home);
    h.failure = ui::ZuvoFailure(home.failure);
    // Without a banner the flag stays false and the card keeps its defaults; the other optional
    // cards below work the same way.
    if (banner) {
        h.hasBanner = true;
        h.banner = bannerCard(*banner, links);
    }
    if (s.continueLearning) {
        h.hasContinue = true;
        h.continueItem = continueCard(*s.continueLearning);
    }
    h.ownsCourses = !s.enrolled.isEmpty();
    h.goalText = DailyGoalCardCopy::minutes(s.dailyGoal.minutesWatched, s.dailyGoal.goalMinutes);
    // A percentage turned into a fraction, as in `ownedList()`: 45 gives 0.45.
    h.goalProgress = s.dailyGoal.progressPct / 100.0;
    // `streak` is empty when the achievements are not followed, which leaves the summary's own
    // week as the only source.
    for (StreakSegment seg : StreakWeek::from(streak, s.streak.week)) {
        h.streak.append(segmentName(seg));
    }
    if (s.upcomingWorkshop) {
        h.hasWorkshop = true;
        h.workshop = {.id = int(s.upcomingWorkshop->id),
                      .title = s.upcomingWorkshop->title,
                      .when = WorkshopCardCopy::when(s.upcomingWorkshop->startsAt),
                      .hasReminder = s.upcomingWorkshop->hasReminder};
    }
    h.activeCourses = Fa::number(s.stats.activeCourses);
    h.hoursLearned = Fa::number(s.stats.hoursLearned);
    h.certificates = Fa::number(s.stats.certificates);
    h.walletBalance = Fa::toman(s.stats.walletBalance, {.shortUnit = true});
    // The lead blog card needs a cover on the first pick.
    for (qsizetype i = 0; i < s.blog.size(); ++i) {
        // Only the first post can lead, and a cover of nothing but spaces counts as none. Three
        // posts give a lead and two rows when the first has a cover, and three rows otherwise. The
        // optional is tested before it is read, so the order of the conditions matters.
        const bool lead = i == 0 && s.blog[0].coverUrl && !s.blog[0].coverUrl->trimmed().isEmpty();
        if (lead) {
            h.hasBlogLead = true;
            h.blogLead = blogCard(s.blog[0]);
        } else {
            out.blogRows.append(blogCard(s.blog[i]));
        }
    }
    // With no board the badge list stays empty, and showing that content clears badges drawn
    // earlier.
    if (board) {
        h.hasBadges = true;
        h.badgeCount = profile::AchievementsCopy::earnedOf(board->earnedCount, board->total);
        out.badges = badgeList(*board);
    }
    out.recommended = recommendedList(s.recommended);
    out.owned = ownedList(s.enrolled);
    out.popular = popularList(s.popular);
    out.shop = shopList(s.shop);
    out.activity = activityList(s.activity);
    return out;
}

} // namespace zuvo::feature::dashboard
