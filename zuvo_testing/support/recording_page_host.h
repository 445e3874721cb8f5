#pragma once

#include "zuvo_ui/src/page_host.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <any>
#include <optional>

namespace zuvo::testing {

// A page's host for tests: records where the page navigates and what it hands to the system,
// answers the route parameters it is given, and reaches account state only when given a Ref.
class RecordingPageHost : public ui::PageHost {
public:
    explicit RecordingPageHost(std::optional<state::Ref> ref = std::nullopt,
                               QHash<QString, QString> params = {})
        : ref_(std::move(ref)), params_(std::move(params)) {}

    // "go:", "push:", "replace:" or "back:" and the location, in order.
    QStringList navigations;
    // The links handed to the system.
    QStringList opened;
    // Links to the public site and their in-app location.
    QHash<QString, QString> siteLocations;

    void go(const QString& location) override { navigations << "go:" + location; }
    void push(const QString& location) override { navigations << "push:" + location; }
    void replace(const QString& location) override { navigations << "replace:" + location; }
    void go(const QString& location, std::any) override { go(location); }
    void replace(const QString& location, std::any) override { replace(location); }
    void backTo(const QString& fallback) override { navigations << "back:" + fallback; }
    void openExternal(const QString& link, core::LinkSchemes) override { opened << link; }
    std::optional<QString> siteLocation(const QString& link) const override {
        if (siteLocations.contains(link)) {
            return siteLocations.value(link);
        }
        return std::nullopt;
    }

    QString param(const QString& name) const override { return params_.value(name); }
    std::optional<QString> queryValue(const QString&) const override { return std::nullopt; }
    QString location() const override { return {}; }
    QVariantMap query() const override { return {}; }
    bool signedIn() const override { return false; }
    bool isTop() const override { return true; }
    std::any handoff() const override { return {}; }

    const std::optional<state::Ref>& ref() const override { return ref_; }
    state::ProviderContainer* container() const override { return nullptr; }
    ui::PageSession* session() const override { return nullptr; }
    QObject* owner() override { return &owner_; }

private:
    std::optional<state::Ref> ref_;
    QHash<QString, QString> params_;
    QObject owner_;
};

} // namespace zuvo::testing
