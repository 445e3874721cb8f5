#include "zuvo_desktop/src/app/root_view.h"
#include "zuvo_desktop/src/platform/attachment_picking.h"

#include "zuvo_testing/support/wait_for.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace zuvo::desktop;

// A release build links the modules statically: one the program does not register itself is
// missing there although every test (linked to shared libraries) finds it.
TEST(RootView, RegistersEveryModuleItsQmlImports) {
    registerQmlModule();
    const QStringList registered = registeredQmlModules();
    const QRegularExpression import(QStringLiteral("^import\\s+(Zuvo(?:\\.\\w+)+)"),
                                    QRegularExpression::MultilineOption);
    int files = 0;
    QDirIterator it(QStringLiteral(":/qt/qml/Zuvo"), {QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        ++files;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = import.globalMatch(text); m.hasNext();) {
            const QString uri = m.next().captured(1);
            EXPECT_TRUE(registered.contains(uri))
                << file.fileName().toStdString() << " imports " << uri.toStdString();
        }
    }
    EXPECT_GT(files, 100);
}

// Under the program's QApplication (not the screens' QGuiApplication) the window's keys work,
// from the page and from a text field, which keeps its text.
TEST(RootView, WindowKeysWorkUnderTheProgramsApplication) {
    registerQmlModule();
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.loadData(R"(
import QtQuick
import QtQuick.Controls.Basic
import Zuvo.Desktop
Window {
    width: 400
    height: 300
    visible: true
    property int searches: 0
    DesktopShortcuts {
        objectName: "keys"
        onSearchRequested: parent.Window.window.searches += 1
    }
    TextField { objectName: "field"; text: "abc" }
}
)");
    ASSERT_EQ(engine.rootObjects().size(), 1);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    ASSERT_NE(window, nullptr);
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(window->property("searches").toInt(), 1);

    auto* field = window->findChild<QQuickItem*>(QStringLiteral("field"));
    ASSERT_NE(field, nullptr);
    field->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Home);
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(window->property("searches").toInt(), 2);
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("abc"));
    QTest::keyClick(window, Qt::Key_X);
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("xabc"));

    // Off while something else owns the window.
    auto* keys = window->findChild<QQuickItem*>(QStringLiteral("keys"));
    keys->setProperty("active", false);
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(window->property("searches").toInt(), 2);
}
