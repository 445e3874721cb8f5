// A four-minute 720p lesson in 6 s segments, made by ffmpeg and served by the local HTTPS
// service: the lesson download (request, segments one at a time, each streamed to a hidden
// file as it arrives and synced and renamed while the next one is fetched, row saves, the
// local playlist) against curl fetching the same addresses one after another over one
// connection into the same file system. Five alternating rounds; reports the median of
// ours/curl throughput against its goal.
#include "zuvo_api/src/api/lesson_download_api.h"
#include "zuvo_api/src/client/zuvo_api_client.h"
#include "zuvo_data/src/db/zuvo_database.h"
#include "zuvo_data/src/identity/device_identity.h"
#include "zuvo_data/src/offline/offline_download_service.h"
#include "zuvo_data/src/offline/offline_platform.h"
#include "zuvo_data/src/secure/secure_store.h"
#include "zuvo_testing/src/fake_service.h"
#include "zuvo_testing/src/in_memory_token_store.h"
#include "zuvo_testing/support/wait_for.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <unistd.h>
#include <vector>

namespace {

using namespace zuvo;

constexpr int rounds = 5;

class BenchPlatform final : public data::OfflinePlatform {
public:
    qint64 freeBytes() override { return -1; }
    void prepare(const QString&) override {}
};

bool makeLesson(const QString& folder) {
    QDir().mkpath(folder);
    QProcess ffmpeg;
    ffmpeg.setWorkingDirectory(folder);
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-loglevel",
                                            "error",
                                            "-f",
                                            "lavfi",
                                            "-i",
                                            "testsrc2=size=1280x720:rate=30",
                                            "-f",
                                            "lavfi",
                                            "-i",
                                            "sine=frequency=440:sample_rate=48000",
                                            "-t",
                                            "240",
                                            "-c:v",
                                            "libx264",
                                            "-preset",
                                            "ultrafast",
                                            "-b:v",
                                            "2500k",
                                            "-maxrate",
                                            "2500k",
                                            "-bufsize",
                                            "5000k",
                                            "-force_key_frames",
                                            "expr:gte(t,n_forced*6)",
                                            "-c:a",
                                            "aac",
                                            "-b:a",
                                            "128k",
                                            "-f",
                                            "hls",
                                            "-hls_time",
                                            "6",
                                            "-hls_playlist_type",
                                            "vod",
                                            "-hls_segment_filename",
                                            "seg_%03d.ts",
                                            "index.m3u8"});
    return ffmpeg.waitForFinished(600'000) && ffmpeg.exitCode() == 0;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Each address fetched whole into memory through `client`, one after another.
QCoro::Task<bool> fetchAll(api::HttpClient& client, QStringList urls) {
    for (const QString& url : urls) {
        auto options = api::RequestOptions::make("GET", url);
        try {
            auto sending = client.send(options);
            const auto answer = co_await std::move(sending);
            if (answer.body.isEmpty()) {
                co_return false;
            }
        } catch (...) {
            co_return false;
        }
    }
    co_return true;
}

// Each file written to a hidden part file, flushed to disk and renamed, one after another.
double writeAllMs(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QElapsedTimer timer;
    timer.start();
    for (const QString& n : QDir(from).entryList({"seg_*.ts"}, QDir::Files, QDir::Name)) {
        QFile in(QDir(from).filePath(n));
        in.open(QIODevice::ReadOnly);
        const QByteArray bytes = in.readAll();
        const QString part = QDir(to).filePath("." + n + ".part");
        QFile out(part);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(bytes);
        out.flush();
        ::fsync(out.handle());
        out.close();
        QFile::rename(part, QDir(to).filePath(n));
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir work;
    if (!work.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const QDir dir(work.path());
    const QString media = dir.filePath("media");
    if (!makeLesson(QDir(media).filePath("lesson"))) {
        std::fprintf(stderr, "ffmpeg could not make the lesson\n");
        return 1;
    }
    QStringList names =
        QDir(QDir(media).filePath("lesson")).entryList({"seg_*.ts"}, QDir::Files, QDir::Name);
    qint64 lessonBytes = 0;
    for (const QString& n : names) {
        lessonBytes += QFileInfo(QDir(media).filePath("lesson/" + n)).size();
    }

    testing::FakeService service;
    service.setMediaDir(media);
    QStringList urls;
    QString manifest = QStringLiteral("#EXTM3U\n#EXT-X-TARGETDURATION:6\n");
    for (const QString& n : names) {
        urls.append(service.mediaUrl("lesson/" + n).toString());
        manifest += "#EXTINF:6.0,\n" + urls.last() + "\n";
    }
    manifest += "#EXT-X-ENDLIST\n";
    const nlohmann::json body = {
        {"data",
         {{"manifest", manifest.toStdString()},
          {"watermark", {{"text", "0912***4567"}, {"opacity", 0.35}, {"period_seconds", 45}}},
          {"policy", {{"max_height", 720}}}}}};
    service.script("POST", "/api/v1/lessons/1/download",
                   testing::Answer::json(201, QByteArray::fromStdString(body.dump())));

    const QString pem = dir.filePath("service.pem");
    {
        QFile f(pem);
        if (!f.open(QIODevice::WriteOnly) || f.write(service.certificatePem().toUtf8()) < 0) {
            return 1;
        }
    }

    auto client = api::ZuvoApiClient::create(
        service.apiBaseUrl(), [] {}, {{service.certificatePem()}},
        [](QString) -> QCoro::Task<api::RefreshOutcome> {
            co_return api::RefreshOutcome::refused();
        },
        std::make_shared<testing::InMemoryTokenStore>(QStringLiteral("T1"), QStringLiteral("R1")));
    auto store = std::make_shared<data::SecureStore>(
        dir.filePath("secure.bin"), std::make_shared<data::FixedKeySource>(QByteArray(32, 'k')));
    auto db = std::make_shared<data::ZuvoDatabase>(dir.filePath("zuvo.sqlite"));
    data::OfflineDownloadService downloads(
        db, api::LessonDownloadApi(client), std::make_shared<data::DeviceIdentity>(store),
        dir.filePath("offline/account-1"), [] { return qint64(0); },
        std::make_shared<BenchPlatform>(),
        data::OfflineDownloadService::makeSegmentClient(service.certificatePem().toUtf8()));
    const domain::OfflineLessonRef lesson{1, QStringLiteral("درس"), "course",
                                          QStringLiteral("دوره")};

    const QString curlOut = dir.filePath("curl");
    const auto viaCurl = [&]() -> bool {
        QDir(curlOut).removeRecursively();
        QDir().mkpath(curlOut);
        QStringList args{"--silent", "--show-error", "--fail", "--cacert", pem};
        for (int n = 0; n < urls.size(); ++n) {
            args << "-o" << QDir(curlOut).filePath(QStringLiteral("seg-%1.ts").arg(n)) << urls[n];
        }
        QProcess curl;
        curl.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        curl.start(QStringLiteral("curl"), args);
        return curl.waitForFinished(600'000) && curl.exitCode() == 0;
    };
    const auto viaOurs = [&]() -> bool {
        auto run = downloads.download(lesson, [](const domain::OfflineDownload&) {});
        const auto result = zuvo::testing::waitFor(std::move(run));
        if (!result.isOk()) {
            std::fprintf(stderr, "download: %s\n", qPrintable(result.failure()->message()));
            return false;
        }
        return result.value().bytes == lessonBytes;
    };
    const auto clearOurs = [&] { zuvo::testing::waitFor(downloads.deleteCopy(1)); };

    // Warm-up: the connection, the database and the page cache.
    if (!viaCurl()) {
        std::fprintf(stderr, "curl could not fetch the lesson\n");
        return 1;
    }
    if (!viaOurs()) {
        std::fprintf(stderr, "the lesson download failed\n");
        return 1;
    }
    clearOurs();

    std::vector<double> curlMs, oursMs, ratios;
    QElapsedTimer timer;
    for (int round = 0; round < rounds; ++round) {
        double c = 0, o = 0;
        for (int side = 0; side < 2; ++side) {
            const bool curlFirst = round % 2 == 0;
            if ((side == 0) == curlFirst) {
                timer.restart();
                if (!viaCurl()) {
                    return 1;
                }
                c = double(timer.nsecsElapsed()) / 1e6;
            } else {
                timer.restart();
                if (!viaOurs()) {
                    std::fprintf(stderr, "download failed\n");
                    return 1;
                }
                o = double(timer.nsecsElapsed()) / 1e6;
                clearOurs();
            }
        }
        curlMs.push_back(c);
        oursMs.push_back(o);
        ratios.push_back(c / o); // throughput ours / curl
    }

    const double mb = double(lessonBytes) / 1e6;
    std::printf("lesson: %lld segments, %.1f MB\n", qlonglong(urls.size()), mb);
    for (int r = 0; r < rounds; ++r) {
        std::printf(
            "round %d: curl %.0f ms (%.1f MB/s), download %.0f ms (%.1f MB/s), ratio %.3f\n", r + 1,
            curlMs[r], mb / curlMs[r] * 1e3, oursMs[r], mb / oursMs[r] * 1e3, ratios[r]);
    }
    constexpr double goal = 0.90;
    const double ratio = median(ratios);
    std::printf("median throughput ratio download/curl: %.3f (goal >= %.2f: %s)\n", ratio, goal,
                ratio >= goal ? "met" : "NOT MET");

    // Where the time goes: the segment client's GETs alone, and the durable writes alone.
    auto segmentClient =
        data::OfflineDownloadService::makeSegmentClient(service.certificatePem().toUtf8());
    std::vector<double> getsMs, writesMs;
    for (int round = 0; round < rounds; ++round) {
        timer.restart();
        if (!zuvo::testing::waitFor(fetchAll(*segmentClient, urls))) {
            return 1;
        }
        getsMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        writesMs.push_back(writeAllMs(QDir(media).filePath("lesson"),
                                      dir.filePath(QStringLiteral("writes-%1").arg(round))));
    }
    std::printf("median parts: curl %.0f ms, download %.0f ms; its GETs alone %.0f ms, its "
                "flushed writes alone %.0f ms\n",
                median(curlMs), median(oursMs), median(getsMs), median(writesMs));
    return ratio >= goal ? 0 : 1;
}
