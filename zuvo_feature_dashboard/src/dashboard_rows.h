/*
 * Defines the values that pass from the composing code to the page and on to QML.
 * `dashboardContent()` fills a `DashboardContent`; `DashboardPage::show()` then moves its lists
 * into models, which tell rows apart by key, and compares its header with the one on screen. Types
 * held by the header therefore have equality, while types used only as rows have a `rowKey()`. The
 * builders name fields in designated initializers, which C++ requires to follow declaration order,
 * so moving a field here means moving it there as well.
 */
#pragma once

#include "zuvo_core/src/routes.h"
#include "zuvo_domain/src/achievements/achievements.h"
#include "zuvo_domain/src/banners/banners.h"
#include "zuvo_feature_dashboard/src/dashboard_controller.h"
#include "zuvo_feature_profile/src/achievements_rows.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zuvo::feature::dashboard {

// The campaign banner over the dashboard.
class DashBanner {
    Q_GADGET
    QML_VALUE_TYPE(dashBanner)
    ZUVO_ROW_FIELD(int, id) = -1;
    ZUVO_ROW_FIELD(QString, placement){};
    ZUVO_ROW_FIELD(QString, title){};
    ZUVO_ROW_FIELD(QString, subtitle){};
    ZUVO_ROW_FIELD(QString, imageUrl){};
    // Decided when the content is built, from the banner and the site links together.
    ZUVO_ROW_FIELD(bool, tappable) = false;
    // Empty when the banner has no target.
    ZUVO_ROW_FIELD(QString, link){};
    // Needed by the header's own comparison, which takes in the banner field by field.
    friend bool operator==(const DashBanner&, const DashBanner&) = default;
};

// The course to resume; `lessonId` is -1 for none.
class ContinueCard {
    Q_GADGET
    QML_VALUE_TYPE(continueCard)
    ZUVO_ROW_FIELD(QString, courseSlug){};
    ZUVO_ROW_FIELD(QString, courseTitle){};
    // The last lesson's text if there is one, else the course subtitle, else empty.
    ZUVO_ROW_FIELD(QString, second){};
    ZUVO_ROW_FIELD(double, progress) = 0;
    // The same progress as finished text, so the view has no number to format.
    ZUVO_ROW_FIELD(QString, percent){};
    ZUVO_ROW_FIELD(int, lessonId) = -1;
    friend bool operator==(const ContinueCard&, const ContinueCard&) = default;
};

// The next workshop's card.
class WorkshopTeaser {
    Q_GADGET
    QML_VALUE_TYPE(workshopTeaser)
    ZUVO_ROW_FIELD(int, id) = -1;
    ZUVO_ROW_FIELD(QString, title){};
    // The start time already put into words.
    ZUVO_ROW_FIELD(QString, when){};
    // For display: `DashboardPage::toggleReminder()` takes the value to reverse from the summary
    // it last drew, not from this card.
    ZUVO_ROW_FIELD(bool, hasReminder) = false;
    friend bool operator==(const WorkshopTeaser&, const WorkshopTeaser&) = default;
};

// A recommended course; `compareAt` is -1 unless on sale, `tagged` says whether the tag
// badge shows.
class RecommendedCard {
    Q_GADGET
    ZUVO_ROW_FIELD(qint64, courseId) = 0;
    ZUVO_ROW_FIELD(QString, slug){};
    ZUVO_ROW_FIELD(QString, title){};
    ZUVO_ROW_FIELD(QString, coverUrl){};
    ZUVO_ROW_FIELD(QString, reason){};
    // Title and reason in one text, joined by a Persian comma.
    ZUVO_ROW_FIELD(QString, semantic){};
    ZUVO_ROW_FIELD(bool, free) = false;
    // Not true together with `free`, since a sale needs a price other than 0.
    ZUVO_ROW_FIELD(bool, sale) = false;
    ZUVO_ROW_FIELD(qint64, price) = 0;
    ZUVO_ROW_FIELD(qint64, compareAt) = -1;
    ZUVO_ROW_FIELD(QString, priceText){};
    ZUVO_ROW_FIELD(QString, lessons){};
    ZUVO_ROW_FIELD(bool, tagged) = false;
    // A Persian label for a known tag, the tag itself for any other; empty when `tagged` is false,
    // as are the two colours.
    ZUVO_ROW_FIELD(QString, tagLabel){};
    ZUVO_ROW_FIELD(QString, tagForeground){};
    ZUVO_ROW_FIELD(QString, tagBackground){};
    // Stays the same when price, tag or texts change, so a reload can be matched to the row
    // already there.
    QString rowKey() const { return QString::number(courseId); }
};

// A course of the learner's; `progress` from 0 to 1.
class OwnedCard {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, slug){};
    ZUVO_ROW_FIELD(QString, title){};
    // The course's percentage divided by 100, so 25 is stored as 0.25.
    ZUVO_ROW_FIELD(double, progress) = 0;
    ZUVO_ROW_FIELD(QString, status){};
    ZUVO_ROW_FIELD(bool, done) = false;
    ZUVO_ROW_FIELD(QString, semantic){};
    // This card carries no id, so the slug is its identity and has to differ between the courses
    // in the list.
    QString rowKey() const { return slug; }
};

