/*
 * Turns the dashboard's provider states into one map for the page and runs the page's actions.
 * Small mapping functions convert the domain records, and dashboardView joins their results with
 * the texts and the page mode. The model subscribes to home, banners and profile, and to
 * achievements only while there is a profile; each of these changes ends in a rebuild that reads
 * the current states afresh and announces the new view. The actions don't edit the view: they
 * reload the controllers, and the outcome comes back through the subscriptions.
 */
#include "zuvo_feature_dashboard/src/home_screen.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/fa_date.h"
#include "zuvo_core/src/telemetry.h"
#include "zuvo_feature_dashboard/src/banner_providers.h"
#include "zuvo_feature_dashboard/src/home_copy.h"
#include "zuvo_feature_dashboard/src/workshop_providers.h"
#include "zuvo_feature_profile/src/achievements_providers.h"
#include "zuvo_feature_profile/src/profile_providers.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QPointer>
#include <QVariantList>

namespace zuvo::feature::dashboard {

using core::Fa;

namespace {

// The Persian comma and a space, put between the parts of the "semantic" texts.
const QString joiner = QStringLiteral("، ");

// No banner gives an invalid QVariant, which the page can tell from a map. Missing texts become
// empty strings, and the link is passed even when the banner is not tappable, so "tappable" has to
// be checked first.
QVariant bannerMap(const std::optional<domain::CampaignBanner>& banner,
                   const core::ZuvoDeepLink& links) {
    if (!banner) {
        return {};
    }
    return QVariantMap{
        {QStringLiteral("id"), banner->id},
        {QStringLiteral("placement"), banner->placement},
        {QStringLiteral("title"), banner->title},
        {QStringLiteral("subtitle"), banner->subtitle.value_or(QString())},
        {QStringLiteral("imageUrl"), banner->imageUrl.value_or(QString())},
        {QStringLiteral("tappable"), banner->isTappable(links)},
        {QStringLiteral("link"), banner->targetUrl.value_or(QString())},
    };
}

QVariant continueMap(const std::optional<domain::ContinueLearning>& item) {
    if (!item) {
        return {};
    }
    // The card's second line is the last lesson when its title is known, else the course subtitle,
    // else empty.
    std::optional<QString> second = item->courseSubtitle;
    if (item->lastLessonTitle) {
        second = HomeCopy::lesson(*item->lastLessonTitle);
    }
    // "progress" is the number and "percent" the text of the same advance. Without a last lesson,
    // "lessonId" is an invalid QVariant rather than a made-up id.
    return QVariantMap{
        {QStringLiteral("courseSlug"), item->courseSlug},
        {QStringLiteral("courseTitle"), item->courseTitle},
        {QStringLiteral("second"), second.value_or(QString())},
        {QStringLiteral("progress"), item->progress()},
        {QStringLiteral("percent"), Fa::percent(item->progressPct)},
        {QStringLiteral("lessonId"),
         item->lastLessonId ? QVariant(*item->lastLessonId) : QVariant()},
    };
}

// The switch has no default, so a compiler can warn when a segment is added without a name here.
// The empty case shares the final return.
QString segmentName(StreakSegment s) {
    switch (s) {
    case StreakSegment::filled:
        return QStringLiteral("filled");
    case StreakSegment::partial:
        return QStringLiteral("partial");
    case StreakSegment::empty:
        break;
    }
    return QStringLiteral("empty");
}

// The three listed tags get a Persian label and their own colours; another tag is shown as it
// came, in grey.
QVariantMap tagBadge(const QString& tag) {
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
    for (const auto& s : styles) {
        // The match is exact and case-sensitive: "new" finds its style, while "New" falls through
        // to the grey badge.
        if (tag == QStringView(s.tag)) {
            return {{QStringLiteral("label"), QString::fromUtf16(s.label)},
                    {QStringLiteral("fg"), QString::fromLatin1(s.fg)},
                    {QStringLiteral("bg"), QString::fromLatin1(s.bg)}};
        }
    }
    return {{QStringLiteral("label"), tag},
            {QStringLiteral("fg"), QStringLiteral("#8A93A0")},
            {QStringLiteral("bg"), QStringLiteral("#EEF0F2")}};
}

QVariantList recommendedList(const QList<domain::Recommendation>& items) {
    QVariantList out;
    for (const auto& r : items) {
        // A sale needs a price above zero and below the compare price: 80 against 100 is one, 80
        // against 80 is not, and a free course is shown as free only. The optional is tested
        // before it is read.
        const bool sale = r.price != 0 && r.compareAtPrice && r.price < *r.compareAtPrice;
        // Outside a sale "compareAt" is -1, even if the course has a compare price, so the page
        // needs no second check of the two prices.
        out.append(QVariantMap{
            {QStringLiteral("id"), r.id},
            {QStringLiteral("slug"), r.slug},
            {QStringLiteral("title"), r.title},
            {QStringLiteral("coverUrl"), r.coverUrl.value_or(QString())},
            {QStringLiteral("reason"), r.reason},
            {QStringLiteral("semantic"), r.title + joiner + r.reason},
            {QStringLiteral("free"), r.price == 0},
            {QStringLiteral("sale"), sale},
            {QStringLiteral("price"), r.price},
            {QStringLiteral("compareAt"), sale ? QVariant(*r.compareAtPrice) : QVariant(-1)},
            {QStringLiteral("priceText"), Fa::number(r.price)},
            {QStringLiteral("lessons"), RecommendedCopy::lessons(r.lessonsCount)},
            {QStringLiteral("tag"), r.tag ? QVariant(tagBadge(*r.tag)) : QVariant()},
        });
    }
    return out;
}

QVariantList ownedList(const QList<domain::OwnedCourse>& items) {
    QVariantList out;
    for (const auto& c : items) {
        const QString status = HomeCopy::ownedStatus(c);
        // The floating divisor keeps the fraction: 45 gives 0.45, where dividing by a whole 100
        // would give 0.
        out.append(QVariantMap{
            {QStringLiteral("slug"), c.slug},
            {QStringLiteral("title"), c.title},
            {QStringLiteral("progress"), c.progressPct / 100.0},
            {QStringLiteral("status"), status},
            {QStringLiteral("done"), c.isCompleted},
            {QStringLiteral("semantic"), c.title + joiner + status},
        });
    }
    return out;
}

QVariantList popularList(const QList<domain::PopularCourse>& items) {
    QVariantList out;
    // Counted by index because the rank is the place in the list: index 0 becomes "۰۱". The order
    // of the items is therefore the ranking shown.
    for (qsizetype i = 0; i < items.size(); ++i) {
        const auto& c = items[i];
        const QString students = HomeCopy::students(c.studentsCount);
        out.append(QVariantMap{
            {QStringLiteral("id"), c.id},
            {QStringLiteral("slug"), c.slug},
            {QStringLiteral("title"), c.title},
            {QStringLiteral("coverUrl"), c.coverUrl.value_or(QString())},
            {QStringLiteral("rank"), HomeCopy::rank(int(i) + 1)},
            {QStringLiteral("students"), students},
            {QStringLiteral("semantic"), c.title + joiner + students},
        });
    }
    return out;
}

QVariantList shopList(const QList<domain::ShopPick>& items) {
    QVariantList out;
    for (const auto& p : items) {
        // Here "compareAt" is passed whenever the item has one, without comparing it with the
        // price as the recommended list does; -1 stands for none.
        out.append(QVariantMap{
            {QStringLiteral("id"), p.id},
            {QStringLiteral("sku"), p.sku},
            {QStringLiteral("name"), p.name},
            {QStringLiteral("imageUrl"), p.imageUrl.value_or(QString())},
            {QStringLiteral("price"), p.price},
            {QStringLiteral("compareAt"), p.compareAtPrice ? *p.compareAtPrice : qint64(-1)},
        });
    }
    return out;
}

QVariantMap blogMap(const domain::BlogPick& p) {
    const QString reading = HomeCopy::readingTime(p.readingMinutes);
    return {
        {QStringLiteral("slug"), p.slug},
        {QStringLiteral("title"), p.title},
        {QStringLiteral("coverUrl"), p.coverUrl.value_or(QString())},
        {QStringLiteral("readingTime"), reading},
        {QStringLiteral("isVideo"), p.isVideo},
        {QStringLiteral("semantic"), p.title + joiner + reading},
    };
}

QVariantList activityList(const QList<domain::ActivityEntry>& items) {
    QVariantList out;
    for (const auto& a : items) {
        // The relative time is fixed when the list is built, so it moves on only with the next
        // rebuild.
        out.append(QVariantMap{
            {QStringLiteral("icon"), a.icon},
            {QStringLiteral("tint"), a.tint},
            {QStringLiteral("title"), a.title},
            {QStringLiteral("when"), core::FaDate::relative(a.occurredAt)},
        });
    }
    return out;
}

QVariant badgesMap(const std::optional<domain::BadgeBoard>& board) {
    if (!board) {
        return {};
    }
    QVariantList rows;
    for (const auto& row : profile::rowsOfThree(board->badges)) {
        QVariantList tiles;
        for (const auto& b : row) {
            // An earned badge has no tooltip, which reaches the page as an empty string.
            tiles.append(QVariantMap{
                {QStringLiteral("key"), b.key},
                {QStringLiteral("title"), b.title},
                {QStringLiteral("icon"), b.icon},
                {QStringLiteral("tint"), b.tint},
                {QStringLiteral("earned"), b.earned},
                {QStringLiteral("tooltip"), badgeTooltip(b).value_or(QString())},
            });
        }
        // The wrapping in QVariant keeps the row as one element. Appending the bare list would
        // pick the overload that joins lists, and the tiles would end up flat in "rows".
        rows.append(QVariant(tiles));
    }
    return QVariantMap{
        {QStringLiteral("count"),
         profile::AchievementsCopy::earnedOf(board->earnedCount, board->total)},
        {QStringLiteral("rows"), rows},
    };
}

// A failure wins over loading. An expired session gets its own mode, so the page can ask for a
// sign-in instead of showing a general failure.
QString modeOf(const HomeState& home) {
    if (home.failure) {
        return home.failure->is<core::SessionExpired>() ? QStringLiteral("signin")
                                                        : QStringLiteral("failure");
    }
    return home.loading ? QStringLiteral("loading") : QStringLiteral("loaded");
}

} // namespace

// Works from its arguments and reads no provider, so the caller gathers the states first. While
// loading or failed the summary is empty but the same keys are present; "mode" tells the page
// whether the values come from a loaded summary.
QVariantMap dashboardView(const HomeState& home, const std::optional<domain::StreakDetail>& streak,
                          const std::optional<domain::BadgeBoard>& board,
                          const std::optional<domain::CampaignBanner>& banner,
                          const core::ZuvoDeepLink& links) {
    const domain::HomeSummary& s = home.summary;
    QVariantList segments;
    // Without a streak detail, as when signed out, the week flags of the summary fill the strip.
    for (StreakSegment seg : StreakWeek::from(streak, s.streak.week)) {
        segments.append(segmentName(seg));
    }
    QVariant workshop;
    if (s.upcomingWorkshop) {
        workshop = QVariantMap{
            {QStringLiteral("id"), s.upcomingWorkshop->id},
            {QStringLiteral("title"), s.upcomingWorkshop->title},
            {QStringLiteral("when"), WorkshopCardCopy::when(s.upcomingWorkshop->startsAt)},
            {QStringLiteral("hasReminder"), s.upcomingWorkshop->hasReminder},
        };
    }
    // The lead blog card needs a cover on the first pick.
    QVariant blogLead;
    QVariantList blogRows;
    for (qsizetype i = 0; i < s.blog.size(); ++i) {
        // A cover of spaces counts as none. Of three picks, a covered first one gives a lead and
        // two rows; an uncovered one leaves the lead invalid and stays at the top of three rows,
        // so no pick is lost.
        const bool lead = i == 0 && s.blog[0].coverUrl && !s.blog[0].coverUrl->trimmed().isEmpty();
        if (lead) {
            blogLead = blogMap(s.blog[0]);
        } else {
            blogRows.append(blogMap(s.blog[i]));
        }
    }
    return {
        {QStringLiteral("mode"), modeOf(home)},
        {QStringLiteral("failure"), QVariant::fromValue(ui::ZuvoFailure(home.failure))},
        {QStringLiteral("banner"), bannerMap(banner, links)},
        {QStringLiteral("continueItem"), continueMap(s.continueLearning)},
        {QStringLiteral("ownsCourses"), !s.enrolled.isEmpty()},
        {QStringLiteral("goalText"),
         DailyGoalCardCopy::minutes(s.dailyGoal.minutesWatched, s.dailyGoal.goalMinutes)},
        {QStringLiteral("goalProgress"), s.dailyGoal.progressPct / 100.0},
        {QStringLiteral("streak"), segments},
        {QStringLiteral("workshop"), workshop},
        {QStringLiteral("activeCourses"), Fa::number(s.stats.activeCourses)},
        {QStringLiteral("hoursLearned"), Fa::number(s.stats.hoursLearned)},
        {QStringLiteral("certificates"), Fa::number(s.stats.certificates)},
        {QStringLiteral("walletBalance"), Fa::toman(s.stats.walletBalance, {.shortUnit = true})},
        {QStringLiteral("recommended"), recommendedList(s.recommended)},
        {QStringLiteral("owned"), ownedList(s.enrolled)},
        {QStringLiteral("popular"), popularList(s.popular)},
        {QStringLiteral("shop"), shopList(s.shop)},
        {QStringLiteral("blogLead"), blogLead},
        {QStringLiteral("blogRows"), blogRows},
        {QStringLiteral("activity"), activityList(s.activity)},
        {QStringLiteral("badges"), badgesMap(board)},
    };
}

// The home and banner callbacks ignore the value they get, since a rebuild reads everything again;
// the profile callback needs its value to decide on the achievements. The callbacks capture this,
// so the subscriptions are held as members of the model.
DashboardScreenModel::DashboardScreenModel(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {
    home_ = ref_.subscribe(homeProvider, [this](const auto&) { rebuild(); });
    banners_ =
        ref_.subscribe(bannerProvider(QStringLiteral("home")), [this](const auto&) { rebuild(); });
    profile_ = ref_.subscribe(
        profile::profileUserProvider, [this](const auto& p) { followProfile(p); }, true);
}

void DashboardScreenModel::followProfile(const std::optional<domain::UserProfile>& profile) {
    if (profile) {
        // The profile can change many times while signed in; the check keeps the one open
        // subscription instead of making another for each change.
        if (!achievements_.isOpen()) {
            achievements_ =
                ref_.subscribe(profile::achievementsProvider, [this](const auto&) { rebuild(); });
        }
    } else {
        achievements_.close();
    }
    // Comes after the subscription is opened or closed, because the rebuild takes its open state
    // as the sign that achievements may be read.
    rebuild();
}

void DashboardScreenModel::rebuild() {
    std::optional<domain::StreakDetail> streak;
    std::optional<domain::BadgeBoard> board;
    // While closed, both values stay none, so after a sign-out the view drops the badges and the
    // detailed streak.
    if (achievements_.isOpen()) {
        const auto& a = ref_.read(profile::achievementsProvider)->state();
        streak = a.streak;
        board = a.board;
    }
    // The drawn state is kept as a copy, since the reminder action must act on the workshop the
    // user sees.
    shown_ = ref_.read(homeProvider)->state();
    const auto& banners = ref_.read(bannerProvider(QStringLiteral("home")))->state();
    // Only the first banner is shown; an empty list gives none.
    view_ = dashboardView(shown_, streak, board,
                          banners.isEmpty() ? std::nullopt : std::optional(banners.first()),
                          ref_.read(siteLinksProvider));
    // Emitted last, so a slot that reads the view at once gets the new one.
    emit viewChanged();
}

QCoro::Task<> DashboardScreenModel::refresh() {
    auto home = ref_.read(homeProvider);
    auto banners = ref_.read(bannerProvider(QStringLiteral("home")));
    // QCoro tasks start when called, so both loads are under way before the first await and the
    // waits overlap. The local pointers keep the controllers alive meanwhile, and no member is
    // touched after the first await.
    auto homeTask = home->refresh();
    auto bannerTask = banners->refresh();
    co_await std::move(homeTask);
    co_await std::move(bannerTask);
}

QCoro::Task<> DashboardScreenModel::toggleReminder() {
    // A copy, because a rebuild during the awaits below can replace the shown state.
    const auto next = shown_.summary.upcomingWorkshop;
    if (!next) {
        co_return;
    }
    // The local copy lets the code after the await go on without reaching through this.
    const auto ref = ref_;
    auto repository = ref.read(workshopRepositoryProvider);
    // The new value comes from what was shown, not from the server: a shown reminder sends false.
    // Two taps before the reload thus send the same value twice instead of undoing each other.
    auto reminderTask = repository->setReminder(next->id, !next->hasReminder);
    auto result = co_await std::move(reminderTask);
    // A failed call skips the reload and leaves the page as it was.
    if (result.isOk()) {
        auto reloadTask = ref.read(homeProvider)->refresh();
        co_await std::move(reloadTask);
    }
}

// Lets QML start the reload without awaiting a coroutine; the same holds for the reminder below.
void DashboardScreenModel::retry() {
    core::runDetached(refresh(), "dashboard retry");
}

void DashboardScreenModel::flipReminder() {
    core::runDetached(toggleReminder(), "dashboard reminder");
}

// Static, as it needs nothing from the model: the page passes the event name, id and placement,
// and they are handed on unchecked.
void DashboardScreenModel::reportBanner(const QString& event, qint64 bannerId,
                                        const QString& placement) {
    core::Telemetry::track(event,
                           {{"banner_id", bannerId}, {"placement", placement.toStdString()}});
}

} // namespace zuvo::feature::dashboard
