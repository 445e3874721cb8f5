// Window tests need the application object of the program (a QApplication) under the offscreen
// platform with the software scene graph; every QML warning is recorded so that a test can fail
// on it.
#include "qml_warnings.h"

#include "zuvo_desktop/src/app/root_view.h"

#include <QApplication>
#include <QMutex>
#include <QQuickWindow>
#include <QSGRendererInterface>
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    previous = qInstallMessageHandler(handler);
    QApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    zuvo::desktop::installFontsAndDirection();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
