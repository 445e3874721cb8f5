/*
 * Keeps the dashboard screen in step with shared state and carries its taps out. Subscriptions to
 * the home summary, the "home" banners, the profile and, while there is a profile, the
 * achievements all lead to `rebuild()`, which reads the current states anew, has
 * `dashboardContent()` compose them and passes the result to `show()`. Reloads go the other way:
 * the page asks the controllers, and their published states come back through the same
 * subscriptions.
 */
#include "zuvo_feature_dashboard/src/dashboard_page.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_core/src/telemetry.h"
#include "zuvo_feature_dashboard/src/banner_controller.h"
#include "zuvo_feature_dashboard/src/dashboard_pages.h"
#include "zuvo_feature_dashboard/src/workshop_controller.h"
#include "zuvo_feature_profile/src/achievements_providers.h"
#include "zuvo_feature_profile/src/profile_providers.h"

namespace zuvo::feature::dashboard {

using core::ZuvoRoutes;

DashboardPage::DashboardPage(ui::PageHost& host) : ui::PageObject(host), ref_(ref()) {
    // `rebuild()` and `followProfile()` use `ref_` unchecked; they run only from the subscriptions
    // below, so leaving here keeps them from running without a container.
    if (!ref_) {
        return;
    }
    home_ = ref_->subscribe(homeProvider, [this](const auto&) { rebuild(); });
    banners_ =
        ref_->subscribe(bannerProvider(QStringLiteral("home")), [this](const auto&) { rebuild(); });
    profile_ = ref_->subscribe(
        profile::profileUserProvider, [this](const auto& p) { followProfile(p); }, true);
}

void DashboardPage::show(DashboardContent content) {
    recommended_.set(std::move(content.recommended));
    owned_.set(std::move(content.owned));
    popular_.set(std::move(content.popular));
    shop_.set(std::move(content.shop));
    blogRows_.set(std::move(content.blogRows));
    activity_.set(std::move(content.activity));
    badges_.set(std::move(content.badges));
    // The comparison covers every header field, so a change in one text is enough to send the
    // signal.
    if (!(content.header == header_)) {
        header_ = std::move(content.header);
        emit headerChanged();
    }
}

void DashboardPage::followProfile(const std::optional<domain::UserProfile>& profile) {
    if (profile) {
        // A profile that changes while signed in finds the subscription open and does not
        // subscribe again.
        if (!achievements_.isOpen()) {
            achievements_ =
                ref_->subscribe(profile::achievementsProvider, [this](const auto&) { rebuild(); });
        }
    } else {
        achievements_.close();
    }
    // Needed after a close too: the streak and badges drawn earlier go only when the content is
    // built without them.
    rebuild();
}

void DashboardPage::rebuild() {
    std::optional<domain::StreakDetail> streak;
    std::optional<domain::BadgeBoard> board;
    if (achievements_.isOpen()) {
        const auto& a = ref_->read(profile::achievementsProvider)->state();
        streak = a.streak;
        board = a.board;
    }
    // Kept as a copy because `toggleReminder()` acts on the workshop last drawn, not on a newer
    // state.
    shown_ = ref_->read(homeProvider)->state();
    const auto& banners = ref_->read(bannerProvider(QStringLiteral("home")))->state();
    show(dashboardContent(shown_, streak, board,
                          banners.isEmpty() ? std::nullopt : std::optional(banners.first()),
                          ref_->read(siteLinksProvider)));
}

QCoro::Task<> DashboardPage::refresh() {
    if (!ref_) {
        co_return;
    }
    auto home = ref_->read(homeProvider);
    auto banners = ref_->read(bannerProvider(QStringLiteral("home")));
    // QCoro tasks start when called, so both loads are under way before the first wait.
    auto homeTask = home->refresh();
    auto bannerTask = banners->refresh();
    co_await std::move(homeTask);
    co_await std::move(bannerTask);
}

QCoro::Task<> DashboardPage::toggleReminder() {
    const auto next = shown_.summary.upcomingWorkshop;
    if (!next || !ref_) {
        co_return;
    }
    // The container handle and `next` are copies in the coroutine, so nothing after the wait reads
    // the page's members.
    const state::Ref ref = *ref_;
    auto repository = ref.read(workshopRepositoryProvider);
    auto reminderTask = repository->setReminder(next->id, !next->hasReminder);
    auto result = co_await std::move(reminderTask);
    // A failed request leaves the summary as it is, and the card keeps its old reminder.
    if (result.isOk()) {
        auto reloadTask = ref.read(homeProvider)->refresh();
        co_await std::move(reloadTask);
    }
}

void DashboardPage::retry() {
    core::runDetached(refresh(), "dashboard retry");
}

void DashboardPage::flipReminder() {
    core::runDetached(toggleReminder(), "dashboard reminder");
}

void DashboardPage::reportBanner(const QString& event, qint64 bannerId, const QString& placement) {
    core::Telemetry::track(event,
                           {{"banner_id", bannerId}, {"placement", placement.toStdString()}});
}

void DashboardPage::resume(const domain::ContinueLearning& item) {
    if (item.lastLessonId) {
        push(ZuvoRoutes::lesson(item.courseSlug, QString::number(*item.lastLessonId)));
    } else {
        push(ZuvoRoutes::course(item.courseSlug));
    }
}

void DashboardPage::resume(const QString& courseSlug, qint64 lessonId) {
    domain::ContinueLearning item;
    item.courseSlug = courseSlug;
    // An id of -1 leaves the lesson unset and opens the course page; 0 and up open the lesson.
    if (lessonId >= 0) {
        item.lastLessonId = lessonId;
    }
    resume(item);
}

void DashboardPage::openCourse(const QString& slug) {
    push(ZuvoRoutes::course(slug));
}

void DashboardPage::openPart(const QString& sku) {
    push(ZuvoRoutes::part(sku));
}

void DashboardPage::openPost(const QString& slug) {
    push(ZuvoRoutes::post(slug));
}

void DashboardPage::openWorkshop(qint64 id) {
    push(ZuvoRoutes::workshop(QString::number(id)));
}

// The declaration in dashboard_pages.h gives this constant external linkage; without that include
// a namespace-level `const` would be local to this source.
const ui::PageType dashboardPage{"qrc:/qt/qml/Zuvo/Feature/Dashboard/DashboardDesktopScreen.qml",
                                 &ui::makePage<DashboardPage>};

} // namespace zuvo::feature::dashboard