// A course in the popular list. Its rank comes from its position, so the text can change while the
// course, and with it the row key, stays the same.
class PopularCard {
    Q_GADGET
    ZUVO_ROW_FIELD(qint64, courseId) = 0;
    ZUVO_ROW_FIELD(QString, slug){};
    ZUVO_ROW_FIELD(QString, title){};
    ZUVO_ROW_FIELD(QString, coverUrl){};
    ZUVO_ROW_FIELD(QString, rank){};
    ZUVO_ROW_FIELD(QString, students){};
    ZUVO_ROW_FIELD(QString, semantic){};
    QString rowKey() const { return QString::number(courseId); }
};

// A part of the shop; `compareAt` is -1 when there is no earlier price.
class ShopCard {
    Q_GADGET
    ZUVO_ROW_FIELD(qint64, partId) = 0;
    ZUVO_ROW_FIELD(QString, sku){};
    ZUVO_ROW_FIELD(QString, name){};
    ZUVO_ROW_FIELD(QString, imageUrl){};
    ZUVO_ROW_FIELD(qint64, price) = 0;
    // The earlier price as received, which is not checked against `price` when the row is built.
    ZUVO_ROW_FIELD(qint64, compareAt) = -1;
    QString rowKey() const { return QString::number(partId); }
};

// A blog post: the lead card or one of the rows.
class BlogCard {
    Q_GADGET
    QML_VALUE_TYPE(blogCard)
    ZUVO_ROW_FIELD(QString, slug){};
    ZUVO_ROW_FIELD(QString, title){};
    ZUVO_ROW_FIELD(QString, coverUrl){};
    ZUVO_ROW_FIELD(QString, readingTime){};
    ZUVO_ROW_FIELD(bool, isVideo) = false;
    ZUVO_ROW_FIELD(QString, semantic){};
    // Used for posts in the rows; the lead card sits in the header and is compared as a whole.
    QString rowKey() const { return slug; }
    // Here because the header holds a `BlogCard` for its lead post.
    friend bool operator==(const BlogCard&, const BlogCard&) = default;
};

// One line of recent activity; `key` tells lines apart.
class ActivityLine {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, key){};
    ZUVO_ROW_FIELD(QString, icon){};
    ZUVO_ROW_FIELD(QString, tint){};
    ZUVO_ROW_FIELD(QString, title){};
    // Finished text, which does not move on by itself as time passes.
    ZUVO_ROW_FIELD(QString, when){};
    QString rowKey() const { return key; }
};

// Everything the dashboard shows but its lists; `mode` is "signin", "loading", "loaded" or
// "failure", and a card that is absent has its `has…` false.
class DashboardHeader {
    Q_GADGET
    QML_VALUE_TYPE(dashboardHeader)
    ZUVO_ROW_FIELD(QString, mode) = QStringLiteral("loading");
    // Built from the home state's failure in every mode, also when there is none; `mode` says
    // whether to show it.
    ZUVO_ROW_FIELD(zuvo::ui::ZuvoFailure, failure){};
    ZUVO_ROW_FIELD(bool, hasBanner) = false;
    ZUVO_ROW_FIELD(zuvo::feature::dashboard::DashBanner, banner){};
    ZUVO_ROW_FIELD(bool, hasContinue) = false;
    ZUVO_ROW_FIELD(zuvo::feature::dashboard::ContinueCard, continueItem){};
    // False while loading or failed too, because the summary is empty then; read it together with
    // `mode`.
    ZUVO_ROW_FIELD(bool, ownsCourses) = false;
    ZUVO_ROW_FIELD(QString, goalText){};
    // A fraction made from a percentage: 45 is stored as 0.45.
    ZUVO_ROW_FIELD(double, goalProgress) = 0;
    // Seven of "filled", "partial", "empty".
    ZUVO_ROW_FIELD(QList<QString>, streak){};
    ZUVO_ROW_FIELD(bool, hasWorkshop) = false;
    ZUVO_ROW_FIELD(zuvo::feature::dashboard::WorkshopTeaser, workshop){};
    ZUVO_ROW_FIELD(QString, activeCourses){};
    ZUVO_ROW_FIELD(QString, hoursLearned){};
    ZUVO_ROW_FIELD(QString, certificates){};
    ZUVO_ROW_FIELD(QString, walletBalance){};
    // Set only when the first post has a cover that is not blank.
    ZUVO_ROW_FIELD(bool, hasBlogLead) = false;
    ZUVO_ROW_FIELD(zuvo::feature::dashboard::BlogCard, blogLead){};
    ZUVO_ROW_FIELD(bool, hasBadges) = false;
    ZUVO_ROW_FIELD(QString, badgeCount){};
    // Compares all fields, and a new field joins in by itself. A field whose type has no equality
    // would delete this operator and stop `DashboardPage::show()` from compiling.
    friend bool operator==(const DashboardHeader&, const DashboardHeader&) = default;
};

// What the dashboard draws, as plain values.
struct DashboardContent {
    DashboardHeader header{};
    QList<RecommendedCard> recommended{};
    QList<OwnedCard> owned{};
    QList<PopularCard> popular{};
    QList<ShopCard> shop{};
    // Leaves out the post shown as the header's lead, so no post is placed in both.
    QList<BlogCard> blogRows{};
    QList<ActivityLine> activity{};
    // Empty unless a badge board was given.
    QList<profile::AchievementBadgeCard> badges{};
};

// What the dashboard draws, every text composed.
DashboardContent dashboardContent(const HomeState& home,
                                  const std::optional<domain::StreakDetail>& streak,
                                  const std::optional<domain::BadgeBoard>& board,
                                  const std::optional<domain::CampaignBanner>& banner,
                                  const core::ZuvoDeepLink& links);

} // namespace zuvo::feature::dashboard
