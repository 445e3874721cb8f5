#pragma once

#include <QJSEngine>
#include <QMetaObject>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QQuickWindow;

namespace zuvo::ui {

// Whether the main window has put its first frame on screen. Pages make what that frame does
// not show (the parts below the fold) once it has, so the first frame comes sooner. True
// wherever no main window waits (screens, tests).
class FirstFrame : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    static FirstFrame& instance();
    static FirstFrame* create(QQmlEngine*, QJSEngine*) {
        QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
        return &instance();
    }

    bool shown() const { return shown_; }
    // False until `window` has swapped its first frame (or is gone).
    void waitFor(QQuickWindow* window);

signals:
    void shownChanged();

private:
    // Not default-constructible, so the engine takes `create()` and shares the one flag (a
    // constructible singleton would be made afresh for QML, always shown).
    FirstFrame() = default;
    void setShown(bool shown);

    bool shown_ = true;
    QMetaObject::Connection swapped_;
    QMetaObject::Connection gone_;
};

} // namespace zuvo::ui
