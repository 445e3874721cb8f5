#pragma once

#include "zuvo_state/src/container.h"
#include "zuvo_testing/support/router_ref.h"
#include "zuvo_ui/src/page_host.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>
#include <QVariantMap>
#include <any>
#include <optional>

namespace zuvo::testing {

// A session that is signed in or not, as set.
class FakePageSession final : public ui::PageSession {
public:
    bool in = false;
    bool isSignedIn() const override { return in; }
    std::optional<QString> takeIntent() override { return std::nullopt; }
    void profileCompleted(bool) override {}
    void signedIn() override { in = true; }
};

// A page host without a router, for a page object under test. Every navigation is written
// down as "push /cart" (go, push, replace, back) and every link handed to the system kept in
// `opened`. Its route's parameters and location are as set here; the query is the location's,
// with `queries` over it. Once shown a page, the host moves with each navigation and tells
// the page, as the router does when the page stays where it is.
class FakePageHost final : public QObject, public ui::PageHost {
public:
    // Without a container or ref the page object sees no account state, as in the screen
    // harness.
    explicit FakePageHost(state::ProviderContainer* container = nullptr, QString location = {})
        : at(std::move(location)), container_(container) {
        if (container_) {
            ref_ = container_->read(refProvider);
        }
    }
    explicit FakePageHost(state::Ref ref, QMap<QString, QString> routeParams = {})
        : params(std::move(routeParams)), container_(nullptr), ref_(std::move(ref)) {}

    // From now on navigations move this host's location and the page is told.
    void show(ui::PageObject* page) { page_ = page; }

    QMap<QString, QString> params;
    QMap<QString, QString> queries;
    QString at;
    bool onTop = true;
    mutable FakePageSession account;
    QStringList steps;
    QStringList opened;
    // Links to the public site and their in-app location.
    QHash<QString, QString> siteLocations;

    void go(const QString& location) override { move("go", location); }
    void push(const QString& location) override { move("push", location); }
    void replace(const QString& location) override { move("replace", location); }
    void go(const QString& location, std::any) override { go(location); }
    void replace(const QString& location, std::any) override { replace(location); }
    void backTo(const QString& fallback) override { move("back", fallback); }
    void openExternal(const QString& link, core::LinkSchemes) override { opened << link; }
    std::optional<QString> siteLocation(const QString& link) const override {
        if (siteLocations.contains(link)) {
            return siteLocations.value(link);
        }
        return std::nullopt;
    }

    QString param(const QString& name) const override { return params.value(name); }
    std::optional<QString> queryValue(const QString& name) const override {
        const QVariantMap all = query();
        return all.contains(name) ? std::optional(all.value(name).toString()) : std::nullopt;
    }
    QString location() const override { return at; }
    QVariantMap query() const override {
        QVariantMap out;
        const QUrlQuery fromLocation(QUrl(at).query(QUrl::FullyEncoded));
        for (const auto& [key, value] : fromLocation.queryItems(QUrl::FullyDecoded)) {
            out.insert(key, value);
        }
        for (auto it = queries.cbegin(); it != queries.cend(); ++it) {
            out.insert(it.key(), it.value());
        }
        return out;
    }
    bool signedIn() const override { return account.in; }
    bool isTop() const override { return onTop; }
    std::any handoff() const override { return {}; }

    const std::optional<state::Ref>& ref() const override { return ref_; }
    state::ProviderContainer* container() const override { return container_; }
    ui::PageSession* session() const override { return &account; }
    QObject* owner() override { return this; }

private:
    void move(const char* how, const QString& location) {
        steps << QString::fromLatin1(how) + ' ' + location;
        if (!page_ || location == at) {
            return;
        }
        at = location;
        emit page_->locationChanged();
    }

    state::ProviderContainer* container_;
    std::optional<state::Ref> ref_;
    QPointer<ui::PageObject> page_;
};

} // namespace zuvo::testing
