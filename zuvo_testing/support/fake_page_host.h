#pragma once

#include "zuvo_ui/src/page_host.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace zuvo::testing {

// A page's router side for tests: a settable location, parameters and account state, with
// every navigation recorded as "<how> <location>" ("push /cart").
class FakePageHost : public ui::PageHost {
public:
    explicit FakePageHost(QString location = QStringLiteral("/"),
                          state::ProviderContainer* container = nullptr)
        : location_(std::move(location)), container_(container) {}

    void go(const QString& location) override { moves.append(QStringLiteral("go ") + location); }
    void push(const QString& location) override {
        moves.append(QStringLiteral("push ") + location);
    }
    void replace(const QString& location) override {
        moves.append(QStringLiteral("replace ") + location);
    }
    void go(const QString& location, std::any) override { go(location); }
    void replace(const QString& location, std::any) override { replace(location); }
    void backTo(const QString& fallback) override {
        moves.append(QStringLiteral("back ") + fallback);
    }
    void openExternal(const QString& link, core::LinkSchemes) override {
        moves.append(QStringLiteral("external ") + link);
    }
    std::optional<QString> siteLocation(const QString&) const override { return std::nullopt; }

    QString param(const QString& name) const override { return params.value(name); }
    std::optional<QString> queryValue(const QString& name) const override {
        const QUrlQuery q(QUrl(location_).query());
        if (!q.hasQueryItem(name)) {
            return std::nullopt;
        }
        return q.queryItemValue(name, QUrl::FullyDecoded);
    }
    QString location() const override { return location_; }
    QVariantMap query() const override {
        QVariantMap out;
        for (const auto& [key, value] :
             QUrlQuery(QUrl(location_).query()).queryItems(QUrl::FullyDecoded)) {
            out.insert(key, value);
        }
        return out;
    }
    bool signedIn() const override { return signedIn_; }
    bool isTop() const override { return true; }
    std::any handoff() const override { return {}; }
    const std::optional<state::Ref>& ref() const override { return ref_; }
    state::ProviderContainer* container() const override { return container_; }
    ui::PageSession* session() const override { return nullptr; }
    QObject* owner() override { return &owner_; }

    // The page object is told through its own signals by the caller.
    void setLocation(const QString& location) { location_ = location; }
    void setSignedIn(bool signedIn) { signedIn_ = signedIn; }

    QHash<QString, QString> params;
    QStringList moves;

private:
    QString location_;
    state::ProviderContainer* container_ = nullptr;
    bool signedIn_ = false;
    std::optional<state::Ref> ref_;
    QObject owner_;
};

} // namespace zuvo::testing
