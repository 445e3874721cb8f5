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
