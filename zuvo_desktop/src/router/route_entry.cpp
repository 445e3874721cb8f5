/*
 * Holds the state of one stacked page and passes its page object's calls on to the router that
 * owns it. The router is found through the QObject parent; without one, navigation calls do
 * nothing and lookups that need it return false, null or empty. Location and sign-in changes are
 * stored before they are signalled, first on the entry and then on its page object. Deletion waits
 * until the entry is both retired and no longer shown, whichever comes last.
 */
#include "zuvo_desktop/src/router/route_entry.h"

#include "zuvo_desktop/src/app/zuvo_config.h"
#include "zuvo_desktop/src/router/desktop_router.h"
#include "zuvo_desktop/src/session/session_controller.h"

namespace zuvo::desktop {

RouteEntry::RouteEntry(Kind kind, const RouteRow* row, QString pageKey, QUrl page, QObject* parent)
    : QObject(parent), kind_(kind), row_(row), pageKey_(std::move(pageKey)),
      page_(std::move(page)) {}

std::optional<QString> RouteEntry::queryValue(const QString& name) const {
    for (const auto& [key, value] : queryList_) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

// Nothing is signalled and the property is CONSTANT, so QML bindings that have already read the
// parameters do not see a later call.
void RouteEntry::setParams(const QMap<QString, QString>& params) {
    params_.clear();
    for (auto it = params.begin(); it != params.end(); ++it) {
        params_.insert(it.key(), it.value());
    }
}

void RouteEntry::setLocation(const Location& location) {
    if (location.text == location_) {
        return;
    }
    location_ = location.text;
    queryList_ = location.query.value_or(core::QueryParameters());
    query_.clear();
    // Inserting replaces an earlier value, so a list holding a=1 and then a=2 leaves "2" in the
    // map, while queryValue() walks the list and returns "1".
    for (const auto& [key, value] : queryList_) {
        query_.insert(key, value);
    }
    emit locationChanged();
    if (auto* page = qobject_cast<ui::PageObject*>(actions_)) {
        emit page->locationChanged();
    }
}

void RouteEntry::setSignedIn(bool signedIn) {
    if (signedIn_ != signedIn) {
        signedIn_ = signedIn;
        emit signedInChanged();
        if (auto* page = qobject_cast<ui::PageObject*>(actions_)) {
            emit page->signedInChanged();
        }
    }
}

// Also null while the router's QObject base destroys its children, since the parent is no longer a
// DesktopRouter by then.
DesktopRouter* RouteEntry::router() const {
    return qobject_cast<DesktopRouter*>(parent());
}

void RouteEntry::open(const QString& location) {
    push(location);
}

void RouteEntry::go(const QString& location) {
    if (DesktopRouter* r = router()) {
        r->go(location);
    }
}

void RouteEntry::push(const QString& location) {
    if (DesktopRouter* r = router()) {
        r->push(location);
    }
}

void RouteEntry::replace(const QString& location) {
    if (DesktopRouter* r = router()) {
        r->replace(location);
    }
}

namespace {

std::optional<domain::PaymentHandoff> payment(const std::any& carried) {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing, so such a payload is dropped and the navigation still happens.
    if (const auto* handoff = std::any_cast<domain::PaymentHandoff>(&carried)) {
        return *handoff;
    }
    return std::nullopt;
}

} // namespace

void RouteEntry::go(const QString& location, std::any carried) {
    if (DesktopRouter* r = router()) {
        r->go(location, payment(carried));
    }
}

void RouteEntry::replace(const QString& location, std::any carried) {
    if (DesktopRouter* r = router()) {
        r->replace(location, payment(carried));
    }
}

void RouteEntry::backTo(const QString& fallback) {
    if (DesktopRouter* r = router()) {
        r->backTo(fallback);
    }
}

void RouteEntry::openExternal(const QString& link, core::LinkSchemes also) {
    if (DesktopRouter* r = router()) {
        r->openExternal(link, also);
    }
}

std::optional<QString> RouteEntry::siteLocation(const QString& link) const {
    return BuildSettings::siteLinks().resolve(link);
}

bool RouteEntry::isTop() const {
    const DesktopRouter* r = router();
    return r && r->top() == this;
}

std::any RouteEntry::handoff() const {
    // Wraps the handoff itself, not the optional around it, so a reader casts to
    // domain::PaymentHandoff, the same type payment() accepts.
    return handoff_ ? std::any(*handoff_) : std::any();
}

const std::optional<state::Ref>& RouteEntry::ref() const {
    // Returned by reference, so the empty value has to outlive the call.
    static const std::optional<state::Ref> none;
    const DesktopRouter* r = router();
    return r ? r->ref() : none;
}

state::ProviderContainer* RouteEntry::container() const {
    const DesktopRouter* r = router();
    return r ? r->container() : nullptr;
}

ui::PageSession* RouteEntry::session() const {
    const DesktopRouter* r = router();
    return r ? r->session() : nullptr;
}

void RouteEntry::detach() {
    // The count drops before retired_ is looked at, so a page leaving early is still counted. With
    // two pages shown, retire() deletes nothing and the second detach() does.
    if (--shown_ <= 0 && retired_) {
        deleteLater();
    }
}

void RouteEntry::retire() {
    retired_ = true;
    if (shown_ <= 0) {
        deleteLater();
    }
}

} // namespace zuvo::desktop
