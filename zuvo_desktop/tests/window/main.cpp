// Window tests need the application object of the program (a QApplication) under the offscreen
// platform with the software scene graph; every QML warning is recorded so that a test can fail
// on it.
#include "zuvo_desktop/src/app/root_view.h"
#include "zuvo_testing/support/qml_warnings.h"

#include <QApplication>
#include <QFile>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The offscreen platform with one full-HD screen (its own default is 800 x 600, smaller than
    // the window's minimum size).
    QTemporaryDir screens;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        QFile config(screens.filePath(QStringLiteral("screens.json")));
        if (config.open(QIODevice::WriteOnly)) {
            config.write(
                R"({"windowFrameMargins": false, "screens": [{"name": "main", "x": 0, "y": 0, "width": 1920,
                "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            config.close();
            qputenv("QT_QPA_PLATFORM",
                    "offscreen:configfile=" + QFile::encodeName(config.fileName()));
        }
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    zuvo::testing::recordQmlWarnings();
    QApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    zuvo::desktop::installFontsAndDirection();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
