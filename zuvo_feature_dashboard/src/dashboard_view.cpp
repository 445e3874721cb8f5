/*
 * Holds one dashboard's content for QML and replaces it on `show()`. The lists go into models that
 * match rows by key, and the header is swapped, with a signal, only when it differs.
 */
#include "zuvo_feature_dashboard/src/dashboard_view.h"

namespace zuvo::feature::dashboard {

// Each model gets a function that names its rows: an id as text, a slug or a ready-made key. A key
// must not depend on what may change, such as a price or a status.
DashboardView::DashboardView(QObject* parent)
    : QObject(parent),
      recommended_([](const RecommendedCard& c) { return QString::number(c.courseId); }, this),
      owned_([](const OwnedCard& c) { return c.slug; }, this),
      popular_([](const PopularCard& c) { return QString::number(c.courseId); }, this),
      shop_([](const ShopCard& c) { return QString::number(c.partId); }, this),
      blogRows_([](const BlogCard& c) { return c.slug; }, this),
      activity_([](const ActivityLine& a) { return a.key; }, this),
      badges_([](const profile::AchievementBadgeCard& b) { return b.key; }, this) {}

void DashboardView::show(DashboardContent content) {
    // The lists first, so a view that reads a list on `changed` finds it current.
    recommended_.set(std::move(content.recommended));
    owned_.set(std::move(content.owned));
    popular_.set(std::move(content.popular));
    shop_.set(std::move(content.shop));
    blogRows_.set(std::move(content.blogRows));
    activity_.set(std::move(content.activity));
    badges_.set(std::move(content.badges));
    // An equal header is dropped, so bindings on it are not run again.
    if (!(content.header == header_)) {
        header_ = std::move(content.header);
        emit changed();
    }
}

} // namespace zuvo::feature::dashboard
