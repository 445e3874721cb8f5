// A four-minute 720p lesson in 6 s segments, made by ffmpeg and served by the local HTTPS
// service: the lesson download (the grant request, four segments on the wire at once, each
// streamed to a hidden file as it arrives and synced and renamed while the others download, row
// saves, the local playlist) against curl fetching the same addresses one after another over
// one connection into the same file system, each segment to a hidden part file that is synced
// and renamed as soon as curl has it, while curl fetches the next (as the download keeps them);
// and against plain curl writing the files as they come. Five rounds, the three taking turns;
// reports the median of ours/curl throughput against its goal (>= 0.9 of each).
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
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <nlohmann/json.hpp>
#include <unistd.h>
#include <vector>

namespace {

using namespace zuvo;

// Builds a lesson with ffmpeg, serves it locally and times three ways of bringing it to disk. main
// first prepares the media, the scripted grant and the download service, then runs each way once
// untimed. In the timed rounds every way must succeed or the program ends with 1, so no partial
// transfer enters the figures. Per-round time ratios feed the medians that are printed, and the
// one against syncing curl decides the exit code. Afterwards the network part and the disk part
// are timed separately to show where the download spends its time.
constexpr int rounds = 5;

// Answers with a constant and does nothing on prepare, so the platform side adds no disk query or
// setup work to the timed download.
class BenchPlatform final : public data::OfflinePlatform {
public:
    qint64 freeBytes() override { return -1; }
    void prepare(const QString&) override {}
};

// Runs ffmpeg inside the folder, so the relative segment and playlist names land there. Key frames
// are forced every 6 s because the HLS muxer can cut only at a key frame; 240 s then gives about
// 40 segments. The three-digit numbering makes a sort by name the playing order. Gives false when
// ffmpeg cannot start, runs longer than ten minutes or exits with an error.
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

// Takes a copy, so sorting leaves the caller's values in round order for the per-round printout.
// Five values give index 2, the true middle; an even count would give the upper of the two middle
// ones. The list must not be empty.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Needs at least one value, as does highest: on an empty list the end iterator would be
// dereferenced.
double lowest(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

double highest(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

// Each address fetched whole into memory through `client`, four at a time as the download
// fetches them.
QCoro::Task<bool> fetchAll(api::HttpClient& client, QStringList urls) {
    // Turns a thrown error or an empty body into false, so that one bad address does not abandon
    // the requests still in flight. The url is taken by value because the coroutine outlives the
    // loop step that started it.
    const auto one = [&client](QString url) -> QCoro::Task<bool> {
        auto options = api::RequestOptions::make("GET", url);
        try {
            auto sending = client.send(options);
            const auto answer = co_await std::move(sending);
            co_return !answer.body.isEmpty();
        } catch (...) {
            co_return false;
        }
    };
    // Tasks in starting order. A QCoro task begins running when it is called, so pushing one puts
    // its request on the way without awaiting it.
    std::deque<QCoro::Task<bool>> flying;
    bool ok = true;
    for (const QString& url : urls) {
        // Waits for the oldest, not for whichever ends first: if the second of four is done before
        // the first, its place is filled only after the first has been collected.
        if (flying.size() == 4) {
            // The await stands left of && on purpose. With ok first, an earlier failure would
            // short-circuit and the task would be dropped without being awaited.
            ok = co_await std::move(flying.front()) && ok;
            flying.pop_front();
        }
        flying.push_back(one(url));
    }
    // Collects the last tasks, up to four, before returning; they use the local lambda and the
    // client reference, which must still exist while they run.
    while (!flying.empty()) {
        ok = co_await std::move(flying.front()) && ok;
        flying.pop_front();
    }
    co_return ok;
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
        // Moves QFile's own buffer to the system first; fsync sees only what has already been
        // handed over.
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
    // Declared ahead of the database, the service and the download objects, so it is destroyed
    // after them and the folder is removed only once they are gone.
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
    // The size on disk of all segments: viaOurs compares its result with this, and the MB/s
    // figures are worked out from it.
    qint64 lessonBytes = 0;
    for (const QString& n : names) {
        lessonBytes += QFileInfo(QDir(media).filePath("lesson/" + n)).size();
    }

    testing::FakeService service;
    service.setMediaDir(media);
    QStringList urls;
    // A playlist with absolute addresses in the same order as urls, so the download and curl fetch
    // the same segments.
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
    // The 1 in this path is the id in the lesson reference below and the one passed to deleteCopy;
    // the three have to agree.
    service.script("POST", "/api/v1/lessons/1/download",
                   testing::Answer::json(201, QByteArray::fromStdString(body.dump())));

    // curl takes its trusted certificate from a file. The inner block closes that file, and so
    // flushes it, before curl is ever started.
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
    // curl over one connection; `durable`: as the download keeps them, each segment written
    // to a hidden part file, which is synced and renamed here as soon as curl has it, while
    // curl fetches the next.
    const auto viaCurl = [&](bool durable) -> bool {
        // Starts from an empty folder, because QFile::rename refuses to replace an existing file
        // and the names are the same in each run.
        QDir(curlOut).removeRecursively();
        QDir().mkpath(curlOut);
        QStringList args{"--silent", "--show-error", "--fail", "--cacert", pem};
        // Makes curl print the output file's name on stderr after each transfer. The handler below
        // takes that line as the signal that the part is complete.
        if (durable) {
            args << "--write-out"
                 << "%{stderr}%{filename_effective}\n";
        }
        for (int n = 0; n < urls.size(); ++n) {
            const QString name = QStringLiteral("seg-%1.ts").arg(n);
            args << "-o" << QDir(curlOut).filePath(durable ? "." + name + ".part" : name)
                 << urls[n];
        }
        QProcess curl;
        int kept = 0;
        bool keptAll = true;
        // Holds text left over between reads, as a chunk from the pipe may end in the middle of a
        // name; only whole lines are taken out.
        QByteArray pending;
        QObject::connect(&curl, &QProcess::readyReadStandardError, [&] {
            pending += curl.readAllStandardError();
            for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
                const QString part = QString::fromLocal8Bit(pending.left(end));
                pending.remove(0, end + 1);
                // The part names are the only lines expected here, so anything else is taken as a
                // message from curl and printed. It also clears keptAll, which counts against
                // durable runs only.
                if (!part.endsWith(QLatin1String(".part"))) {
                    std::fprintf(stderr, "curl: %s\n", qPrintable(part));
                    keptAll = false;
                    continue;
                }
                QFile file(part);
                keptAll = keptAll && file.open(QIODevice::ReadOnly) && ::fsync(file.handle()) == 0;
                file.close();
                QFileInfo info(part);
                // Drops the leading dot and the five characters of ".part", six in all:
                // ".seg-3.ts.part" has 14 characters, so mid(1, 8) gives "seg-3.ts". Renaming
                // comes after the sync, so a final name stands only for data already on disk.
                keptAll = keptAll && QFile::rename(part, info.dir().filePath(info.fileName().mid(
                                                             1, info.fileName().size() - 6)));
                // Counts names reported, even after a failure. Together with keptAll it catches
                // both a failed sync or rename and a segment that was never reported.
                ++kept;
            }
        });
        // The event loop delivers curl's stderr to the handler while curl is still running, which
        // lets syncing overlap with the next transfer. The quit connection is made before the
        // start so the end cannot be missed.
        QEventLoop loop;
        QObject::connect(&curl, &QProcess::finished, &loop, &QEventLoop::quit);
        curl.start(QStringLiteral("curl"), args);
        if (!curl.waitForStarted()) {
            return false;
        }
        loop.exec();
        curl.waitForFinished();
        const bool ok = curl.exitStatus() == QProcess::NormalExit && curl.exitCode() == 0;
        return ok && (!durable || (keptAll && kept == urls.size()));
    };
    const auto viaOurs = [&]() -> bool {
        auto run = downloads.download(lesson, [](const domain::OfflineDownload&) {});
        const auto result = zuvo::testing::waitFor(std::move(run));
        if (!result.isOk()) {
            std::fprintf(stderr, "download: %s\n", qPrintable(result.failure()->message()));
            return false;
        }
        // A success result is not enough: the byte count must equal the source segments' total, so
        // a short copy never counts as a fast one.
        return result.value().bytes == lessonBytes;
    };
    // Removes the copy of lesson 1, so that the next run does not begin with the lesson already
    // stored.
    const auto clearOurs = [&] { zuvo::testing::waitFor(downloads.deleteCopy(1)); };

    // Warm-up: the connection, the database and the page cache.
    if (!viaCurl(true) || !viaCurl(false)) {
        std::fprintf(stderr, "curl could not fetch the lesson\n");
        return 1;
    }
    if (!viaOurs()) {
        std::fprintf(stderr, "the lesson download failed\n");
        return 1;
    }
    clearOurs();

    // Each round the three in a turning order.
    std::vector<double> curlMs, plainMs, oursMs, ratios, plainRatios;
    QElapsedTimer timer;
    for (int round = 0; round < rounds; ++round) {
        double c = 0, p = 0, o = 0;
        for (int turn = 0; turn < 3; ++turn) {
            // Round 0 runs 0, 1, 2, round 1 runs 1, 2, 0 and round 2 runs 2, 0, 1; then the
            // pattern repeats.
            const int side = (round + turn) % 3;
            timer.restart();
            if (side == 0) {
                if (!viaCurl(true)) {
                    return 1;
                }
                c = double(timer.nsecsElapsed()) / 1e6;
            } else if (side == 1) {
                if (!viaCurl(false)) {
                    return 1;
                }
                p = double(timer.nsecsElapsed()) / 1e6;
            } else {
                if (!viaOurs()) {
                    std::fprintf(stderr, "download failed\n");
                    return 1;
                }
                o = double(timer.nsecsElapsed()) / 1e6;
                // Comes after o has been read, so the deletion is not charged to the download.
                clearOurs();
            }
        }
        curlMs.push_back(c);
        plainMs.push_back(p);
        oursMs.push_back(o);
        // All sides move the same bytes, so the size cancels out and the throughput ratio is the
        // inverse ratio of times: curl at 900 ms against 1000 ms for the download gives 0.9.
        ratios.push_back(c / o); // throughput ours / curl
        plainRatios.push_back(p / o);
    }

    const double mb = double(lessonBytes) / 1e6;
    std::printf("lesson: %lld segments, %.1f MB\n", qlonglong(urls.size()), mb);
    for (int r = 0; r < rounds; ++r) {
        std::printf("round %d: curl syncing %.0f ms (%.1f MB/s), plain curl %.0f ms, download "
                    "%.0f ms (%.1f MB/s), ratio %.3f\n",
                    r + 1, curlMs[r], mb / curlMs[r] * 1e3, plainMs[r], oursMs[r],
                    mb / oursMs[r] * 1e3, ratios[r]);
    }
    constexpr double goal = 0.90;
    // The median of the ratios within rounds, not the ratio of two medians, so each download is
    // compared with the curl run of its own round.
    const double ratio = median(ratios);
    const double plainRatio = median(plainRatios);
    std::printf("median throughput ratio download/curl syncing each segment: %.3f (%.3f–%.3f; "
                "goal >= %.2f: %s)\n",
                ratio, lowest(ratios), highest(ratios), goal, ratio >= goal ? "met" : "NOT MET");
    std::printf("median throughput ratio download/plain curl: %.3f (%.3f–%.3f; goal >= %.2f "
                "where the disk allows: %s)\n",
                plainRatio, lowest(plainRatios), highest(plainRatios), goal,
                plainRatio >= goal ? "met" : "NOT MET");

    // Where the time goes: the segment client's GETs alone, and the durable writes alone.
    auto segmentClient =
        data::OfflineDownloadService::makeSegmentClient(service.certificatePem().toUtf8());
    // Measured after the compared rounds, so these runs cannot disturb the ratios. The two parts
    // need not add up to the download's time, since the download overlaps them.
    std::vector<double> getsMs, writesMs;
    for (int round = 0; round < rounds; ++round) {
        timer.restart();
        if (!zuvo::testing::waitFor(fetchAll(*segmentClient, urls))) {
            return 1;
        }
        getsMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        // A new folder per round, so the renames never meet files from an earlier one.
        writesMs.push_back(writeAllMs(QDir(media).filePath("lesson"),
                                      dir.filePath(QStringLiteral("writes-%1").arg(round))));
    }
    std::printf("median parts: curl syncing %.0f ms, plain curl %.0f ms, download %.0f ms; its "
                "GETs alone (four at a time) %.0f ms, its flushed writes alone (one after "
                "another) %.0f ms\n",
                median(curlMs), median(plainMs), median(oursMs), median(getsMs), median(writesMs));
    // Only the ratio against syncing curl sets the exit code; the plain curl ratio is printed but
    // does not fail the run.
    return ratio >= goal ? 0 : 1;
}
