#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

namespace zuvo::ui {

// Scrolls every Flickable around `item` (innermost first) just far enough that the item, with
// `margin` around it, lies inside its view; an item taller than the view shows its top.
void scrollIntoView(QQuickItem* item, qreal margin = 12);

// Keeps the keyboard focus in sight in the window it is placed in: whenever the focus moves
// by the keyboard (Tab, a shortcut, a page that passes it on), the scroll views around the
// newly focused control scroll to show it. A focus that follows a click stays where it is.
class WindowFocusInView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal margin READ margin WRITE setMargin NOTIFY marginChanged)

public:
    explicit WindowFocusInView(QQuickItem* parent = nullptr);
    ~WindowFocusInView() override;

    qreal margin() const { return margin_; }
    void setMargin(qreal margin);

signals:
    void marginChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QQuickWindow* window);
    void focusMoved();

    QPointer<QQuickWindow> window_;
    QMetaObject::Connection moved_;
    qreal margin_ = 12;
    // The last input was the pointer's (a press), not a key.
    bool pointer_ = false;
};

} // namespace zuvo::ui
