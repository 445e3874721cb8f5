#pragma once

#include "zuvo_desktop/src/shell/route_history.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace zuvo::desktop {

// Runs its action when a shortcut's activated() reaches it.
class ShortcutRelay : public QObject {
    Q_OBJECT
public:
    ShortcutRelay(std::function<void()> run, QObject* parent);
public slots:
    void fire();

private:
    std::function<void()> run_;
};

class DesktopRouter;

// The window's keyboard: global search, appearance settings, the page's search field, back
// and forward through the visited locations, and the sidebar destinations by number. The
// primary-modifier keys are shortcuts of the window (so they also work with a non-Latin
// layout); "/" goes through the window's event filter and only when nobody is typing.
class DesktopShortcuts : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        zuvo::desktop::DesktopRouter* router READ router WRITE setRouter NOTIFY routerChanged)
    // Off while something else owns the window (the update screen).
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    explicit DesktopShortcuts(QQuickItem* parent = nullptr);
    ~DesktopShortcuts() override;

    DesktopRouter* router() const { return router_; }
    void setRouter(DesktopRouter* router);
    bool active() const { return active_; }
    void setActive(bool active);
    DesktopRouteHistory& history() { return history_; }

    // The intents, as the keys run them.
    void jumpTo(int destination);
    void openAppearance();
    void historyBack();
    void historyForward();
    // Focuses the page's first text field, unless a text field has the focus already.
    void focusPageSearch();

signals:
    void routerChanged();
    void activeChanged();
    // Ctrl+K: the global search.
    void searchRequested();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attach(QQuickWindow* window);
    void detach();
    void recordLocation();
    void go(const std::optional<QString>& location);
    bool typing() const;
    // The focused item (the lesson player's surface) sees its keys before the window's.
    bool focusTakesKeysFirst() const;

    QPointer<DesktopRouter> router_;
    QMetaObject::Connection routerConnection_;
    QPointer<QQuickWindow> window_;
    QList<QPointer<QObject>> shortcuts_;
    DesktopRouteHistory history_;
    bool active_ = true;
};

// Whether `item` edits text (a text input or an editable text area).
bool isTextField(const QQuickItem* item);

} // namespace zuvo::desktop
