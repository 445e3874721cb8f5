#include "zuvo_ui/src/accessibility.h"

#include <QAccessible>
#include <QMetaObject>
#include <QQuickItem>
#include <QSet>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace zuvo::ui {
namespace {

class ControlAccessible final : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleQuickItem::state();
        // An item is usable only when it and every item around it are enabled; Qt Quick
        // folds the ancestors into isEnabled().
        if (!item()->isEnabled()) {
            st.disabled = true;
            st.focusable = false;
        }
        return st;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleQuickItem::actionNames();
        // Press first: what a screen reader runs as a control's default action.
        static const QSet<QAccessible::Role> pressable{QAccessible::MenuItem, QAccessible::PageTab};
        const QString press = QAccessibleActionInterface::pressAction();
        if (pressable.contains(role()) && item()->isEnabled()) {
            names.removeAll(press);
            names.prepend(press);
        }
        return names;
    }

    void doAction(const QString& action) override {
        if (!item()->isEnabled() && action != QAccessibleActionInterface::setFocusAction()) {
            return;
        }
        if (role() == QAccessible::MenuItem &&
            action == QAccessibleActionInterface::pressAction()) {
            // What a click on it ends in: its menu hears `triggered` and closes, and so do
            // the item's own handlers.
            QMetaObject::invokeMethod(item(), "triggered");
            return;
        }
        // The kit's switches act on press alone: toggling one through assistive technology
        // is pressing it.
        if (action == QAccessibleActionInterface::toggleAction() &&
            (role() == QAccessible::CheckBox || role() == QAccessible::RadioButton)) {
            QAccessibleQuickItem::doAction(QAccessibleActionInterface::pressAction());
            return;
        }
        QAccessibleQuickItem::doAction(action);
    }
};

QAccessibleInterface* controlFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QQuickItem")) {
        return nullptr;
    }
    auto* item = qobject_cast<QQuickItem*>(object);
    // As Qt Quick's own factory: only items that take part in accessibility.
    if (!item || !QQuickItemPrivate::get(item)->isAccessible) {
        return nullptr;
    }
    return new ControlAccessible(item);
}

} // namespace

void installAccessibility() {
    // Factories are asked newest first: this one stands before Qt Quick's own for plain items
    // and leaves the types that have their own interface (windows, pages) to Qt.
    static const bool installed = [] {
        QAccessible::installFactory(&controlFactory);
        return true;
    }();
    (void)installed;
}

} // namespace zuvo::ui
