#pragma once

// A screen test of one desktop view loaded with fake state: finding its parts by object name,
// reading them and clicking them.
#undef QT_WIDGETS_LIB
#include "zuvo_desktop/src/app/root_view.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_ui/src/snack_queue.h"

#include <QQuickItem>
#include <QTest>

namespace zuvo::testing {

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
    // `name` inside the part named `parent`.
    QQuickItem* in(const QString& parent, const char* name) {
        QQuickItem* p = find(parent);
        return p ? findItem(p, u8(name)) : nullptr;
    }
    static QString label(QQuickItem* item) {
        return item ? item->property("label").toString() : QString();
    }
    static bool shows(QQuickItem* item) { return item && item->isVisible(); }
    void click(QQuickItem* item) {
        ASSERT_NE(item, nullptr);
        harness.click(item);
    }

    // What the views announce.
    ui::SnackQueue& snack = harness.give(ui::SnackQueue::timed());
};

} // namespace zuvo::testing
