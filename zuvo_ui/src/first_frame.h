#pragma once

#include <QMetaObject>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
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
    // Not default-constructible, so that QML makes its singleton with create().
    explicit FirstFrame(QObject* parent) : QObject(parent) {}
    // The engine's flag (see engine_objects.h): the program's is that of its main window.
    static FirstFrame* create(QQmlEngine*, QJSEngine* engine);

    bool shown() const { return shown_; }
    // False until `window` has swapped its first frame (or is gone).
    void waitFor(QQuickWindow* window);

signals:
    void shownChanged();

private:
    void setShown(bool shown);

    bool shown_ = true;
    QMetaObject::Connection swapped_;
    QMetaObject::Connection gone_;
};

} // namespace zuvo::ui
