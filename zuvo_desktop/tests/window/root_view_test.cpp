#include "zuvo_desktop/src/app/root_view.h"
#include "zuvo_desktop/src/platform/attachment_picking.h"

#include "zuvo_testing/support/wait_for.h"

#include <QAbstractProxyModel>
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

// The system dialog of the ticket forms: opens in the home folder with Persian labels and
// column names, then where the last file was picked; what is chosen in it (one file, or two
// typed together) reaches the caller.
TEST(AttachmentDialog, WhatIsChosenIsAttachedAndTheNextOpensWhereItWas) {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    rememberAttachmentFolder(QString());
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("wiring")));
    for (const char* name : {"a.txt", "b.pdf", "wiring/pins.txt"}) {
        QFile f(home.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(name);
    }
    const QString homeFolder = QDir(QDir::homePath()).absolutePath();
    const QString wiring = QDir(home.filePath(QStringLiteral("wiring"))).absolutePath();
    const auto choose = [](const QString& typed, const QString& opensIn) {
        auto task = pickAttachments();
        QFileDialog* dialog = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) {
                    dialog = d;
                }
            }
            return dialog != nullptr;
        }));
        if (!dialog) {
            return QList<zuvo::domain::TicketDraftFile>();
        }
        EXPECT_EQ(dialog->directory().absolutePath(), opensIn);
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("پیوست فایل"));
        EXPECT_EQ(dialog->labelText(QFileDialog::Accept), QString::fromUtf8("پیوست"));
        EXPECT_EQ(dialog->labelText(QFileDialog::Reject), QString::fromUtf8("انصراف"));
        EXPECT_EQ(dialog->layoutDirection(), Qt::RightToLeft);
        QStringList columns;
        for (int i = 0; i < 4; ++i) {
            columns << dialog->proxyModel()->headerData(i, Qt::Horizontal).toString();
        }
        EXPECT_EQ(columns, QString::fromUtf8("نام|اندازه|نوع|تاریخ تغییر").split('|'));
        // Answered from the running event loop, as a click is.
        QTimer::singleShot(0, dialog, [dialog, typed] {
            if (typed.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(typed);
                static_cast<QDialog*>(dialog)->accept();
            }
        });
        return zuvo::testing::waitFor(std::move(task));
    };
    QStringList names;
    for (const auto& f : choose(home.filePath(QStringLiteral("a.txt")), homeFolder)) {
        names << f.name + QLatin1Char('=') + QString::fromUtf8(f.bytes);
    }
    EXPECT_EQ(names, QStringList({"a.txt=a.txt"}));
    names.clear();
    for (const auto& f : choose(QStringLiteral("\"a.txt\" \"b.pdf\""), homeFolder)) {
        names << f.name;
    }
    EXPECT_EQ(names, QStringList({"a.txt", "b.pdf"}));
    ASSERT_EQ(choose(home.filePath(QStringLiteral("wiring/pins.txt")), homeFolder).size(), 1);
    // Cancelled there, it still opens where the last file was picked.
    EXPECT_TRUE(choose(QString(), wiring).isEmpty());
    // A folder that has gone: the home folder again.
    ASSERT_TRUE(QDir(wiring).removeRecursively());
    EXPECT_TRUE(choose(QString(), homeFolder).isEmpty());
    rememberAttachmentFolder(QString());
    qputenv("HOME", oldHome);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Menus, sheets and dialogs are drawn in the window's overlay, outside every page: the root
// window mirrors them too.
TEST(RootView, PopupsAreRightToLeft) {
    AppObjects objects;
    QQmlApplicationEngine engine;
    QQuickWindow* window = loadRootView(engine, objects);
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
import QtQuick.Controls.Basic
Menu {
    MenuItem { text: "a" }
    Row { objectName: "row"; Item { width: 10; height: 10 } }
}
)",
                      QUrl(QStringLiteral("qrc:/zuvo/tests/Menu.qml")));
    std::unique_ptr<QObject> menu(component.create());
    ASSERT_NE(menu, nullptr) << component.errorString().toStdString();
    menu->setProperty("parent", QVariant::fromValue(window->contentItem()));
    QMetaObject::invokeMethod(menu.get(), "open");
    EXPECT_TRUE(menu->property("mirrored").toBool());
    auto* row = menu->findChild<QQuickItem*>(QStringLiteral("row"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->property("effectiveLayoutDirection").toInt(), Qt::RightToLeft);
}
