/*
 * Puts the shared search controller before the overlay's QML: calls go to the controller, and its
 * new states come back through the subscription, are copied into state_ and rebuilt into rows by
 * show(). The label table arrives by a second subscription and goes the same way, so headings
 * change without a new search. The controller outlives the overlay, so a reopened one starts from
 * the term and results left there.
 */
#include "zuvo_desktop/src/shell/search/search_overlay.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_desktop/src/providers/core_providers.h"
#include "zuvo_desktop/src/shell/notifications/notifications_popover.h"

namespace zuvo::desktop {

using domain::SearchHit;

SearchOverlayModel::SearchOverlayModel(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {
    search_ = ref_.subscribe(desktopSearchProvider,
                             [this](const std::shared_ptr<DesktopSearchController>& c) {
                                 state_ = c->state();
                                 show();
                             });
    // Must come before followEnumLabels, which calls back at once: that first show() fills the
    // rows from this state.
    state_ = controller()->state();
    labelsSubscription_ = followEnumLabels(ref_, [this](const domain::EnumLabels& labels) {
        labels_ = labels;
        show();
    });
}

void SearchOverlayModel::show() {
    groups_.show(searchGroups(state_, labels_));
    emit changed();
}

std::shared_ptr<DesktopSearchController> SearchOverlayModel::controller() const {
    return ref_.read(desktopSearchProvider);
}

void SearchOverlayModel::type(const QString& text) {
    controller()->type(text);
}

void SearchOverlayModel::move(int delta) {
    controller()->moveActive(delta);
}

void SearchOverlayModel::hover(int index) {
    controller()->setActive(index);
}

void SearchOverlayModel::pick(const QString& term) {
    controller()->searchNow(term);
}

void SearchOverlayModel::clearRecents() {
    core::runDetached(controller()->clearRecents(), "clear recent searches");
}

void SearchOverlayModel::open(int index, bool keepOpen) {
    auto c = controller();
    // Read from the controller, not from the copy in state_, so the index is checked against the
    // hits it holds now.
    const QList<SearchHit> hits = c->state().hits();
    if (index < 0 || index >= hits.size()) {
        return;
    }
    const auto route = searchHitRoute(hits[index]);
    if (!route) {
        return;
    }
    // The router is fetched and the hit recorded before done(). After that signal only locals are
    // used, so closing the overlay may take this model with it.
    auto router = ref_.read(routerProvider);
    c->opened(hits[index], index);
    if (!keepOpen) {
        emit done();
    }
    router->go(*route);
}

} // namespace zuvo::desktop
