/*
 * Runs the offline download service against a local fake service, a real SQLite file and a
 * temporary folder, and checks the three places where a copy leaves traces: its row, its folder
 * and the request log. A test usually calls grant() to script the playlist answer, then
 * download(), then compares row(), the files under folder() and the requests. The service is built
 * by makeService(), which tests run again after changing root_ or db_, whereas cap_ is read
 * through a callback and takes effect at once. Others plant a past state with putRow().
 */
#include "zuvo_core/src/checked_file.h"
#include "zuvo_data/src/offline/offline_download_service.h"
#include "zuvo_data/tests/catalog/learn_test_support.h"
#include "zuvo_testing/support/small_disk.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <sys/stat.h>
#include <thread>

using namespace zuvo;
using namespace zuvo::learntest;
using namespace std::chrono_literals;
using domain::DownloadStatus;
using domain::OfflineDownload;
using zt::Answer;

namespace {

constexpr qint64 GiB = 1073741824;

// Takes the place of the device. freeBytes() reports a fixed -1, which a test expects back from
// the service unchanged, and prepare() keeps the roots it was given, so a test can see how often
// it was called and with which folder.
class CountingPlatform : public data::OfflinePlatform {
public:
    qint64 freeBytes() override { return -1; }
    void prepare(const QString& root) override { prepared.append(root); }
    QStringList prepared;
};

// A file that cannot be opened gives the same empty bytes as an empty file, so a test that cares
// about the difference has to ask QFile::exists as well.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class OfflineDownloadServiceTest : public LearnRepositoryTest {
protected:
    // The store, the database and the root have to be set before makeService(), which hands all
    // three to the service.
    OfflineDownloadServiceTest() {
        store_ = std::make_shared<data::SecureStore>(
            QDir(home_.path()).filePath("support/secure-store.bin"),
            std::make_shared<data::FixedKeySource>(QByteArray(32, 'k')));
        db_ = std::make_shared<data::ZuvoDatabase>(QDir(home_.path()).filePath("zuvo.sqlite"));
        root_ = QDir(home_.path()).filePath("offline/account-42");
        makeService();
    }

    // The old service is destroyed before its successor is built, so two of them do not work on
    // the same folder. The cap goes in as a callback that reads cap_ on demand, which lets a test
    // change it without a rebuild. The segment client is given the local service's certificate, as
    // that is what signs the https addresses in the playlists.
    void makeService(api::Timeouts timeouts = {}, data::OfflineSegmentLimits limits = {}) {
        svc_.reset();
        svc_ = std::make_unique<data::OfflineDownloadService>(
            db_, api::LessonDownloadApi(apiClient()),
            std::make_shared<data::DeviceIdentity>(store_), root_, [this] { return cap_; },
            platform_,
            data::OfflineDownloadService::makeSegmentClient(service().certificatePem().toUtf8(),
                                                            timeouts),
            limits);
    }

    // The served path of segment n (the build's lesson has ten; they repeat).
    static QString mediaPath(int n) {
        // The number is taken modulo 10 and padded to three digits, so n = 12 gives seg_002.ts. An
        // answer scripted for one path therefore also applies to segments 10 and 20 further on.
        return QStringLiteral("offline/arduino-basics/360p/seg_%1.ts")
            .arg(n % 10, 3, 10, QChar('0'));
    }
    // The bytes the service has for segment n, read straight from its media folder, so a stored
    // file can be compared without another request showing up in the log.
    QByteArray served(int n) const {
        return fileBytes(zt::FakeService::defaultMediaDir() + "/" + mediaPath(n));
    }

    // count is used when no addresses are given; otherwise the addresses go in as they are and
    // callers pass 0. tags is placed before the first segment without a separator, so it must end
    // with a line feed of its own.
    QString playlist(int count, QStringList addresses = {}, const QString& tags = {}) {
        if (addresses.isEmpty()) {
            for (int n = 0; n < count; ++n) {
                addresses.append(service().mediaUrl(mediaPath(n)).toString());
            }
        }
        QString manifest = "#EXTM3U\n#EXT-X-TARGETDURATION:2\n" + tags;
        for (const QString& a : addresses) {
            manifest += "#EXTINF:2.0,\n" + a + "\n";
        }
        return manifest + "#EXT-X-ENDLIST\n";
    }

    // The download answer of `lesson`: a playlist of `count` segments of the local service.
    void grant(qint64 lesson, int count, QStringList addresses = {}, const QString& tags = {}) {
        grantText(lesson, playlist(count, std::move(addresses), tags));
    }
    void grantText(qint64 lesson, const QString& manifest) {
        // Watermark and policy have fixed values, so the manifest is the one part of the grant
        // that differs between tests.
        const api::Json body = {
            {"data",
             {{"manifest", manifest.toStdString()},
              {"watermark", {{"text", "0912***4567"}, {"opacity", 0.35}, {"period_seconds", 45}}},
              {"policy", {{"max_height", 720}}}}}};
        service().script("POST", "/api/v1/lessons/" + QByteArray::number(lesson) + "/download",
                         Answer::json(201, dumped(body)));
    }

