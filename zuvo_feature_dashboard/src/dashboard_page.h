#pragma once

#include "zuvo_domain/src/home/home.h"
#include "zuvo_feature_dashboard/src/dashboard_controller.h"
#include "zuvo_feature_dashboard/src/dashboard_rows.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::dashboard {

// "/dashboard": the page object of DashboardDesktopScreen. Follows the profile, the
// achievements while signed in, the home summary and the "home" banners; each change redraws
// the header and updates the lists in place.
class DashboardPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::dashboard::DashboardHeader header READ header NOTIFY headerChanged)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* recommended READ recommended CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* owned READ owned CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* popular READ popular CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* shop READ shop CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* blogRows READ blogRows CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* activity READ activity CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* badges READ badges CONSTANT)
public:
    // Without a container the page shows the loading face until `show()`.
    explicit DashboardPage(ui::PageHost& host);

    const DashboardHeader& header() const { return header_; }
    ui::GadgetListModel<RecommendedCard>* recommended() { return &recommended_; }
    ui::GadgetListModel<OwnedCard>* owned() { return &owned_; }
    ui::GadgetListModel<PopularCard>* popular() { return &popular_; }
    ui::GadgetListModel<ShopCard>* shop() { return &shop_; }
    ui::GadgetListModel<BlogCard>* blogRows() { return &blogRows_; }
    ui::GadgetListModel<ActivityLine>* activity() { return &activity_; }
    ui::GadgetListModel<profile::AchievementBadgeCard>* badges() { return &badges_; }

    // The lists first, so a view that reads a list on `headerChanged` finds it current; the
    // header is told only when it differs.
    void show(DashboardContent content);

    // Reloads the summary and the banners together.
    QCoro::Task<> refresh();
    // Sends the opposite of the next workshop's reminder as last shown; on success reloads.
    QCoro::Task<> toggleReminder();

    Q_INVOKABLE void retry();
    Q_INVOKABLE void flipReminder();
    // Records "banner.impression" or "banner.click" of a banner.
    Q_INVOKABLE static void reportBanner(const QString& event, qint64 bannerId,
                                         const QString& placement);

    void resume(const domain::ContinueLearning& item);
    // `lessonId` is -1 for none.
    Q_INVOKABLE void resume(const QString& courseSlug, qint64 lessonId);
    Q_INVOKABLE void browseCatalogue() { go(QStringLiteral("/courses")); }
    Q_INVOKABLE void openCourse(const QString& slug);
    Q_INVOKABLE void openMyCourses() { go(QStringLiteral("/my-courses")); }
    Q_INVOKABLE void openPart(const QString& sku);
    Q_INVOKABLE void openPost(const QString& slug);
    Q_INVOKABLE void openShop() { go(QStringLiteral("/parts")); }
    Q_INVOKABLE void openBlog() { go(QStringLiteral("/blog")); }
    Q_INVOKABLE void openWallet() { go(QStringLiteral("/wallet")); }
    Q_INVOKABLE void openWorkshop(qint64 id);
    Q_INVOKABLE void signIn() { signInPage(); }
    // A banner's target link; empty when it has none.
    Q_INVOKABLE void openBanner(const QString& link) { ui::PageObject::openBanner(link); }

signals:
    void headerChanged();

private:
    void followProfile(const std::optional<domain::UserProfile>& profile);
    void rebuild();

    std::optional<state::Ref> ref_;
    state::Subscription profile_;
    state::Subscription achievements_;
    state::Subscription home_;
    state::Subscription banners_;
    HomeState shown_;
    DashboardHeader header_;
    ui::GadgetListModel<RecommendedCard> recommended_{this};
    ui::GadgetListModel<OwnedCard> owned_{this};
    ui::GadgetListModel<PopularCard> popular_{this};
    ui::GadgetListModel<ShopCard> shop_{this};
    ui::GadgetListModel<BlogCard> blogRows_{this};
    ui::GadgetListModel<ActivityLine> activity_{this};
    ui::GadgetListModel<profile::AchievementBadgeCard> badges_{
        [](const profile::AchievementBadgeCard& b) { return b.key; }, this};
};

} // namespace zuvo::feature::dashboard
