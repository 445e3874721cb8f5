#pragma once

#include "zuvo_desktop/src/router/route_table.h"
#include "zuvo_domain/src/payments/payments.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zuvo::desktop {

class DesktopRouter;

// One page of the router's stack: the matched route, where it was reached, and the page object
// its screen calls. Query-only changes and sign-in changes update it in place.
class RouteEntry : public QObject, public ui::PageHost {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(QString pattern READ pattern CONSTANT)
    Q_PROPERTY(QString pageKey READ pageKey CONSTANT)
    Q_PROPERTY(QUrl page READ page CONSTANT)
    Q_PROPERTY(QVariantMap params READ params CONSTANT)
    Q_PROPERTY(QString location READ location NOTIFY locationChanged)
    Q_PROPERTY(QVariantMap query READ query NOTIFY locationChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
    Q_PROPERTY(QObject* actions READ actions CONSTANT)
    // A route's page (its screen takes the page object); else the shell or the error page,
    // which take the entry.
    Q_PROPERTY(bool routed READ routed CONSTANT)
    Q_PROPERTY(QObject* router READ parent CONSTANT)

public:
    enum class Kind { route, shell, error };

    RouteEntry(Kind kind, const RouteRow* row, QString pageKey, QUrl page, QObject* parent);

    Kind kind() const { return kind_; }
    bool routed() const { return kind_ == Kind::route; }
    const RouteRow* row() const { return row_; }
    // The route's pattern; empty for the shell and the error page.
    QString pattern() const { return row_ ? row_->pattern : QString(); }
    Navigator navigator() const { return row_ ? row_->navigator : Navigator::root; }
    QString pageKey() const { return pageKey_; }
    QUrl page() const { return page_; }
    QVariantMap params() const { return params_; }
    QString param(const QString& name) const override { return params_.value(name).toString(); }
    QString location() const override { return location_; }
    QVariantMap query() const override { return query_; }
    std::optional<QString> queryValue(const QString& name) const override;
    bool signedIn() const override { return signedIn_; }
    QObject* actions() const { return actions_; }
    // What the navigation carried (only the payment page reads it).
    const std::optional<domain::PaymentHandoff>& paymentHandoff() const { return handoff_; }

    void setParams(const QMap<QString, QString>& params);
    void setLocation(const Location& location);
    void setHandoff(std::optional<domain::PaymentHandoff> handoff) {
        handoff_ = std::move(handoff);
    }
    void setSignedIn(bool signedIn);
    void setActions(QObject* actions) { actions_ = actions; }

    // The page's host, for its page object.
    Q_INVOKABLE void go(const QString& location) override;
    void push(const QString& location) override;
    void replace(const QString& location) override;
    void go(const QString& location, std::any carried) override;
    void replace(const QString& location, std::any carried) override;
    void backTo(const QString& fallback) override;
    void openExternal(const QString& link, core::LinkSchemes also) override;
    std::optional<QString> siteLocation(const QString& link) const override;
    bool isTop() const override;
    std::any handoff() const override;
    const std::optional<state::Ref>& ref() const override;
    state::ProviderContainer* container() const override;
    ui::PageSession* session() const override;
    QObject* owner() override { return this; }

    // Opens `location` from this page: a push, or a go from a full-window page.
    Q_INVOKABLE void open(const QString& location);

    // The page shown for this entry was made (attach) or destroyed (detach); an entry the
    // router no longer holds goes once no page shows it.
    Q_INVOKABLE void attach() { ++shown_; }
    Q_INVOKABLE void detach();
    void retire();

signals:
    void locationChanged();
    void signedInChanged();

private:
    DesktopRouter* router() const;

    Kind kind_;
    const RouteRow* row_;
    QString pageKey_;
    QUrl page_;
    QVariantMap params_;
    QString location_;
    QVariantMap query_;
    core::QueryParameters queryList_;
    bool signedIn_ = false;
    QObject* actions_ = nullptr;
    std::optional<domain::PaymentHandoff> handoff_;
    int shown_ = 0;
    bool retired_ = false;
};

} // namespace zuvo::desktop
