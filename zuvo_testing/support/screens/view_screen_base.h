#pragma once

// A screen test of one view loaded with fake state: finding its parts by object name,
// reading them and clicking them. A package's test names the modules it registers and the
// imports its views are loaded under.
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_ui/src/snack_queue.h"

#include <QByteArray>
#include <QQuickItem>
#include <QTest>
#include <initializer_list>

namespace zuvo::testing {

class ViewScreenBase : public ScreenTest {
protected:
    // `imports`: the import lines a view's type is written under.
    ViewScreenBase(std::initializer_list<void (*)()> qmlModules, QByteArray imports)
        : ScreenTest(qmlModules), imports_(std::move(imports)) {}

    // The type `type` with these initial properties, settled.
    QQuickItem* view(const char* type, const QVariantMap& props, QSize size = {1380, 868}) {
        QQuickItem* item =
            harness.loadQml("import QtQuick\n" + imports_ + type + " {}\n", props, size);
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

private:
    QByteArray imports_;
};

} // namespace zuvo::testing
