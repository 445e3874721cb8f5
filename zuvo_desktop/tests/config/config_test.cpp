/*
 * Tests the pin list, the build settings, the launch link and the search for libmpv. The pinning
 * tests encode text, pass it through pinningFrom() and hand the result to assertUsable(), which
 * must throw when no pin is left. The media-engine tests set environment variables that the whole
 * process shares, so they unset them again after use. Two of them pass only where libmpv.so.2 is
 * installed.
 */
#include "zuvo_desktop/src/app/zuvo_config.h"
#include "zuvo_desktop/src/platform/mpv_library.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zuvo::desktop;

namespace {

// Neither constant has white space at its ends, so a parsed pin equals it only if the text around
// it was trimmed.
const QString kCertA =
    QStringLiteral("-----BEGIN CERTIFICATE-----\nMIIBAAA=\n-----END CERTIFICATE-----");
const QString kCertB =
    QStringLiteral("-----BEGIN CERTIFICATE-----\nMIIBBBB=\n-----END CERTIFICATE-----");

QByteArray base64(const QString& text) {
    return text.toUtf8().toBase64();
}

} // namespace

TEST(Pinning, DecodesSplitsAndTrimsThePinList) {
    EXPECT_EQ(ZuvoConfig::pinningFrom(base64(kCertA)).pins, QStringList{kCertA});

    // Splitting at the bars gives four pieces: the first certificate with white space around it, a
    // blank one, the second certificate with a newline, and an empty one. Only the two
    // certificates may remain, in this order.
    const QString two = QStringLiteral("\n  ") + kCertA + QStringLiteral("\r\n| \t |") + kCertB +
                        QStringLiteral("\n|");
    EXPECT_EQ(ZuvoConfig::pinningFrom(base64(two)).pins, (QStringList{kCertA, kCertB}));
}

TEST(Pinning, TextThatIsNotBase64OrUtf8OrOnlySeparatorsGivesNoPinsAndStopsStartUp) {
    // The inputs fail at different stages. Seven characters leave the second base64 group of four
    // one short, the 0xFF bytes are valid base64 but never occur in UTF-8, and the last text
    // decodes well but holds only blank pieces.
    const QByteArray cases[] = {
        "",
        "not base64 at all!",
        base64(kCertA).left(7), // cut inside a group
        QByteArray("\xff\xfe\xfd").toBase64(),
        base64(QStringLiteral(" | \n | ")),
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text.toStdString());
        const auto pins = ZuvoConfig::pinningFrom(text);
        EXPECT_TRUE(pins.pins.isEmpty());
        try {
            ZuvoConfig::assertUsable(pins);
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the
            // test.
            ADD_FAILURE() << "no pins passed the check";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(),
                         "release build has no ZUVO_TLS_PINS; certificate pinning is off");
        }
    }
    EXPECT_NO_THROW(ZuvoConfig::assertUsable(ZuvoConfig::pinningFrom(base64(kCertA))));
}

TEST(BuildSettings, BroadcastAuthLiesAtTheServiceOriginAndTheVersionIsFixed) {
    // The path is replaced as a whole, /api included, while the host and the port stay.
    EXPECT_EQ(ZuvoConfig::broadcastAuthUrlOf(QUrl("https://api.example.test:8443/api")),
              QUrl("https://api.example.test:8443/broadcasting/auth"));
    EXPECT_EQ(ZuvoConfig::broadcastAuthUrl().path(), "/broadcasting/auth");
    EXPECT_EQ(ZuvoConfig::broadcastAuthUrl().host(), BuildSettings::apiBaseUrl().host());
    EXPECT_EQ(BuildSettings::appVersion(), "1.0.0+1");
    EXPECT_EQ(BuildSettings::oauthClientId().size(), 36);
}

