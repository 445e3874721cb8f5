#include "zuvo_desktop/src/router/route_entry.h"

#include "zuvo_desktop/src/router/desktop_router.h"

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
    for (const auto& [key, value] : queryList_) {
        query_.insert(key, value);
    }
    emit locationChanged();
}

void RouteEntry::setSignedIn(bool signedIn) {
    if (signedIn_ != signedIn) {
        signedIn_ = signedIn;
        emit signedInChanged();
    }
}

void RouteEntry::open(const QString& location) {
    if (auto* router = qobject_cast<DesktopRouter*>(parent())) {
        router->push(location);
    }
}

void RouteEntry::go(const QString& location) {
    if (auto* router = qobject_cast<DesktopRouter*>(parent())) {
        router->go(location);
    }
}

void RouteEntry::detach() {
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
