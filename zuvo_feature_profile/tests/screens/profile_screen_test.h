#pragma once

// A screen test of one of the profile package's views loaded with fake state: finding its
// parts by object name, reading them and clicking them.
#include "zuvo_feature_profile/src/register.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_ui/src/snack_queue.h"

#include <QQuickItem>
#include <QTest>

namespace zuvo::testing {

class ProfileScreenTest : public ScreenTest {
protected:
    ProfileScreenTest() : ScreenTest({&zuvo::feature::profile::registerQmlModule}) {}

    // The package's type `type` with these initial properties, settled.
    QQuickItem* view(const char* type, const QVariantMap& props, QSize size = {1380, 868}) {
        QQuickItem* item = harness.loadQml(
            QByteArray("import QtQuick\nimport Zuvo.Feature.Profile\n") + type + " {}\n", props,
            size);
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
