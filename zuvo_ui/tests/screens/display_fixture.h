#pragma once

#include "zuvo_testing/src/fake_service.h"
#include "zuvo_testing/src/qt_print.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_ui/src/image_network.h"
#include "zuvo_ui/src/register.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace zuvo::testing {

// A screen test whose QML images come from the fake service over HTTPS, trusting its
// certificate; /media/ holds one small PNG, "cover.png".
class MediaScreenTest : public ScreenTest {
protected:
    MediaScreenTest()
        : ScreenTest({&zuvo::ui::registerQmlModule}), network(service.certificatePem().toUtf8()) {
        harness.engine().setNetworkAccessManagerFactory(&network);
        QImage cover(64, 36, QImage::Format_RGB32);
        cover.fill(QColor::fromRgb(0x2E7D6B));
        cover.save(media.filePath("cover.png"));
        service.setMediaDir(media.path());
    }
    ~MediaScreenTest() override { harness.engine().setNetworkAccessManagerFactory(nullptr); }

    // Waits until the image item (a ZuvoImage's "picture") leaves Loading.
    static int settledStatus(QQuickItem* picture) {
        (void)QTest::qWaitFor([&] { return picture->property("status").toInt() != 1; }, 10000);
        return picture->property("status").toInt();
    }

    QTemporaryDir media;
    zuvo::testing::FakeService service;
    zuvo::ui::ImageNetwork network;
};

inline QUrl screenPage(const char* name) {
    return QUrl::fromLocalFile(QStringLiteral(ZUVO_SCREENS_SOURCE "/") + QString::fromLatin1(name));
}

} // namespace zuvo::testing