    domain::OfflineLessonRef ref(qint64 lesson) {
        return {lesson, QStringLiteral("درس %1").arg(lesson), "arduino", "آردوینو"};
    }

    // Waits for the download to end and returns its result. The callback writes to the caller's
    // list through the pointer, so the list must outlive the call; without a list the progress is
    // dropped.
    core::Result<OfflineDownload> download(qint64 lesson,
                                           QList<OfflineDownload>* progress = nullptr) {
        return run(svc_->download(ref(lesson), [progress](const OfflineDownload& d) {
            if (progress) {
                progress->append(d);
            }
        }));
    }

    QString folder(qint64 lesson) const { return QDir(root_).filePath(QString::number(lesson)); }

    // Counts the requests under /media/, which leaves out the grant and release calls. The cast is
    // needed because service() is not const.
    int segmentGets() const {
        int count = 0;
        for (const auto& r : const_cast<OfflineDownloadServiceTest*>(this)->service().requests()) {
            count += r.path.startsWith("/media/") ? 1 : 0;
        }
        return count;
    }

    // Reads the database directly and not through the service. That matters for states such as
    // "downloading" or "paused" with no download running: the row shows them as stored, while
    // forLesson() reports them as failed.
    std::optional<data::db::OfflineCopy> row(qint64 lesson) {
        return run(db_->offlineCopies().selectOne(data::Condition::equals("lesson_id", lesson)));
    }

