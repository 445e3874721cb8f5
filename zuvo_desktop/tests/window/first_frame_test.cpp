#include "zuvo_desktop/src/app/root_view.h"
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
    FirstFrame& frame = FirstFrame::instance();
    EXPECT_TRUE(frame.shown());

    auto window = std::make_unique<QQuickWindow>();
    window->resize(200, 100);
    frame.waitFor(window.get());
    EXPECT_FALSE(frame.shown());
    // Still held while that frame is being swapped; free once it is done.
    std::optional<bool> shownWhileSwapping;
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, window.get(), [&] {
        if (!shownWhileSwapping) {
            shownWhileSwapping = frame.shown();
        }
    });
    window->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame.shown(); }, 5000));
    EXPECT_EQ(shownWhileSwapping, false);

    // A window that goes before any frame lets the pages go on too.
    auto hidden = std::make_unique<QQuickWindow>();
    frame.waitFor(hidden.get());
    EXPECT_FALSE(frame.shown());
    hidden.reset();
    EXPECT_TRUE(frame.shown());
}

TEST(FirstFrame, PagesReadTheSameFlag) {
    zuvo::desktop::registerQmlModule();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Zuvo.Ui\n"
                      "QtObject { property bool shown: FirstFrame.shown }",
                      QUrl());
    auto window = std::make_unique<QQuickWindow>();
    FirstFrame::instance().waitFor(window.get());
    std::unique_ptr<QObject> page(component.create());
    ASSERT_NE(page, nullptr) << component.errorString().toStdString();
    EXPECT_FALSE(page->property("shown").toBool());
    window.reset();
    EXPECT_TRUE(page->property("shown").toBool());
}
