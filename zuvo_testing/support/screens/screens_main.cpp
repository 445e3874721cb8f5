// Main of the screen tests: a GUI application fixed as the harness promises (offscreen,
// software, dpr 1, right-to-left, Basic style, fa_IR, the bundled fonts); QML warnings are
// recorded for the tests to fail on.
#include "zuvo_testing/support/qml_warnings.h"
#include "zuvo_testing/support/screens/screen_warnings.h"
#include "zuvo_tokens/src/fonts.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStyleHints>
#include <gtest/gtest.h>

#include <cstdio>

namespace zuvo::testing {

void recordScreenWarning(const QString& warning) {
    std::fprintf(stderr, "screen warning: %s\n", qPrintable(warning));
    recordQmlWarning(warning);
}

QStringList takeScreenWarnings() {
    return takeQmlWarnings();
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
    zuvo::testing::recordQmlWarnings();
    QGuiApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // A steady text cursor: with a blinking one a focused field's picture depends on the
    // moment it is taken.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    QLocale::setDefault(QLocale(QLocale::Persian, QLocale::Iran));
    zuvo::tokens::installFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
