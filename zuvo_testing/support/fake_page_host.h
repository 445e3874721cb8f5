#pragma once

#include "zuvo_state/src/container.h"
#include "zuvo_testing/support/router_ref.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>
#include <any>
#include <optional>

namespace zuvo::testing {

// The router's side of one page for a test: the page stays where it is while its location
// moves (each go, push and replace is kept in `visited`), the query is read from the
// location, and the account state is the container's when one is given.
class FakePageHost : public ui::PageHost {
public:
    explicit FakePageHost(QString location, state::ProviderContainer* container = nullptr)
        : location_(std::move(location)), container_(container) {
        if (container_) {
            ref_ = container_->read(refProvider);
        }
    }

    // The page told of each move; made by the caller over this host.
    void show(ui::PageObject* page) { page_ = page; }

    QStringList visited;
    QStringList opened;

    void go(const QString& location) override { move(location); }
    void push(const QString& location) override { move(location); }
    void replace(const QString& location) override { move(location); }
    void go(const QString& location, std::any) override { move(location); }
    void replace(const QString& location, std::any) override { move(location); }
    void backTo(const QString& fallback) override { move(fallback); }
    void openExternal(const QString& link, core::LinkSchemes) override { opened << link; }
    std::optional<QString> siteLocation(const QString&) const override { return std::nullopt; }

    QString param(const QString&) const override { return {}; }
    std::optional<QString> queryValue(const QString& name) const override {
        const QUrlQuery query(QUrl(location_).query(QUrl::FullyEncoded));
        if (!query.hasQueryItem(name)) {
            return std::nullopt;
        }
        return query.queryItemValue(name, QUrl::FullyDecoded);
    }
    QString location() const override { return location_; }
    QVariantMap query() const override {
        QVariantMap out;
        const QUrlQuery query(QUrl(location_).query(QUrl::FullyEncoded));
        for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
            out.insert(key, value);
        }
        return out;
    }
    bool signedIn() const override { return true; }
    bool isTop() const override { return true; }
    std::any handoff() const override { return {}; }
    const std::optional<state::Ref>& ref() const override { return ref_; }
    state::ProviderContainer* container() const override { return container_; }
    ui::PageSession* session() const override { return nullptr; }
    QObject* owner() override { return &owner_; }

private:
    void move(const QString& location) {
        visited << location;
        if (location == location_) {
            return;
        }
        location_ = location;
        if (page_) {
            emit page_->locationChanged();
        }
    }

    QString location_;
    state::ProviderContainer* container_;
    std::optional<state::Ref> ref_;
    QPointer<ui::PageObject> page_;
    QObject owner_;
};

} // namespace zuvo::testing