    // Plants a copy without downloading it. The size exists in the row alone and the folder gets a
    // tiny index, so cap tests can claim 8 GiB without writing it. Inserting with orUpdate lets a
    // test call this again for the same lesson to replace its row.
    void putRow(qint64 lesson, qint64 bytes, qint64 stamp, const char* status = "ready") {
        run(db_->offlineCopies().insert(
            data::db::OfflineCopyChanges::insert(lesson, "t", "c", "ct", status, bytes, 1, 1),
            data::InsertMode::orUpdate));
        QDir().mkpath(folder(lesson));
        QFile index(QDir(folder(lesson)).filePath("index.m3u8"));
        EXPECT_TRUE(index.open(QIODevice::WriteOnly));
        index.write("#EXTM3U\nseg-0.ts\n");
        stampAt(lesson, stamp);
    }
    // The stamp is a decimal number in text form. Small values such as 1, 2 and 3 are enough where
    // the order alone matters; the clock test uses microseconds since the epoch.
    void stampAt(qint64 lesson, qint64 stamp) {
        QFile file(QDir(folder(lesson)).filePath(".last-played"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::number(stamp));
    }

    // Order matters here: members are destroyed from last to first, so the service goes before
    // cap_, which its callback reads, and before the temporary folder that holds its database and
    // files.
    QTemporaryDir home_;
    std::shared_ptr<data::SecureStore> store_;
    std::shared_ptr<data::ZuvoDatabase> db_;
    std::shared_ptr<CountingPlatform> platform_ = std::make_shared<CountingPlatform>();
    QString root_;
    qint64 cap_ = 20 * GiB;
    std::unique_ptr<data::OfflineDownloadService> svc_;
};

TEST_F(OfflineDownloadServiceTest, DownloadsEverySegmentAndSavesTheRowInSteps) {
    grant(7, 25);
    QList<QByteArray> rowSaves;
    QList<OfflineDownload> progress;
    // Each progress call reads the stored row, so every save between two calls shows.
    const auto result = run(svc_->download(ref(7), [&](const OfflineDownload& d) {
        progress.append(d);
        // Equal states in a row are recorded once, so the list ends up with the distinct saves and
        // not with one entry for each of the progress calls.
        const auto stored = row(7);
        const QByteArray seen =
            stored ? stored->status.toUtf8() + " " + QByteArray::number(stored->segmentsDone)
                   : "none";
        if (rowSaves.isEmpty() || rowSaves.last() != seen) {
            rowSaves.append(seen);
        }
    }));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    EXPECT_EQ(platform_->prepared, QStringList{root_});
    // The row is saved at the start, after each tenth segment and at the end. The last five
    // segments get no save of their own: the row goes from 20 straight to ready with 25.
    EXPECT_EQ(rowSaves,
              (QList<QByteArray>{"downloading 0", "downloading 10", "downloading 20", "ready 25"}));
    // One call at the start, one for each of the 25 segments and one for ready make 27. As the
    // first has done = 0, the call at index 12 has done = 12.
    ASSERT_EQ(progress.size(), 27);
    EXPECT_EQ(progress.first().done, 0);
    EXPECT_EQ(progress.first().total, 25);
    EXPECT_EQ(progress.first().status, DownloadStatus::downloading);
    EXPECT_EQ(progress.at(12).done, 12);
    EXPECT_EQ(progress.last().status, DownloadStatus::ready);

    qint64 bytes = 0;
    for (int n = 0; n < 25; ++n) {
        const QByteArray stored =
            fileBytes(QDir(folder(7)).filePath(QStringLiteral("seg-%1.ts").arg(n)));
        EXPECT_EQ(stored, served(n)) << n;
        bytes += stored.size();
    }
    EXPECT_EQ(result.value().bytes, bytes);
    EXPECT_EQ(row(7)->bytes, bytes);
    const QByteArray index = fileBytes(QDir(folder(7)).filePath("index.m3u8"));
    EXPECT_TRUE(index.startsWith("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\nseg-0.ts\n"));
    EXPECT_TRUE(index.endsWith("seg-24.ts\n#EXT-X-ENDLIST\n"));
    const QByteArray stamp = fileBytes(QDir(folder(7)).filePath(".last-played"));
    EXPECT_FALSE(stamp.isEmpty());
    EXPECT_TRUE(
        std::all_of(stamp.begin(), stamp.end(), [](char c) { return c >= '0' && c <= '9'; }));
    // Nothing half-written is left behind.
    EXPECT_TRUE(QDir(folder(7)).entryList({"*.part"}, QDir::Files | QDir::Hidden).isEmpty());

    // A finished copy is played from its local index, so this is the path the player gets.
    const auto path = run(svc_->playablePath(7));
    EXPECT_EQ(path, QDir(folder(7)).filePath("index.m3u8"));
    EXPECT_EQ(only("POST", "/api/v1/lessons/7/download").header("authorization"), "Bearer T1");
}

TEST_F(OfflineDownloadServiceTest, ResumesFromTheStoredSegmentsAndRefetchesEmptyOnes) {
    grant(7, 25);
    QDir().mkpath(folder(7));
    // What an earlier, interrupted download of the same playlist left.
    QFile source(QDir(folder(7)).filePath(".source.m3u8"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    // The saved playlist has to match the one granted above, trimmed, or the service would treat
    // the lesson as changed and start the copy again.
    source.write(playlist(25).trimmed().toUtf8());
    source.close();
    qint64 storedBytes = 0;
    for (int n = 0; n < 12; ++n) {
        QFile file(QDir(folder(7)).filePath(QStringLiteral("seg-%1.ts").arg(n)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The filler bytes differ from what the service sends, so a segment that was fetched again
        // would be noticed. Segment 5 is left empty. The sizes 100 to 111 without the 105 add up
        // to 1161 stored bytes.
        const QByteArray bytes = n == 5 ? QByteArray() : QByteArray(100 + n, 'x');
        file.write(bytes);
        storedBytes += bytes.size();
    }
    QList<OfflineDownload> progress;
    ASSERT_TRUE(download(7, &progress).isOk());
    const auto gets = service().requests();
    QList<QByteArray> fetched;
    for (const auto& r : gets) {
        if (r.path.startsWith("/media/")) {
            fetched.append(r.path);
        }
    }
    // The empty seg-5 and 12 to 24 (several travel at once: in any order).
    QList<QByteArray> expected{"/media/" + mediaPath(5).toUtf8()};
    for (int n = 12; n < 25; ++n) {
        expected.append("/media/" + mediaPath(n).toUtf8());
    }
    // Paths repeat after ten segments, so the lists contain duplicates: segments 12 and 22 are
    // both seg_002.ts. Sorting compares how often each path was fetched and ignores the order.
    std::sort(fetched.begin(), fetched.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(fetched, expected);
    EXPECT_EQ(fileBytes(QDir(folder(7)).filePath("seg-0.ts")), QByteArray(100, 'x'));
    // Start, seg-5, then 12 (whose bytes count everything before it), ..., ready.
    ASSERT_EQ(progress.size(), 16);
    // Done tells how many segments are complete from the start of the playlist. Once segment 5 is
    // in, that is 6; the stored segments 6 to 11 join the count with the next fetched one, segment
    // 12, which makes 13.
    EXPECT_EQ(progress.at(1).done, 6);
    EXPECT_EQ(progress.at(2).done, 13);
    EXPECT_EQ(progress.at(2).bytes, storedBytes + served(5).size() + served(12).size());
}

// A run killed half-way through a segment leaves its hidden temporary file; the resume takes
// it away, and leaves alone one that a live writer still holds.
TEST_F(OfflineDownloadServiceTest, AResumeRemovesWhatAKilledRunLeftHalfWritten) {
    grant(7, 3);
    QDir().mkpath(folder(7));
    QFile source(QDir(folder(7)).filePath(".source.m3u8"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write(playlist(3).trimmed().toUtf8());
    source.close();
    // What the kernel leaves of a killed writer: the file, no longer locked.
    QFile stale(QDir(folder(7)).filePath(".seg-1.ts.3k9x2w1q.part"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray(5000, 's'));
    stale.close();
    // An open CheckedFile keeps its own temporary file in the same folder and holds the lock on
    // it. It must stay open until the folder has been listed, since discard() removes that file.
    core::CheckedFile live(QDir(folder(7)).filePath("notes.txt"));
    ASSERT_TRUE(live.open());

    ASSERT_TRUE(download(7).isOk());
    QStringList parts =
        QDir(folder(7)).entryList({".*.part"}, QDir::Files | QDir::Hidden | QDir::System);
    // One of the two temporary files is left, and its name shows that it is the live one.
    ASSERT_EQ(parts.size(), 1);
    EXPECT_TRUE(parts[0].startsWith(".notes.txt.")) << parts[0].toStdString();
    live.discard();
    EXPECT_TRUE(QDir(folder(7))
                    .entryList({".*.part"}, QDir::Files | QDir::Hidden | QDir::System)
                    .isEmpty());
}

// A download whose record cannot be written (the database unusable) gives the service's grant
// back, as a removal does, instead of keeping it taken for a copy that does not exist.
TEST_F(OfflineDownloadServiceTest, AGrantThatCannotBeRecordedIsGivenBack) {
    // A folder stands where the database file should be, so SQLite cannot open it. The grant
    // itself still succeeds, which leads to the failure after the service has already counted the
    // copy.
    const QString blocked = QDir(home_.path()).filePath("blocked.sqlite");
    ASSERT_TRUE(QDir().mkpath(blocked));
    db_ = std::make_shared<data::ZuvoDatabase>(blocked);
    makeService();
    grant(7, 3);
    expectUnknown(download(7));
    only("POST", "/api/v1/lessons/7/download");
    const auto released = only("DELETE", "/api/v1/lessons/7/download");
    // A second DeviceIdentity on the same store yields the same id, so the release names the
    // device that took the grant.
    EXPECT_EQ(released.rawQuery,
              "device_uid=" + run(data::DeviceIdentity(store_).ensure()).toUtf8());
    EXPECT_EQ(segmentGets(), 0);
    EXPECT_FALSE(QDir(folder(7)).exists());
}

TEST_F(OfflineDownloadServiceTest, AFailedSegmentSavesFailedWithTheCountsReached) {
    grant(7, 5);
    // Segments 3 and 4 may well have arrived by the time this one fails. They are not counted,
    // because the count stops at the first gap: two segments, with the bytes of 0 and 1.
    service().script("GET", "/media/" + mediaPath(2).toUtf8(), Answer::problem(500, "boom"));
    const auto result = download(7);
    ASSERT_TRUE(result.isErr());
    EXPECT_TRUE(result.failure()->is<core::NoConnectivity>()) << result.toString().toStdString();
    const auto stored = row(7);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->status, "failed");
    EXPECT_EQ(stored->segmentsDone, 2);
    EXPECT_EQ(stored->bytes, served(0).size() + served(1).size());
    // Without an index the folder is not playable, whatever segments it holds.
    EXPECT_FALSE(QFile::exists(QDir(folder(7)).filePath("index.m3u8")));
    EXPECT_EQ(run(svc_->playablePath(7)), std::nullopt);
}

// A segment's bytes as the service answers them.
Answer segmentAnswer(QByteArray bytes) {
    Answer a;
    a.body = std::move(bytes);
    a.contentType = "video/mp2t";
    return a;
}

// Segments travel several at once, yet count in playlist order: the first is answered only
// once the fourth has been asked for (else it fails), so the three after it end first.
TEST_F(OfflineDownloadServiceTest, SegmentsTravelSeveralAtOnceAndCountInOrder) {
    grant(7, 8);
    // The flag is atomic because one handler waits while the other sets it, which takes two
    // threads. Both handlers share ownership of it, so it lives as long as either of them.
    auto fourthAsked = std::make_shared<std::atomic<bool>>(false);
    service().script("GET", "/media/" + mediaPath(3).toUtf8(),
                     Answer::from([fourthAsked, bytes = served(3)](const zt::RecordedRequest&) {
                         fourthAsked->store(true);
                         return segmentAnswer(bytes);
                     }));
    service().script("GET", "/media/" + mediaPath(0).toUtf8(),
                     Answer::from([fourthAsked, bytes = served(0)](const zt::RecordedRequest&) {
                         // Waits up to 5 seconds in steps of 5 ms. If segments were fetched one by
                         // one, the fourth would never be asked for and this would end in the 500
                         // answer instead of hanging.
                         for (int waited = 0; !fourthAsked->load() && waited < 5000; waited += 5) {
                             std::this_thread::sleep_for(5ms);
                         }
                         return fourthAsked->load() ? segmentAnswer(bytes)
                                                    : Answer::problem(500, "one at a time");
                     }));
    QList<OfflineDownload> progress;
    const auto result = download(7, &progress);
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    QList<int> done;
    QList<qint64> bytes;
    qint64 total = 0;
    for (int n = 0; n < 8; ++n) {
        total += served(n).size();
        EXPECT_EQ(fileBytes(QDir(folder(7)).filePath(QStringLiteral("seg-%1.ts").arg(n))),
                  served(n))
            << n;
    }
    for (const auto& p : progress) {
        done.append(p.done);
        bytes.append(p.bytes);
    }
    // The start, eight segments and ready. Segments 1 to 3 finish before segment 0, but no
    // progress is reported for them until it is in, so the counts rise by one without a jump.
    EXPECT_EQ(done, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 8}));
    EXPECT_EQ(bytes.at(1), served(0).size());
    EXPECT_EQ(bytes.at(4),
              served(0).size() + served(1).size() + served(2).size() + served(3).size());
    EXPECT_EQ(result.value().bytes, total);
    EXPECT_EQ(row(7)->segmentsDone, 8);
}

TEST_F(OfflineDownloadServiceTest, ASilentSegmentEndsInFailed) {
    // The silence of 3 seconds below is longer than all three of these timeouts, so the download
    // has to give up by itself.
    makeService(api::Timeouts{1000ms, 1000ms, 300ms});
    grant(7, 3);
    service().script("GET", "/media/" + mediaPath(1).toUtf8(), Answer::silent(3s));
    const auto result = download(7);
    ASSERT_TRUE(result.isErr());
    EXPECT_TRUE(result.failure()->is<core::NoConnectivity>());
    EXPECT_EQ(row(7)->status, "failed");
    EXPECT_EQ(row(7)->segmentsDone, 1);
}

TEST_F(OfflineDownloadServiceTest, RefusesAddressesThatAreNotAbsoluteWebAddresses) {
    // A local file, a relative address, a web address without a host and a scheme other than http
    // or https. The first address in the playlist is good, yet it is not fetched either: the
    // addresses are checked before a row, a folder or a request is made.
    for (const QString& bad : {QStringLiteral("file:///seg.ts"), QStringLiteral("seg-0.ts"),
                               QStringLiteral("https:///seg.ts"), QStringLiteral("ftp://h/s.ts")}) {
        grant(7, 0, {service().mediaUrl(mediaPath(0)).toString(), bad});
        const auto result = download(7);
        expectUnknown(result, bad.toUtf8().constData());
        EXPECT_FALSE(row(7)) << bad.toStdString();
        EXPECT_FALSE(QDir(folder(7)).exists());
        EXPECT_EQ(segmentGets(), 0);
    }
    // The header is there but no segment follows, so the playlist has nothing to play and the
    // download fails.
    service().script("POST", "/api/v1/lessons/8/download",
                     Answer::json(201,
                                  R"({"data":{"manifest":"#EXTM3U\n#EXT-X-ENDLIST\n",)"
                                  R"("watermark":{"text":"x","opacity":0.3,"period_seconds":45},)"
                                  R"("policy":{"max_height":720}}})"));
    expectUnknown(download(8), "not playable");
    service().script("POST", "/api/v1/lessons/9/download", Answer::problem(403, "forbidden"));
    const auto refused = download(9);
    ASSERT_TRUE(refused.isErr());
    EXPECT_TRUE(refused.failure()->is<core::Forbidden>()) << refused.toString().toStdString();
    EXPECT_TRUE(run(svc_->list()).isEmpty());
}

TEST_F(OfflineDownloadServiceTest, DeleteDuringADownloadCancelsItForGood) {
    grant(7, 25);
    // Holds segment 3 back for 600 ms, which leaves time to delete the copy while the download is
    // under way.
    service().script("GET", "/media/" + mediaPath(3).toUtf8(), Answer::silent(600ms));
    bool finished = false;
    core::Result<OfflineDownload> result;
    auto running = [&]() -> QCoro::Task<> {
        auto downloading = svc_->download(ref(7), {});
        result = co_await std::move(downloading);
        finished = true;
    }();
    // Wait until segment 3 is on its way, then delete.
    QElapsedTimer clock;
    clock.start();
    // Segment 2 on disk shows that the download has started storing. Events must be processed here
    // or the download would not move on; the 5 second limit keeps a failure from hanging the test.
    while (!QFile::exists(QDir(folder(7)).filePath("seg-2.ts")) && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(run(svc_->list()).value(0).status, DownloadStatus::downloading);
    run(svc_->deleteCopy(7));
    // deleteCopy() returns after the download has ended, so nothing is still writing when the
    // folder and the row are removed.
    EXPECT_TRUE(finished);
    expectUnknown(result);
    EXPECT_FALSE(row(7));
    EXPECT_FALSE(QDir(folder(7)).exists());
    only("DELETE", "/api/v1/lessons/7/download");
    // Nothing comes back later.
    for (QElapsedTimer wait; !wait.isValid() || wait.elapsed() < 800;) {
        if (!wait.isValid()) {
            wait.start();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_FALSE(row(7));
    EXPECT_FALSE(QDir(folder(7)).exists());
}

TEST_F(OfflineDownloadServiceTest, AStoppedDownloadReadsAsFailedAndResumes) {
    // A row can say "downloading" after the app was closed half-way. As no download for it runs in
    // this service, it is reported as failed, and so is "paused".
    putRow(7, 10, 1, "downloading");
    EXPECT_EQ(run(svc_->forLesson(7))->status, DownloadStatus::failed);
    putRow(8, 10, 1, "paused");
    EXPECT_EQ(run(svc_->forLesson(8))->status, DownloadStatus::failed);
    EXPECT_EQ(run(svc_->forLesson(9)), std::nullopt);
    EXPECT_EQ(run(svc_->freeBytes()), -1);
}

TEST_F(OfflineDownloadServiceTest, EvictionRemovesTheLeastRecentlyPlayedUntilUnderTheCap) {
    // 8 + 8 + 6 is 22 GiB against a cap of 20. Lesson 2 has the oldest stamp; without it 14 GiB
    // are left, which is under the cap, so the removal stops there.
    putRow(1, 8 * GiB, 3);
    putRow(2, 8 * GiB, 1);
    putRow(3, 6 * GiB, 2);
    // A new copy, never stamped before it finished: it is never a candidate.
    grant(4, 2);
    // The planted row says 5 GiB and failed. The download replaces it with the real size of two
    // small segments, so lesson 4 hardly adds to the total.
    putRow(4, 5 * GiB, 0, "failed");
    ASSERT_TRUE(download(4).isOk());
    // 22 GiB + the new copy: only the copy stamped 1 goes.
    EXPECT_TRUE(row(1));
    EXPECT_FALSE(row(2));
    EXPECT_FALSE(QDir(folder(2)).exists());
    EXPECT_TRUE(row(3));
    EXPECT_TRUE(row(4));
    only("DELETE", "/api/v1/lessons/2/download");

    // The playing copy is skipped even when it is the oldest.
    putRow(2, 8 * GiB, 1);
    // Asking for the path marks lesson 2 as the one being played and renews its stamp. The stamp
    // is set back to 1 afterwards, so that the mark and not a recent stamp is what protects it.
    ASSERT_TRUE(run(svc_->playablePath(2)));
    stampAt(2, 1);
    run(svc_->enforceCacheCap());
    EXPECT_TRUE(row(2));
    EXPECT_FALSE(row(3)); // stamped 2
    EXPECT_TRUE(row(1));

    // A cap of zero or less means no limit: even 100 GiB with the oldest stamp stays. The second
    // round simply replaces the row of the first.
    for (const qint64 cap : {qint64(0), qint64(-1)}) {
        cap_ = cap;
        putRow(5, 100 * GiB, 0);
        run(svc_->enforceCacheCap());
        EXPECT_TRUE(row(5));
    }
}

// Played while the clock was 300 days ahead, then the clock was put right: that stamp does not
// keep the copy over ones played today.
TEST_F(OfflineDownloadServiceTest, AStampAheadOfTheClockDoesNotKeepACopyAtTheCap) {
    // Milliseconds times 1000 gives microseconds, so the copies below were played 60 seconds and 1
    // second ago. Together the three take 24 GiB, and removing one brings them under the cap of
    // 20.
    const qint64 today = QDateTime::currentMSecsSinceEpoch() * 1000;
    const qint64 ahead = QDateTime::currentDateTimeUtc().addDays(300).toMSecsSinceEpoch() * 1000;
    putRow(1, 8 * GiB, ahead);
    putRow(2, 8 * GiB, today - 60'000'000);
    putRow(3, 8 * GiB, today - 1'000'000);
    run(svc_->enforceCacheCap());
    // By plain stamp order lesson 2 would go first. A stamp in the future does not count as
    // recent, so lesson 1 goes instead.
    EXPECT_FALSE(row(1));
    EXPECT_TRUE(row(2));
    EXPECT_TRUE(row(3));
}

TEST_F(OfflineDownloadServiceTest, RemovalsTakeFolderAndRowTogether) {
    putRow(1, 10, 1);
    putRow(2, 10, 1);
    QDir().mkpath(folder(9));
    run(svc_->deleteCopy(9)); // no row: the folder stays
    EXPECT_TRUE(QDir(folder(9)).exists());
    EXPECT_TRUE(service().requestsTo("DELETE", "/api/v1/lessons/9/download").isEmpty());

    putRow(3, 10, 1, "ready");
    // The row still says ready, but the index is gone, and the file on disk decides whether the
    // copy can be played.
    QFile::remove(QDir(folder(3)).filePath("index.m3u8"));
    EXPECT_EQ(run(svc_->playablePath(3)), std::nullopt);

    // Goes by the rows: folders 1 and 3 disappear with theirs, while folder 9 has no row and
    // stays. No release request is sent for lesson 1, in contrast to a single deletion or an
    // eviction.
    run(svc_->deleteAll());
    EXPECT_TRUE(run(svc_->list()).isEmpty());
    EXPECT_FALSE(QDir(folder(1)).exists());
    EXPECT_FALSE(QDir(folder(3)).exists());
    EXPECT_TRUE(QDir(folder(9)).exists());
    EXPECT_TRUE(service().requestsTo("DELETE", "/api/v1/lessons/1/download").isEmpty());
}

// A plain-HTTP segment server that misbehaves as told, by path.
class HostileServer : public QObject {
public:
    HostileServer() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket] { answer(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString url(const QString& what) const {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(server_.serverPort()).arg(what);
    }

private:
    void answer(QTcpSocket* socket) {
        const QByteArray request = socket->readAll();
        const QByteArray path = request.split(' ').value(1);
        const QByteArray body(2000, 's');
        auto head = [](qint64 length) {
            return "HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\nContent-Length: " +
                   QByteArray::number(length) + "\r\n\r\n";
        };
        // Declares 2500 bytes, sends 2000 and closes, so the body ends too early.
        if (path == "/short") {
            socket->write(head(body.size() + 500) + body);
            socket->disconnectFromHost();
        } else if (path == "/empty") {
            socket->write(head(0));
            socket->disconnectFromHost();
        } else if (path == "/trickle") {
            socket->write(head(body.size()));
            // The timer belongs to the socket and is deleted with it, so it cannot write to a
            // closed connection. At one byte a second, the declared 2000 bytes would take over
            // half an hour.
            auto* timer = new QTimer(socket);
            QObject::connect(timer, &QTimer::timeout, socket, [socket] { socket->write("s"); });
            timer->start(1000);
        } else if (path == "/huge") {
            // Declares 64 MiB and sends 4 MiB of it, 64 blocks of 64 KiB, which is already more
            // than the 1 MiB in the limits of the test below.
            socket->write(head(qint64(64) * 1024 * 1024));
            for (int i = 0; i < 64; ++i) {
                socket->write(QByteArray(64 * 1024, 'h'));
            }
        }
    }
    QTcpServer server_;
};

TEST_F(OfflineDownloadServiceTest, AHostileSegmentIsNeverStoredAndTheCopyFails) {
    HostileServer hostile;
    makeService({}, data::OfflineSegmentLimits{1024 * 1024, 64, 600ms});
    for (const char* what : {"short", "empty", "trickle", "huge"}) {
        // Removes the failed copy of the round before, so that each case starts without stored
        // segments. In the first round there is nothing to remove.
        run(svc_->deleteCopy(7));
        grant(7, 0,
              {service().mediaUrl(mediaPath(0)).toString(), hostile.url(what),
               service().mediaUrl(mediaPath(2)).toString()});
        QElapsedTimer clock;
        clock.start();
        const auto result = download(7);
        ASSERT_TRUE(result.isErr()) << what;
        EXPECT_TRUE(result.failure()->is<core::NoConnectivity>()) << what;
        // Far below the time /trickle would need, so the download was cut off and not waited out.
        EXPECT_LT(clock.elapsed(), 10000) << what;
        const auto stored = row(7);
        ASSERT_TRUE(stored) << what;
        EXPECT_EQ(stored->status, "failed") << what;
        // The good segment before the bad one counts; the good one after it does not, as it lies
        // behind the gap.
        EXPECT_EQ(stored->segmentsDone, 1) << what;
        EXPECT_EQ(stored->bytes, served(0).size()) << what;
        EXPECT_FALSE(QFile::exists(QDir(folder(7)).filePath("seg-1.ts"))) << what;
        EXPECT_TRUE(QDir(folder(7)).entryList({"*.part"}, QDir::Files | QDir::Hidden).isEmpty());
    }
}

TEST_F(OfflineDownloadServiceTest, AResumeAgainstAChangedPlaylistStartsTheCopyAgain) {
    grant(7, 4);
    service().script("GET", "/media/" + mediaPath(2).toUtf8(), Answer::problem(500, "boom"));
    ASSERT_TRUE(download(7).isErr());
    // Takes away the failing answer together with the first grant, so it has to come before the
    // new grant.
    service().clearScripts();
    // The lesson was re-encoded: other segments, in another order.
    grant(7, 0,
          {service().mediaUrl(mediaPath(5)).toString(), service().mediaUrl(mediaPath(6)).toString(),
           service().mediaUrl(mediaPath(7)).toString()});
    const auto result = download(7);
    ASSERT_TRUE(result.isOk());
    EXPECT_EQ(result.value().total, 3);
    // Segments 0 and 1 of the first run had the same local names as these. Had they been kept, the
    // copy would mix two encodings.
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(fileBytes(QDir(folder(7)).filePath(QStringLiteral("seg-%1.ts").arg(n))),
                  served(n + 5))
            << n;
    }
    EXPECT_FALSE(QFile::exists(QDir(folder(7)).filePath("seg-3.ts")));
    EXPECT_EQ(result.value().bytes, served(5).size() + served(6).size() + served(7).size());
}

TEST_F(OfflineDownloadServiceTest, KeysAndInitSectionsAreStoredAndNamedLocally) {
    const QString key = service().mediaUrl(mediaPath(8)).toString();
    const QString map = service().mediaUrl(mediaPath(9)).toString();
    // The key and the init section use paths 8 and 9, which the two segments do not, so their
    // stored bytes cannot be confused. METHOD=NONE has no address and must come through unchanged.
    grant(7, 2, {},
          "#EXT-X-KEY:METHOD=AES-128,URI=\"" + key + "\",IV=0x1\n#EXT-X-MAP:URI=\"" + map +
              "\"\n#EXT-X-KEY:METHOD=NONE\n");
    ASSERT_TRUE(download(7).isOk());
    const QString index = QString::fromUtf8(fileBytes(QDir(folder(7)).filePath("index.m3u8")));
    EXPECT_TRUE(index.contains("#EXT-X-KEY:METHOD=AES-128,URI=\"key-0.key\",IV=0x1\n"))
        << index.toStdString();
    EXPECT_TRUE(index.contains("#EXT-X-MAP:URI=\"map-0.mp4\"\n")) << index.toStdString();
    EXPECT_TRUE(index.contains("#EXT-X-KEY:METHOD=NONE\n"));
    EXPECT_FALSE(index.contains("https://"));
    EXPECT_EQ(fileBytes(QDir(folder(7)).filePath("key-0.key")), served(8));
    EXPECT_EQ(fileBytes(QDir(folder(7)).filePath("map-0.mp4")), served(9));
}

TEST_F(OfflineDownloadServiceTest, CopiesAreTheUsersOnly) {
    grant(7, 2);
    ASSERT_TRUE(download(7).isOk());
    const auto modeOf = [](const QString& path) {
        struct stat st {};
        // Keeps the permission bits alone. A missing file gives -1, which matches neither mode and
        // so fails the check.
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    };
    EXPECT_EQ(modeOf(root_), 0700);
    EXPECT_EQ(modeOf(folder(7)), 0700);
    for (const char* name : {"seg-0.ts", "index.m3u8", ".last-played", ".source.m3u8"}) {
        EXPECT_EQ(modeOf(QDir(folder(7)).filePath(name)), 0600) << name;
    }
}

// A real full disk (a small tmpfs) and a file where the folder should be each fail with their
// own Persian text; what was stored stays for a resume.
TEST_F(OfflineDownloadServiceTest, AFullDiskOrAnUnusableFolderSaysSo) {
    zt::SmallDisk disk(1024 * 1024);
    if (!disk.mounted()) {
        GTEST_SKIP() << disk.why().toStdString();
    }
    root_ = disk.path("offline/account-42");
    makeService();
    grant(7, 3);
    ASSERT_TRUE(download(7).isOk());
    grant(8, 10);
    // Lesson 7 is stored before the space is taken, and the ten segments of lesson 8 then do not
    // fit. The database lies in home_, on another disk, so the failed state can still be saved.
    disk.fill(served(0).size() + 64 * 1024);
    const auto full = download(8);
    disk.release();
    ASSERT_TRUE(full.isErr());
    EXPECT_EQ(full.failure()->message(), core::writeErrorMessage(core::WriteError::diskFull));
    EXPECT_EQ(row(8)->status, "failed");
    EXPECT_EQ(run(svc_->playablePath(7)), QDir(folder(7)).filePath("index.m3u8"));

    root_ = QDir(home_.path()).filePath("blocked/account-42");
    // A plain file takes the name of the folder above the root, so the root cannot be created.
    QFile blocker(QDir(home_.path()).filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    makeService();
    grant(9, 1);
    const auto blocked = download(9);
    ASSERT_TRUE(blocked.isErr());
    EXPECT_EQ(blocked.failure()->message(),
              core::writeErrorMessage(core::WriteError::folderUnusable));
}

} // namespace