TEST(LaunchUri, FirstZuvoLinkAmongTheArgumentsElseEmpty) {
    // The option and the file path before the link are skipped, and the link keeps its query.
    EXPECT_EQ(
        launchUriFrom({"--minimised", "/home/user/notes.txt", "zuvo://courses/x?utm_source=a"}),
        QUrl("zuvo://courses/x?utm_source=a"));
    EXPECT_EQ(launchUriFrom({"zuvo://courses/first", "zuvo://courses/second"}),
              QUrl("zuvo://courses/first"));
    // A link of another scheme, a malformed one and a Windows path are passed over without an
    // error.
    EXPECT_EQ(launchUriFrom({"https://zuvo.example/courses/x", "http://[bad", "C:\\x.txt"}),
              QUrl());
    EXPECT_TRUE(launchUriFrom({}).isEmpty());
}

TEST(MediaEngine, LoadFailureNamesEveryFileTried) {
    try {
        // Two different reasons: the first file does not exist, while the second is the C maths
        // library, which loads but is not libmpv.
        MpvLibrary::open({"/nonexistent/libmpv.so.2", "libm.so.6"});
        FAIL() << "opened something that is not libmpv";
    } catch (const MediaEngineError& e) {
        const QString text = QString::fromUtf8(e.what());
        EXPECT_TRUE(text.contains("/nonexistent/libmpv.so.2")) << e.what();
        EXPECT_TRUE(text.contains("libm.so.6 (not libmpv")) << e.what();
    }
    // The variable replaces the whole candidate list instead of being put in front of it.
    qputenv("LIBMPV_LIBRARY_PATH", "/opt/mpv/libmpv.so");
    EXPECT_EQ(MpvLibrary::candidates(), QStringList{"/opt/mpv/libmpv.so"});
    qunsetenv("LIBMPV_LIBRARY_PATH");
    EXPECT_EQ(MpvLibrary::candidates().first(), "libmpv.so.2");
}

TEST(MediaEngine, FoundWhereTheLoaderLooksWithoutLoadingIt) {
    QTemporaryDir folder;
    const QString own = folder.filePath(QStringLiteral("libmpv.so.2"));
    // An empty file is enough, which shows that locate() only looks for the file and does not load
    // it.
    QFile file(own);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // A path as it is; a bare name first in LD_LIBRARY_PATH's folders.
    EXPECT_EQ(MpvLibrary::locate({own}), own);
    // The missing folder comes first, so the search has to go on to the next one.
    qputenv("LD_LIBRARY_PATH", ("/nonexistent:" + folder.path()).toLocal8Bit());
    EXPECT_EQ(MpvLibrary::locate({"libmpv.so.2"}), own);
    qunsetenv("LD_LIBRARY_PATH");

    // The installed library, through the loader's cache when it is in no default folder.
    const QString installed = MpvLibrary::locate({"libzuvo-none.so.1", "libmpv.so.2"});
    EXPECT_TRUE(installed.endsWith("/libmpv.so.2")) << installed.toStdString();
    EXPECT_TRUE(QFileInfo(installed).isFile());

    try {
        // The folder holds libmpv.so.2, so a neighbouring version number must not count as a
        // match. The message has to give a reason for both names.
        MpvLibrary::locate({folder.filePath("libmpv.so.1"), "libzuvo-none.so.1"});
        FAIL() << "found a library that is not there";
    } catch (const MediaEngineError& e) {
        const QString text = QString::fromUtf8(e.what());
        EXPECT_TRUE(text.contains(folder.filePath("libmpv.so.1") + " (not found)")) << e.what();
        EXPECT_TRUE(text.contains("libzuvo-none.so.1 (not found)")) << e.what();
    }
}

TEST(MediaEngine, LoadsTheInstalledLibmpvOnce) {
    // Cleared so that load() works from the default candidates whatever the environment held.
    qunsetenv("LIBMPV_LIBRARY_PATH");
    MpvLibrary::load();
    ASSERT_TRUE(MpvLibrary::isLoaded());
    EXPECT_NE(MpvLibrary::symbol("mpv_create"), nullptr);
    // Loading again when the library is already there must be harmless.
    EXPECT_NO_THROW(MpvLibrary::load());
}
