// Main of the screen tests: a GUI application fixed as the harness promises (offscreen,
// software, dpr 1, right-to-left, Basic style, fa_IR, the bundled fonts); QML warnings are
// recorded for the tests to fail on.
#include "zuvo_testing/support/screens/screen_warnings.h"
#include "zuvo_tokens/src/fonts.h"

#include <QGuiApplication>
#include <QLocale>
#include <QMutex>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

QMutex mutex;
QStringList recorded;
QtMessageHandler previous = nullptr;

bool fromQml(const QMessageLogContext& context, const QString& message) {
    const QLatin1String category(context.category ? context.category : "");
    const QLatin1String file(context.file ? context.file : "");
    return category == QLatin1String("qml") || category == QLatin1String("js") ||
           category.startsWith(QLatin1String("qt.qml")) || file.startsWith(QLatin1String("qrc:")) ||
           file.startsWith(QLatin1String("file:")) || file.startsWith(QLatin1String("harness:")) ||
           message.contains(QLatin1String(".qml:")) || message.contains(QLatin1String("qrc:/"));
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

namespace zuvo::testing {

void recordScreenWarning(const QString& warning) {
    std::fprintf(stderr, "screen warning: %s\n", qPrintable(warning));
    QMutexLocker lock(&mutex);
    recorded.append(warning);
}

QStringList takeScreenWarnings() {
    QMutexLocker lock(&mutex);
    return std::exchange(recorded, {});
}

} // namespace zuvo::testing

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    previous = qInstallMessageHandler(handler);
    QGuiApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QLocale::setDefault(QLocale(QLocale::Persian, QLocale::Iran));
    zuvo::tokens::installFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
