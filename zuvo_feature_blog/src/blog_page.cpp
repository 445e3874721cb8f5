/*
 * Keeps the blog list page in step with three providers: a change in any of them rebuilds the
 * rows, the status and the newsletter form from the current state. Loading, retrying and
 * subscribing go the other way, to the controllers, whose changes come back through the
 * subscriptions. Without a ref the page keeps its default values and those actions do nothing.
 */
#include "zuvo_feature_blog/src/blog_page.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_feature_blog/src/blog_controller.h"
#include "zuvo_feature_blog/src/pages.h"

namespace zuvo::feature::blog {

BlogPage::BlogPage(ui::PageHost& host)
    : ui::PageObject(host), grid_(this), popular_(this), recent_(this) {
    if (const auto& ref = this->ref()) {
        const auto changed = [this](const auto&) { show(); };
        watching_.push_back(ref->subscribe(blogProvider, changed));
        watching_.push_back(ref->subscribe(newsletterProvider, changed));
        // The cards hold label text rather than post kinds, so labels that change after the posts
        // need new cards.
        watching_.push_back(ref->subscribe(blogLabelsProvider, changed));
    }
    show();
}

void BlogPage::show() {
    const auto& ref = this->ref();
    if (!ref) {
        return;
    }
    const BlogState& s = ref->read(blogProvider)->state();
    const domain::EnumLabels labels = ref->read(blogLabelsProvider);
    grid_.set(gridCards(s.page.items, labels));
    popular_.set(popularLines(s));
    recent_.set(recentCommentLines(s));
    status_ = blogStatus(s, labels);
    newsletter_ = newsletterForm(ref->read(newsletterProvider)->state());
    emit changed();
}

void BlogPage::openPost(const QString& slug) {
    if (!slug.isEmpty()) {
        push(core::ZuvoRoutes::post(slug));
    }
}

void BlogPage::loadMore() {
    if (const auto& ref = this->ref()) {
        ref->read(blogProvider)->more();
    }
}

void BlogPage::retry() {
    if (const auto& ref = this->ref()) {
        ref->read(blogProvider)->retry();
    }
}

void BlogPage::subscribe(const QString& email) {
    if (const auto& ref = this->ref()) {
        // The view doesn't wait for the task; its outcome arrives through the newsletterProvider
        // subscription.
        core::runDetached(ref->read(newsletterProvider)->submit(email), "newsletter");
    }
}

const ui::PageType blogPage{"qrc:/qt/qml/Zuvo/Feature/Blog/BlogDesktopScreen.qml",
                            &ui::makePage<BlogPage>};

} // namespace zuvo::feature::blog
