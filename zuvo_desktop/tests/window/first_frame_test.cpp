/*
 * Checks the flag that tells QML pages whether a window's first frame is on screen. It starts
 * free, is held by waitFor(), and is freed once that window has swapped a frame or been destroyed.
 * One test watches the C++ object; the other reads it through QML in two engines, of which just
 * one was given the held flag.
 */
#include "zuvo_desktop/src/app/root_view.h"
#include "zuvo_tokens/src/engine_objects.h"
#include "zuvo_ui/src/first_frame.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

using zuvo::ui::FirstFrame;

TEST(FirstFrame, HoldsUntilTheWindowSwapsItsFirstFrameOrIsGone) {
    FirstFrame frame(nullptr);
    EXPECT_TRUE(frame.shown());

    auto window = std::make_unique<QQuickWindow>();
    window->resize(200, 100);
    frame.waitFor(window.get());
    EXPECT_FALSE(frame.shown());
    // Still held while that frame is being swapped; free once it is done.
    std::optional<bool> shownWhileSwapping;
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, window.get(), [&] {
        // Keeps the value from the first swap alone, since a later one may read true.
        if (!shownWhileSwapping) {
            shownWhileSwapping = frame.shown();
        }
    });
    window->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame.shown(); }, 5000));
    // The optional stays empty if no swap was seen, and empty does not equal false, so a missed
    // signal fails here too.
    EXPECT_EQ(shownWhileSwapping, false);

    // A window that goes before any frame lets the pages go on too.
    auto hidden = std::make_unique<QQuickWindow>();
    frame.waitFor(hidden.get());
    EXPECT_FALSE(frame.shown());
    hidden.reset();
    EXPECT_TRUE(frame.shown());
}

TEST(FirstFrame, PagesReadTheFlagTheirEngineWasGiven) {
    zuvo::desktop::registerQmlModule();
    const QByteArray qml = "import QtQml\nimport Zuvo.Ui\n"
                           "QtObject { property bool shown: FirstFrame.shown }";
    const auto page = [&](QQmlEngine& engine) {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        std::unique_ptr<QObject> made(component.create());
        // EXPECT rather than ASSERT, because the lambda returns a value; the caller checks for
        // null.
        EXPECT_NE(made, nullptr) << component.errorString().toStdString();
        return made;
    };
    FirstFrame frame(nullptr);
    QQmlEngine engine;
    zuvo::tokens::giveToEngine(engine, frame);
    // An engine given no flag has one of its own, with no window to wait for.
    QQmlEngine other;
    auto window = std::make_unique<QQuickWindow>();
    frame.waitFor(window.get());
    const auto waiting = page(engine);
    const auto free = page(other);
    ASSERT_NE(waiting, nullptr);
    ASSERT_NE(free, nullptr);
    EXPECT_FALSE(waiting->property("shown").toBool());
    EXPECT_TRUE(free->property("shown").toBool());
    // The page is not made again: its binding has to follow the change.
    window.reset();
    EXPECT_TRUE(waiting->property("shown").toBool());
}
