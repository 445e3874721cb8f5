// Window tests need the application object of the program (a QApplication) under the offscreen
// platform with the software scene graph; every QML warning is recorded so that a test can fail
// on it.
#include "qml_warnings.h"

#include "zuvo_desktop/src/app/root_view.h"

#include <QApplication>
#include <QFile>
#include <QMutex>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QMutex mutex;
QStringList recorded;
QtMessageHandler previous = nullptr;

bool fromQml(const QMessageLogContext& context, const QString& message) {
    const QLatin1String category(context.category ? context.category : "");
    const QLatin1String file(context.file ? context.file : "");
    return category == QLatin1String("qml") || category == QLatin1String("js") ||
           category.startsWith(QLatin1String("qt.qml")) || file.startsWith(QLatin1String("qrc:")) ||
           file.startsWith(QLatin1String("file:")) || message.contains(QLatin1String(".qml:")) ||
           message.contains(QLatin1String("qrc:/"));
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && fromQml(context, message)) {
        QMutexLocker lock(&mutex);
        recorded.append(message);
    }
    if (previous) {
        previous(type, context, message);
    }
}

} // namespace

namespace zuvo::desktop::test {

QStringList takeQmlWarnings() {
    QMutexLocker lock(&mutex);
    return std::exchange(recorded, {});
}

} // namespace zuvo::desktop::test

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
    previous = qInstallMessageHandler(handler);
    QApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    zuvo::desktop::installFontsAndDirection();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
