#pragma once

// A screen test of one desktop view loaded with fake state: finding its parts by object name,
// reading them and clicking them.
#undef QT_WIDGETS_LIB
#include "zuvo_desktop/src/app/root_view.h"
#include "zuvo_testing/support/screens/screen_harness.h"

#include <QQuickItem>
#include <QTest>

namespace zuvo::testing {

inline QString u8(const char* s) {
    return QString::fromUtf8(s);
}

class ViewScreenTest : public ScreenTest {
protected:
    ViewScreenTest() : ScreenTest({&zuvo::desktop::registerQmlModule}) {}

    // The type `type` of any of the program's modules with these initial properties, settled.
    QQuickItem* view(const char* type, const QVariantMap& props, QSize size = {1380, 868}) {
        QByteArray source("import QtQuick\n");
        for (const QString& uri : zuvo::desktop::registeredQmlModules()) {
            source += "import " + uri.toLatin1() + "\n";
        }
        QQuickItem* item = harness.loadQml(source + type + " {}\n", props, size);
        harness.settle();
        return item;
    }
    QQuickItem* find(const QString& name) { return findItem(harness.item(), name); }
    QQuickItem* find(const char* name) { return find(u8(name)); }
    // `name` inside the part named `parent`.
    QQuickItem* in(const QString& parent, const char* name) {
        QQuickItem* p = find(parent);
        return p ? findItem(p, u8(name)) : nullptr;
    }
    static QString text(QQuickItem* item) {
        return item ? item->property("text").toString() : QString();
    }
    QString text(const char* name) { return text(find(name)); }
    static QString label(QQuickItem* item) {
        return item ? item->property("label").toString() : QString();
    }
    static bool shows(QQuickItem* item) { return item && item->isVisible(); }
    void click(QQuickItem* item) {
        ASSERT_NE(item, nullptr);
        harness.click(item);
    }
};

} // namespace zuvo::testing
