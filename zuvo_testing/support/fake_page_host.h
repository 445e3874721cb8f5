#pragma once

#include "zuvo_state/src/container.h"
#include "zuvo_testing/support/router_ref.h"
#include "zuvo_ui/src/page_host.h"

#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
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

// A page host without a router, for a page object under test: its route's parameters and
// query as set here, the container it is given, and every navigation written down as
// "push /cart" (go, push, replace, back, external).
class FakePageHost final : public QObject, public ui::PageHost {
public:
    // Without a container the page object sees no account state, as in the screen harness.
    explicit FakePageHost(state::ProviderContainer* container = nullptr) : container_(container) {
        if (container_) {
            ref_ = container_->read(refProvider);
        }
    }

    QMap<QString, QString> params;
    QMap<QString, QString> queries;
    QString at;
    bool onTop = true;
    mutable FakePageSession account;
    QStringList steps;

    void go(const QString& location) override { steps.append("go " + location); }
    void push(const QString& location) override { steps.append("push " + location); }
    void replace(const QString& location) override { steps.append("replace " + location); }
    void go(const QString& location, std::any) override { go(location); }
    void replace(const QString& location, std::any) override { replace(location); }
    void backTo(const QString& fallback) override { steps.append("back " + fallback); }
    void openExternal(const QString& link, core::LinkSchemes) override {
        steps.append("external " + link);
    }
    std::optional<QString> siteLocation(const QString&) const override { return std::nullopt; }

    QString param(const QString& name) const override { return params.value(name); }
    std::optional<QString> queryValue(const QString& name) const override {
        return queries.contains(name) ? std::optional(queries.value(name)) : std::nullopt;
    }
    QString location() const override { return at; }
    QVariantMap query() const override {
        QVariantMap out;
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
    state::ProviderContainer* container_;
    std::optional<state::Ref> ref_;
};

} // namespace zuvo::testing
