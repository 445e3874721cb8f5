#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

namespace zuvo::ui {

// Keeps the keyboard inside a dialog, a popover or a drawer while it is shown. Placed in the
// dialog's content, it is active while it is itself shown: it then gives the focus to
// `initialFocus` (else the first control that takes Tab), keeps Tab and Shift+Tab among the
// controls of `scope` (its parent item unless set; inside a popup the whole popup counts),
// turns Escape into `escaped()`, and gives the focus back to the control that had it before
// once it is hidden again. Of several shown at once, the one shown last holds the keys; the
// keys of another popup that has the focus (a text field's menu) are left to it.
class ZuvoFocusTrap : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* scope READ scope WRITE setScope NOTIFY scopeChanged)
    Q_PROPERTY(
        QQuickItem* initialFocus READ initialFocus WRITE setInitialFocus NOTIFY initialFocusChanged)
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)

public:
    explicit ZuvoFocusTrap(QQuickItem* parent = nullptr);
    ~ZuvoFocusTrap() override;

    QQuickItem* scope() const { return scope_; }
    void setScope(QQuickItem* scope);
    QQuickItem* initialFocus() const { return initialFocus_; }
    void setInitialFocus(QQuickItem* item);
    bool isActive() const { return active_; }

    // The controls of the scope that Tab visits, in the order it visits them.
    Q_INVOKABLE QList<QQuickItem*> tabStops() const;

signals:
    void scopeChanged();
    void initialFocusChanged();
    void activeChanged();
    void escaped();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();
    void activate();
    void deactivate();
    void watchWindow(QQuickWindow* window);
    void focusChanged();
    void focusFirst();
    void moveFocus(bool forward);
    QQuickItem* region() const;
    bool inside(const QQuickItem* item) const;
    bool holdsKeys() const;

    QPointer<QQuickItem> scope_;
    QPointer<QQuickItem> initialFocus_;
    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> lastOutside_;
    QPointer<QQuickItem> opener_;
    QMetaObject::Connection focusWatch_;
    bool active_ = false;
};

} // namespace zuvo::ui
