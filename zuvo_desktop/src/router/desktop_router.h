#pragma once

#include "zuvo_core/src/outside_link.h"
#include "zuvo_desktop/src/providers/navigation.h"
#include "zuvo_desktop/src/router/navigator_model.h"
#include "zuvo_desktop/src/router/redirect_rules.h"
#include "zuvo_desktop/src/router/route_entry.h"
#include "zuvo_domain/src/payments/payments.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/telemetry_observer.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

namespace zuvo::desktop {

class SessionController;

// The program's router: one stack of matched pages, shown by two navigators. The root
// navigator holds the shell page (which shows the shell navigator's pages inside the chrome)
// and the full-window pages; every navigation and every session change runs the redirect
// rules first.
class DesktopRouter : public Navigation {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by routerProvider")
    Q_PROPERTY(QString location READ location NOTIFY locationChanged)
    Q_PROPERTY(zuvo::desktop::NavigatorModel* root READ root CONSTANT)
    Q_PROPERTY(zuvo::desktop::NavigatorModel* shell READ shell CONSTANT)
    // One location per route, for the pages that have no screen yet.
    Q_PROPERTY(QStringList samples READ samples CONSTANT)

public:
    using Observers = QList<std::shared_ptr<ui::TelemetryObserver>>;

    // Starts at `initial` (else "/dashboard") through the redirect rules; follows `session`.
    // `ref` (when given) lets the page actions reach account state. The `observers` see every
    // page shown, the first one included.
    DesktopRouter(std::optional<QString> initial, std::shared_ptr<SessionController> session,
                  std::optional<state::Ref> ref = std::nullopt, Observers observers = {},
                  QObject* parent = nullptr);
    // For tests: other top-level rules in place of the session's.
    DesktopRouter(QString initial, RedirectRule rule, QObject* parent = nullptr);
    ~DesktopRouter() override;

    QString location() const override;
    void go(const QString& location) override;

    Q_INVOKABLE void goTo(const QString& location) { go(location); }
    void go(const QString& location, std::optional<domain::PaymentHandoff> extra);
    Q_INVOKABLE void push(const QString& location) { push(location, std::nullopt); }
    void push(const QString& location, std::optional<domain::PaymentHandoff> extra);
    Q_INVOKABLE void replace(const QString& location) { replace(location, std::nullopt); }
    void replace(const QString& location, std::optional<domain::PaymentHandoff> extra);
    Q_INVOKABLE void pop();
    Q_INVOKABLE bool canPop() const;
    // Pop when there is a page below, else go to `fallback`.
    Q_INVOKABLE void backTo(const QString& fallback);
    // Runs the rules again on the current location (a session change).
    void refresh();

    QStringList samples() const { return routeSamples(); }
    NavigatorModel* root() const { return root_; }
    NavigatorModel* shell() const { return shell_; }
    // Bottom first: shell pages, then full-window pages; the error page alone.
    const QList<RouteEntry*>& stack() const { return stack_; }
    RouteEntry* top() const { return stack_.isEmpty() ? nullptr : stack_.last(); }
    // The root navigator's page that holds the shell navigator.
    RouteEntry* shellEntry() const { return shellEntry_; }
    SessionController* session() const { return session_.get(); }
    const std::optional<state::Ref>& ref() const { return ref_; }
    // The program's container, for pages that keep a provider watched while they are shown.
    state::ProviderContainer* container() const { return container_; }
    // The pages already made (the start location's, made with the router) take actions that
    // read it.
    void setContainer(state::ProviderContainer* container);

    // Hands an outside link to the system when it is a web link (or one of `also`); anything
    // else is dropped.
    void openExternal(const QString& link, core::LinkSchemes also);
    // The system's URL launcher; tests put their own in its place.
    void setUrlLauncher(std::function<void(const QUrl&)> launcher) {
        launcher_ = std::move(launcher);
    }

signals:
    // The top page changed: its route pattern and the previous top's ("" for none, or for
    // the error page).
    void pageShown(const QString& name, const QString& previousName);

private:
    enum class Mode { go, push, replace };
    void navigate(const QString& location, std::optional<domain::PaymentHandoff> extra, Mode mode);
    void show(const Resolution& resolved, std::optional<domain::PaymentHandoff> extra, Mode mode);
    RouteEntry* makeEntry(const Resolution& resolved);
    // The page object of a route's entry, from its row.
    static void makeActions(RouteEntry& entry);
    void setStack(QList<RouteEntry*> next, std::optional<QString> previous = std::nullopt);
    bool signedIn() const;

    std::shared_ptr<SessionController> session_;
    std::optional<state::Ref> ref_;
    Observers observers_;
    state::ProviderContainer* container_ = nullptr;
    RedirectRule rule_;
    std::function<void(const QUrl&)> launcher_;
    NavigatorModel* root_;
    NavigatorModel* shell_;
    RouteEntry* shellEntry_;
    QList<RouteEntry*> stack_;
};

} // namespace zuvo::desktop
