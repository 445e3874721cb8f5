#pragma once

#include "zuvo_domain/src/achievements/achievements.h"
#include "zuvo_domain/src/auth/auth.h"
#include "zuvo_domain/src/banners/banners.h"
#include "zuvo_feature_dashboard/src/dashboard_view.h"
#include "zuvo_feature_dashboard/src/home_providers.h"
#include "zuvo_state/src/container.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::dashboard {

// The signed-in user the dashboard greets; none while signed out.
inline const auto homeUserProvider =
    state::Provider<std::optional<domain::UserProfile>>::withDefault("homeUserProvider");

// What the dashboard view draws, every text composed.
DashboardContent dashboardView(const HomeState& home,
                               const std::optional<domain::StreakDetail>& streak,
                               const std::optional<domain::BadgeBoard>& board,
                               const std::optional<domain::CampaignBanner>& banner,
                               const core::ZuvoDeepLink& links);

// The dashboard page: follows the profile, the achievements while signed in, the home summary
// and the "home" banners, and runs the page's two actions.
class DashboardScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the dashboard's page object")
    Q_PROPERTY(zuvo::feature::dashboard::DashboardView* view READ view CONSTANT)

public:
    explicit DashboardScreenModel(state::Ref ref, QObject* parent = nullptr);

    DashboardView* view() { return &view_; }

    // Reloads the summary and the banners together.
    QCoro::Task<> refresh();
    // Sends the opposite of the next workshop's reminder as last shown; on success reloads.
    QCoro::Task<> toggleReminder();

    Q_INVOKABLE void retry();
    Q_INVOKABLE void flipReminder();
    // Records "banner.impression" or "banner.click" of a banner.
    Q_INVOKABLE static void reportBanner(const QString& event, qint64 bannerId,
                                         const QString& placement);

private:
    void followProfile(const std::optional<domain::UserProfile>& profile);
    void rebuild();

    state::Ref ref_;
    state::Subscription profile_;
    state::Subscription achievements_;
    state::Subscription home_;
    state::Subscription banners_;
    HomeState shown_;
    DashboardView view_;
};

} // namespace zuvo::feature::dashboard
