#pragma once

#include "zuvo_tokens/src/engine_objects.h"
#include "zuvo_tokens/src/theme.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace zuvo::testing {

// Loads a QML component with fake state at a fixed size and renders it as a screen is seen:
// offscreen, software scene graph, device pixel ratio 1, right-to-left root, Controls style
// Basic, reduced motion on, the FaDate clock at 2025-03-20 10:00 Tehran. Animations move
// only by advance(); a PauseAnimation running alone waits on the wall clock (Qt stops the
// driver then), so delays are written as a held NumberAnimation. Every QML warning and load
// error is kept for takeWarnings(). Its engine has a theme of its own and whatever else the
// test gives it, nothing of another harness.
class ScreenHarness {
public:
    // Each function registers one QML module: {&zuvo::ui::registerQmlModule}.
    explicit ScreenHarness(std::initializer_list<void (*)()> qmlModules);
    ~ScreenHarness();
    ScreenHarness(const ScreenHarness&) = delete;
    ScreenHarness& operator=(const ScreenHarness&) = delete;

    // Replaces the loaded item; fake state and controllers go in as initial properties. A
    // height of 0 is the item's implicit height. Answers null when it does not load.
    QQuickItem* load(const QUrl& url, const QVariantMap& props = {}, QSize size = {1380, 868});
    QQuickItem* loadQml(const QByteArray& qml, const QVariantMap& props = {},
                        QSize size = {1380, 868});

    void setReducedMotion(bool reduced);
    // Moves every animation on by `ms`, in frames of at most 16 ms; one started since the
    // last call moves by all of `ms`, whether or not others were running.
    void advance(int ms);
    // Delivers pending events, runs animations to their end (at most 10 s of them) and waits
    // for the frame that lays out what they changed.
    void settle();
    // Clicks the item's centre, or a point of the scene, then settles. A click closer to the
    // last one than the double-click interval waits first, so it is never taken as a double
    // click (which buttons do not take as a tap).
    void click(QQuickItem* item, Qt::MouseButton button = Qt::LeftButton);
    void clickAt(QPointF scenePoint, Qt::MouseButton button = Qt::LeftButton);
    QImage grab();
    // Renders the loaded item at each width and writes <ZUVO_SCREENS_DIR>/<name>-<width>.png
    // when that variable is set; answers the files written.
    QStringList shoot(const QString& name, QList<int> widths = {1380}, int height = 868);

    // The engine's theme (classic, reduced motion on).
    tokens::ZuvoTheme& theme() { return theme_; }
    // Makes `object` the engine's singleton of its type (ZuvoSnack, FirstFrame…), kept until
    // the harness goes; give it before loading what reads it.
    template <class T> T& give(std::unique_ptr<T> object) {
        T& given = *object;
        tokens::giveToEngine(*engine_, given);
        given_.push_back(std::move(object));
        return given;
    }

    QStringList takeWarnings();
    // The loaded item or a descendant (QObject child or child item) by object name.
    QQuickItem* find(const QString& objectName) const;
    QQmlEngine& engine();
    QQuickWindow& window();
    QQuickItem* item() const { return item_; }

private:
    QQuickItem* place(QQmlComponent& component, const QVariantMap& props, QSize size);
    void waitPastDoubleClick();
    void clickNow(QPointF scenePoint, Qt::MouseButton button);
    void resize(QSize size);

    // Outlive the engine.
    tokens::ZuvoTheme theme_{nullptr};
    std::vector<std::unique_ptr<QObject>> given_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    QPointer<QQuickItem> root_;
    QPointer<QQuickItem> item_;
    int height_ = 0;
    QElapsedTimer sinceClick_;
};

// `root` or a descendant by object name, through the visual tree (depth first), for looking
// inside one part of a screen; Repeater delegates are reached too.
QQuickItem* findItem(QQuickItem* root, const QString& objectName);

// The nearest ancestor of `item` whose clip cuts part of it away (a focus ring, a glow), or
// none when it shows whole.
QQuickItem* clippedBy(QQuickItem* item);

// The controls shown in `window` (buttons, check boxes, sliders, text fields…) that assistive
// technology finds without a name, each by its object name (else its type).
QStringList unnamedControls(QQuickWindow& window);

// A test of screens: fails on any warning or load error left at its end.
class ScreenTest : public ::testing::Test {
protected:
    explicit ScreenTest(std::initializer_list<void (*)()> qmlModules) : harness(qmlModules) {}
    void TearDown() override;

    // The loaded item's part named `name`, through the visual tree.
    QQuickItem* find(const QString& name) const { return findItem(harness.item(), name); }
    QQuickItem* find(const char* name) const { return find(QString::fromUtf8(name)); }
    // The text `item` shows; empty without an item.
    static QString text(QQuickItem* item) {
        return item ? item->property("text").toString() : QString();
    }
    QString text(const char* name) const { return text(find(name)); }

    ScreenHarness harness;
};

} // namespace zuvo::testing
