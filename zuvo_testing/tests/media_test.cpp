/*
 * Checks the media side of the fake service: the built lesson and pictures on disk, the token
 * needed for streams, the limits of the served folder, and certificate trust. Requests go through
 * fetch, which folds answers and transport errors into one status number. Served bodies are
 * compared with the same files read straight from the default media folder, so those files must
 * have been built before the tests run.
 */
#include "zuvo_api/src/client/http_client.h"
#include "zuvo_core/src/media_trust.h"
#include "zuvo_testing/src/fake_service.h"
#include "zuvo_testing/support/wait_for.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zuvo::testing {
namespace {

using api::RequestOptions;

// Status of a GET of `url` (0 when no answer came), the response kept in `response`.
int fetch(api::HttpClient& client, const QUrl& url, const QByteArray& authorization = {},
          api::HttpResponse* response = nullptr) {
    // The full URL goes in place of a path, since the clients here are made with default base
    // options.
    auto options = RequestOptions::make("GET", url.toString(QUrl::FullyEncoded));
    if (!authorization.isEmpty()) {
        options->setHeader("Authorization", authorization);
    }
    try {
        auto answer = zuvo::testing::waitFor(client.send(options));
        // Written only on success; after an error the caller's response still holds what it had
        // before.
        if (response) {
            *response = answer;
        }
        return answer.status;
    } catch (const api::TransportError& e) {
        // Refusals such as 401 and 404 arrive as exceptions carrying a status, while a failure
        // before any HTTP answer carries none and becomes 0.
        return e.status().value_or(0);
    }
}

// A file that cannot be opened reads as empty, so the content checks on the built files fail
// instead of crashing.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test gets its own service and client, so a changed media folder does not leak into the next
// test. SetUp adds the service's certificate to the client's TLS settings before the first
// request.
class MediaTest : public ::testing::Test {
protected:
    FakeService service;
    api::HttpClient client{api::BaseOptions{}};
    void SetUp() override {
        client.setSslConfiguration(core::mediaSslConfiguration(service.certificatePem().toUtf8()));
    }
};

TEST_F(MediaTest, BuildMakesTheLessonAndThePictures) {
    const QString media = FakeService::defaultMediaDir();
    const QByteArray master = fileBytes(media + "/stream/arduino-basics/master.m3u8");
    EXPECT_TRUE(master.contains("RESOLUTION=1280x720")) << master.constData();
    EXPECT_TRUE(master.contains("RESOLUTION=640x360"));
    const QByteArray offline = fileBytes(media + "/offline/arduino-basics/360p/index.m3u8");
    EXPECT_TRUE(offline.contains("#EXT-X-TARGETDURATION:2"));
    // The newlines on both sides require the segment name to fill its line, with no folder or host
    // in front, so the playlist works wherever its folder is copied.
    EXPECT_TRUE(offline.contains("\nseg_000.ts\n"));
    EXPECT_TRUE(QFile::exists(media + "/offline/arduino-basics/360p/seg_000.ts"));
    for (const char* picture : {"covers/course-01.jpg", "parts/part-01.jpg",
                                "avatars/avatar-01.jpg", "banners/banner-01.jpg"}) {
        // FF D8 FF are the opening bytes of a JPEG file.
        EXPECT_TRUE(fileBytes(media + "/" + picture).startsWith("\xFF\xD8\xFF")) << picture;
    }
}

TEST_F(MediaTest, StreamNeedsThePlaybackTokenOtherMediaDoesNot) {
    const QUrl master = service.mediaUrl("stream/arduino-basics/master.m3u8");
    // The three refusals cover no header, a wrong token under the right scheme, and the right
    // token under the wrong scheme.
    EXPECT_EQ(fetch(client, master), 401);
    EXPECT_EQ(fetch(client, master, "Playback pt-other"), 401);
    EXPECT_EQ(fetch(client, master, "Bearer pt-demo-1"), 401);
    // An empty segment in the path is no way around the check.
    EXPECT_EQ(fetch(client, service.mediaUrl("/stream/arduino-basics/master.m3u8")), 401);

    api::HttpResponse response;
    EXPECT_EQ(fetch(client, master, "Playback pt-demo-1", &response), 200);
    EXPECT_EQ(response.header("content-type"), "application/vnd.apple.mpegurl");
    EXPECT_EQ(response.body,
              fileBytes(FakeService::defaultMediaDir() + "/stream/arduino-basics/master.m3u8"));

    // An offline segment is fetched with no Authorization header, as only the stream folder asks
    // for the token.
    EXPECT_EQ(
        fetch(client, service.mediaUrl("offline/arduino-basics/360p/seg_001.ts"), {}, &response),
        200);
    EXPECT_EQ(response.header("content-type"), "video/mp2t");
    EXPECT_EQ(response.body, fileBytes(FakeService::defaultMediaDir() +
                                       "/offline/arduino-basics/360p/seg_001.ts"));
}

TEST_F(MediaTest, NothingOutsideTheMediaFolderIsServed) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("media/covers");
    QFile(dir.filePath("media/covers/a.jpg")).open(QIODevice::WriteOnly);
    QFile secret(dir.filePath("secret.txt"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("secret");
    secret.close();
    // The link lies inside the media folder but its target does not, so checking the requested
    // path alone would not catch it.
    ASSERT_TRUE(QFile::link(dir.filePath("secret.txt"), dir.filePath("media/covers/link.jpg")));
    service.setMediaDir(dir.filePath("media"));

    EXPECT_EQ(fetch(client, service.mediaUrl("covers/a.jpg")), 200);
    // Besides the parent steps and the link, a folder and a missing file must also give 404;
    // covers/a.jpg above proves that the folder itself is being served.
    for (const char* path : {"%2E%2E/secret.txt", "covers/%2E%2E/%2E%2E/secret.txt",
                             "covers/link.jpg", "covers", "covers/missing.jpg"}) {
        EXPECT_EQ(fetch(client, QUrl(service.origin().toString() + "/media/" + path)), 404) << path;
    }
}

TEST_F(MediaTest, CoverIsTrustedOnlyWithTheDemoCertificateAsExtraAuthority) {
    api::HttpResponse response;
    EXPECT_EQ(fetch(client, service.mediaUrl("covers/course-01.jpg"), {}, &response), 200);
    EXPECT_EQ(response.header("content-type"), "image/jpeg");
    EXPECT_EQ(response.body, fileBytes(FakeService::defaultMediaDir() + "/covers/course-01.jpg"));

    // One round adds no certificate and the other adds an unrelated one, so neither client has
    // grounds to trust the service.
    for (const QByteArray& extra : {QByteArray(), TestCertificate::other().pem.toUtf8()}) {
        api::HttpClient systemOnly{api::BaseOptions{}};
        systemOnly.setSslConfiguration(core::mediaSslConfiguration(extra));
        // 0 means that no HTTP status came back, which tells a failed connection apart from a
        // refusal by the service.
        EXPECT_EQ(fetch(systemOnly, service.mediaUrl("covers/course-01.jpg")), 0);
    }
}

} // namespace
} // namespace zuvo::testing
