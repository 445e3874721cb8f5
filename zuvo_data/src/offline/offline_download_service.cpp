#include "zuvo_data/src/offline/offline_download_service.h"

#include "zuvo_api/src/client/body_stream.h"
#include "zuvo_core/src/checked_file.h"
#include "zuvo_core/src/media_trust.h"
#include "zuvo_data/src/db/background_worker.h"
#include "zuvo_data/src/offline/hls_manifest.h"
#include "zuvo_data/src/repository_frame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <coroutine>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace zuvo::data {

using core::Err;
using core::Ok;
using domain::DownloadStatus;
using domain::OfflineDownload;

namespace {

constexpr auto playlistName = "index.m3u8";
constexpr auto stampName = ".last-played";

QString segmentName(int n) {
    return QStringLiteral("seg-%1.ts").arg(n);
}

constexpr auto sourceName = ".source.m3u8";
// How much of a segment is gathered before it is written.
constexpr qsizetype writeSize = 256 * 1024;
// How many segments are fetched at once.
constexpr int segmentsAtOnce = 4;

using core::storageFailure;

// A key or an initialisation section a tag names: `#EXT-X-KEY` / `#EXT-X-MAP` with a URI.
struct TagFile {
    int line;     // its index in the playlist's lines
    QString uri;  // as the tag gives it
    QString name; // the local file
};

const QRegularExpression& tagUri() {
    static const QRegularExpression re(QStringLiteral("URI=\"([^\"]*)\""));
    return re;
}

QList<TagFile> tagFiles(const HlsManifest& manifest) {
    QList<TagFile> out;
    int keys = 0;
    int maps = 0;
    for (int i = 0; i < manifest.lines().size(); ++i) {
        const QString& line = manifest.lines().at(i);
        const bool key = line.startsWith(QLatin1String("#EXT-X-KEY:"));
        const bool map = line.startsWith(QLatin1String("#EXT-X-MAP:"));
        if (!key && !map) {
            continue;
        }
        const auto match = tagUri().match(line);
        if (!match.hasMatch()) {
            continue; // METHOD=NONE names nothing
        }
        const QString name = key ? QStringLiteral("key-%1.key").arg(keys++)
                                 : QStringLiteral("map-%1.mp4").arg(maps++);
        out.append({i, match.captured(1), name});
    }
    return out;
}

// The local playlist: segments and tag files named by their local files.
QString localPlaylist(const HlsManifest& manifest, const QList<TagFile>& tags) {
    QStringList lines = manifest.localise(segmentName).split(QLatin1Char('\n'));
    // localise keeps every line where it stood and ends with one empty piece.
    for (const auto& tag : tags) {
        QString& line = lines[tag.line];
        line.replace(tagUri(), QStringLiteral("URI=\"%1\"").arg(tag.name));
    }
    return lines.join(QLatin1Char('\n'));
}

// An absolute http or https address with a host: nothing else is ever fetched.
bool isFetchable(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "https" || scheme == "http") && !url.host().isEmpty();
}

db::OfflineCopyChanges rowOf(const OfflineDownload& d) {
    return db::OfflineCopyChanges::insert(d.lesson.lessonId, d.lesson.lessonTitle,
                                          d.lesson.courseSlug, d.lesson.courseTitle,
                                          d.status.name(), d.bytes, d.done, d.total);
}

// How far ahead of the clock a stamp may be and still count: a correction of a few minutes
// after it was made.
constexpr qint64 stampSlackMicros = qint64(10) * 60 * 1000 * 1000;

qint64 microsNow() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

// Everything the service's work needs; each running operation holds it, so dropping the
// service never leaves a download writing through a dangling pointer.
struct OfflineDownloadService::State : std::enable_shared_from_this<State> {
    // One running download: its cancel token and those waiting for it to end.
    struct Running {
        std::shared_ptr<api::CancelToken> token = std::make_shared<api::CancelToken>();
        bool finished = false;
        std::vector<std::coroutine_handle<>> waiters;

        void finish() {
            finished = true;
            for (auto h : std::exchange(waiters, {})) {
                h.resume();
            }
        }
    };
    struct Join {
        std::shared_ptr<Running> running;
        bool await_ready() const noexcept { return running->finished; }
        void await_suspend(std::coroutine_handle<> h) { running->waiters.push_back(h); }
        void await_resume() const {}
    };

    std::shared_ptr<ZuvoDatabase> db;
    api::LessonDownloadApi downloadApi;
    std::shared_ptr<DeviceIdentity> deviceIdentity;
    QString root;
    CapFunction cap;
    std::shared_ptr<OfflinePlatform> platform;
    std::shared_ptr<api::HttpClient> segments;
    SegmentLimits limits;
    // The copies' other files (playlists, keys, stamps) are written here, one job after another;
    // segments go to writers of their own.
    std::shared_ptr<BackgroundWorker> writer =
        std::make_shared<BackgroundWorker>(QStringLiteral("zuvo-offline-writer"));
    std::optional<qint64> playing;
    bool prepared = false;
    QHash<qint64, std::shared_ptr<Running>> running;

    State(std::shared_ptr<ZuvoDatabase> db_, api::LessonDownloadApi api_,
          std::shared_ptr<DeviceIdentity> identity_, QString root_, CapFunction cap_,
          std::shared_ptr<OfflinePlatform> platform_, std::shared_ptr<api::HttpClient> segments_,
          SegmentLimits limits_)
        : db(std::move(db_)), downloadApi(std::move(api_)), deviceIdentity(std::move(identity_)),
          root(std::move(root_)), cap(std::move(cap_)), platform(std::move(platform_)),
          segments(std::move(segments_)), limits(limits_) {}

    QString folder(qint64 lessonId) const { return QDir(root).filePath(QString::number(lessonId)); }

    // A row as the screens see it: "downloading" with nothing running here stopped part-way.
    OfflineDownload toDownload(const db::OfflineCopy& row) const {
        OfflineDownload d;
        d.lesson = {row.lessonId, row.lessonTitle, row.courseSlug, row.courseTitle};
        d.status = DownloadStatus::fromName(row.status);
        if (d.status == DownloadStatus::downloading && !running.contains(row.lessonId)) {
            d.status = DownloadStatus::failed;
        }
        d.bytes = row.bytes;
        d.done = int(row.segmentsDone);
        d.total = int(row.segmentsTotal);
        return d;
    }

    // Makes the root (private) once; the error when it cannot be used.
    core::WriteError prepare() {
        if (prepared) {
            return core::WriteError::none;
        }
        if (const auto error = core::makePrivateFolder(root); error != core::WriteError::none) {
            return error;
        }
        prepared = true;
        if (platform) {
            platform->prepare(root);
        }
        return core::WriteError::none;
    }

    QCoro::Task<core::WriteError> writeFile(QString path, QByteArray bytes) {
        auto self = shared_from_this();
        auto writing =
            writer->run<core::WriteError>([path = std::move(path), bytes = std::move(bytes)] {
                return core::tryWriteFile(path, bytes);
            });
        co_return co_await std::move(writing);
    }

    // A stored segment: its size on disk, or none when it was not fetched whole.
    struct Stored {
        core::WriteError error = core::WriteError::none;
        qint64 size = 0;
    };

    // Streams one address into `path` as it arrives (on the writer `w`), within the size
    // and stall limits. Completes once the answer has ended; the returned commit task then
    // syncs the file and renames it into place. An answer that fails, is cut short or is empty
    // stores nothing.
    QCoro::Task<std::optional<QCoro::Task<Stored>>> fetchTo(QString address, QString path,
                                                            std::shared_ptr<api::CancelToken> token,
                                                            std::shared_ptr<BackgroundWorker> w) {
        auto self = shared_from_this();
        auto file = std::make_shared<core::CheckedFile>(path);
        auto refused = std::make_shared<std::atomic<bool>>(false);
        w->post([file, refused] {
            if (!file->open()) {
                refused->store(true);
            }
        });
        auto options = api::RequestOptions::make("GET", address);
        options->cancelToken = std::move(token);
        auto stream = std::make_shared<api::BodyStream>();
        stream->maxBytes = limits.maxSegmentBytes;
        stream->stallBytes = limits.stallBytes;
        stream->stallWindowMs = int(limits.stallWindow.count());
        // Pieces are gathered into larger writes, each handed to the writer.
        auto gathered = std::make_shared<QByteArray>();
        const auto hand = [w, file, refused, gathered] {
            if (gathered->isEmpty()) {
                return;
            }
            w->post([file, refused, bytes = std::exchange(*gathered, QByteArray())] {
                if (!refused->load() && !file->write(bytes)) {
                    refused->store(true);
                }
            });
        };
        stream->onChunk = [refused, gathered, hand](const QByteArray& chunk) {
            if (refused->load()) {
                return false;
            }
            gathered->append(chunk);
            if (gathered->size() >= writeSize) {
                hand();
            }
            return true;
        };
        api::streamBody(*options, std::move(stream));
        bool fetched = true;
        try {
            auto sending = segments->send(options);
            co_await std::move(sending);
        } catch (...) {
            fetched = false;
        }
        hand();
        const bool storageRefused = refused->load();
        if (!fetched && !storageRefused) {
            // Gone before the download says it failed: nothing half-written stays behind.
            auto discarding = w->run<bool>([file] {
                file->discard();
                return true;
            });
            co_await std::move(discarding);
            co_return std::nullopt;
        }
        co_return w->run<Stored>([file, fetched]() -> Stored {
            if (file->error() != core::WriteError::none) {
                return {file->error(), 0};
            }
            if (!fetched || file->written() == 0) {
                file->discard();
                return {core::WriteError::none, -1};
            }
            if (!file->commit()) {
                return {file->error(), 0};
            }
            return {core::WriteError::none, file->written()};
        });
    }

    // One segment fetched and stored (synced and renamed into place); none when the fetch
    // failed. `fetched` is called once the answer has ended, before the sync.
    QCoro::Task<std::optional<Stored>> store(QString address, QString path,
                                             std::shared_ptr<api::CancelToken> token,
                                             std::shared_ptr<BackgroundWorker> w,
                                             std::function<void()> fetched) {
        auto self = shared_from_this();
        auto getting = fetchTo(std::move(address), std::move(path), std::move(token), std::move(w));
        auto committing = co_await std::move(getting);
        fetched();
        if (!committing) {
            co_return std::nullopt;
        }
        co_return co_await std::move(*committing);
    }

    QCoro::Task<std::optional<db::OfflineCopy>> row(qint64 lessonId) {
        auto self = shared_from_this();
        auto selecting = db->offlineCopies().selectOne(Condition::equals("lesson_id", lessonId));
        co_return co_await std::move(selecting);
    }

    QCoro::Task<> save(OfflineDownload copy) {
        auto self = shared_from_this();
        auto inserting = db->offlineCopies().insert(rowOf(copy), InsertMode::orUpdate);
        co_await std::move(inserting);
    }

    QCoro::Task<> markUsed(qint64 lessonId) {
        auto self = shared_from_this();
        const QString path = QDir(folder(lessonId)).filePath(stampName);
        auto writing = writeFile(path, QByteArray::number(microsNow()));
        co_await std::move(writing); // a stamp that cannot be written is left out
    }

    qint64 usedAt(qint64 lessonId) const {
        QFile file(QDir(folder(lessonId)).filePath(stampName));
        if (!file.open(QIODevice::ReadOnly)) {
            return 0;
        }
        bool ok = false;
        const qint64 at = file.read(64).trimmed().toLongLong(&ok);
        // A stamp ahead of the clock was made while the clock was wrong: when the copy was
        // played is not known, so it goes first, as an unstamped one does.
        return ok && at <= microsNow() + stampSlackMicros ? at : 0;
    }

    QCoro::Task<core::Result<OfflineDownload>> download(domain::OfflineLessonRef ref,
                                                        Progress onProgress) {
        auto self = shared_from_this();
        const qint64 id = ref.lessonId;
        if (running.contains(id)) {
            co_return Err{core::UnknownFailure::make()};
        }
        auto run = std::make_shared<Running>();
        running.insert(id, run);
        core::Result<OfflineDownload> result;
        try {
            auto fetching = fetchCopy(std::move(ref), std::move(onProgress), run->token);
            result = co_await std::move(fetching);
        } catch (...) {
            result = Err{core::UnknownFailure::make()};
        }
        if (running.value(id) == run) {
            running.remove(id);
        }
        if (result.isOk()) {
            auto evicting = evictToCap(id);
            co_await std::move(evicting);
        }
        run->finish();
        co_return result;
    }

    QCoro::Task<core::Result<OfflineDownload>> fetchCopy(domain::OfflineLessonRef ref,
                                                         Progress onProgress,
                                                         std::shared_ptr<api::CancelToken> token) {
        auto self = shared_from_this();
        const auto cancelled = [] { return Err{core::UnknownFailure::make()}; };
        if (const auto error = prepare(); error != core::WriteError::none) {
            co_return Err{storageFailure(error)};
        }

        const qint64 id = ref.lessonId;
        auto granting = guarded<QString>([self, id]() -> QCoro::Task<QString> {
            auto ensuring = self->deviceIdentity->ensure();
            api::OfflineDownloadRequest body;
            body.deviceUid = co_await std::move(ensuring);
            auto requesting = self->downloadApi.call(api::LessonDownloadApi::lessonsDownload, id,
                                                     std::move(body));
            co_return requireData(co_await std::move(requesting)).data.manifest;
        });
        auto granted = co_await std::move(granting);
        if (token->isCancelled()) {
            co_return cancelled();
        }
        if (!granted.isOk()) {
            co_return Err{granted.failure()};
        }
        const HlsManifest manifest = HlsManifest::parse(granted.value());
        const QList<TagFile> tags = tagFiles(manifest);
        if (!manifest.isPlayable() ||
            !std::all_of(manifest.uris().begin(), manifest.uris().end(), isFetchable) ||
            !std::all_of(tags.begin(), tags.end(),
                         [](const TagFile& t) { return isFetchable(t.uri); })) {
            co_return Err{core::UnknownFailure::make()};
        }

        OfflineDownload copy =
            OfflineDownload::started(std::move(ref), int(manifest.uris().size()));
        std::exception_ptr unsaved;
        try {
            auto starting = save(copy);
            co_await std::move(starting);
        } catch (...) {
            unsaved = std::current_exception();
        }
        if (unsaved) {
            // No record of the copy: the service's grant for it is given back, as a removal
            // does.
            auto releasing = release(id);
            co_await std::move(releasing);
            std::rethrow_exception(unsaved);
        }
        if (token->isCancelled()) {
            co_return cancelled();
        }
        if (onProgress) {
            onProgress(copy);
        }
        const QDir dir(folder(id));
        const auto fail =
            [&](core::FailurePtr failure) -> QCoro::Task<core::Result<OfflineDownload>> {
            auto saving = save(copy.withStatus(DownloadStatus::failed));
            co_await std::move(saving);
            co_return Err{std::move(failure)};
        };
        if (const auto error = core::makePrivateFolder(dir.path());
            error != core::WriteError::none) {
            auto failing = fail(storageFailure(error));
            co_return co_await std::move(failing);
        }
        // What a run that was killed half-way through a file left behind.
        core::removeStaleParts(dir.path());

        // Segments stored for another playlist are not this copy's: it starts again.
        const QByteArray source = manifest.lines().join(QLatin1Char('\n')).toUtf8();
        {
            QFile stored(dir.filePath(sourceName));
            if (!stored.open(QIODevice::ReadOnly) || stored.readAll() != source) {
                stored.close();
                QDir(dir).removeRecursively();
                if (const auto error = core::makePrivateFolder(dir.path());
                    error != core::WriteError::none) {
                    auto failing = fail(storageFailure(error));
                    co_return co_await std::move(failing);
                }
                auto writingSource = writeFile(dir.filePath(sourceName), source);
                if (const auto error = co_await std::move(writingSource);
                    error != core::WriteError::none) {
                    auto failing = fail(storageFailure(error));
                    co_return co_await std::move(failing);
                }
            }
        }

        // Keys and initialisation sections come first: without them no segment plays.
        qint64 tagBytes = 0;
        for (const auto& tag : tags) {
            auto getting = fetchTo(tag.uri, dir.filePath(tag.name), token, writer);
            auto committing = co_await std::move(getting);
            if (token->isCancelled()) {
                co_return cancelled();
            }
            if (!committing) {
                auto failing = fail(core::NoConnectivity::make());
                co_return co_await std::move(failing);
            }
            const Stored stored = co_await std::move(*committing);
            if (stored.error != core::WriteError::none) {
                auto failing = fail(storageFailure(stored.error));
                co_return co_await std::move(failing);
            }
            if (stored.size < 0) {
                auto failing = fail(core::NoConnectivity::make());
                co_return co_await std::move(failing);
            }
            tagBytes += stored.size;
        }
        copy = copy.withProgress(tagBytes, 0);

        // Segments are fetched a few at a time, each streamed to the writer as it arrives and
        // synced there while the others download; each is counted (progress, row saves) only
        // once synced, in playlist order. A failure stops the ones after it.
        struct Slot {
            int n;
            std::optional<QCoro::Task<std::optional<Stored>>> storing; // none: already stored
            qint64 storedSize = 0;
        };
        auto halt = std::make_shared<api::CancelToken>();
        QObject::connect(token.get(), &api::CancelToken::cancelled, halt.get(),
                         [h = halt.get()] { h->cancel(); });
        if (token->isCancelled()) {
            co_return cancelled();
        }
        // A writer for each segment on the wire: one segment's sync does not hold up the
        // others' writes.
        std::vector<std::shared_ptr<BackgroundWorker>> segmentWriters;
        for (int i = 0; i < segmentsAtOnce; ++i) {
            segmentWriters.push_back(
                std::make_shared<BackgroundWorker>(QStringLiteral("zuvo-segments-%1").arg(i)));
        }
        std::deque<Slot> ahead;
        int next = 0;
        int fetching = 0;
        // Starts fetches while fewer than segmentsAtOnce are on the wire and fewer than twice
        // that wait to be counted; a segment's sync does not hold up the next fetch.
        std::function<void()> fill = [&] {
            while (next < manifest.uris().size() && fetching < segmentsAtOnce &&
                   ahead.size() < std::size_t(2 * segmentsAtOnce) && !halt->isCancelled()) {
                const int n = next++;
                const QString path = dir.filePath(segmentName(n));
                const QFileInfo stored(path);
                if (stored.isFile() && stored.size() >= 1) {
                    ahead.push_back(Slot{n, std::nullopt, stored.size()});
                    continue;
                }
                // A reference into the deque stays valid while more are pushed behind it.
                Slot& slot = ahead.emplace_back(Slot{n, std::nullopt, 0});
                ++fetching;
                slot.storing.emplace(store(manifest.uris().at(n), path, halt,
                                           segmentWriters.at(std::size_t(n % segmentsAtOnce)),
                                           [&fetching, &fill] {
                                               --fetching;
                                               fill();
                                           }));
            }
        };
        core::FailurePtr failure;
        fill();
        while (!ahead.empty()) {
            Slot slot = std::move(ahead.front());
            ahead.pop_front();
            std::optional<Stored> stored = Stored{core::WriteError::none, slot.storedSize};
            if (slot.storing) {
                try {
                    stored = co_await std::move(*slot.storing);
                } catch (...) {
                    if (!failure) {
                        failure = core::UnknownFailure::make();
                    }
                }
            }
            // Once stopped or failed, the rest only end; nothing of them is counted.
            if (failure || token->isCancelled()) {
                halt->cancel();
                continue;
            }
            if (stored && stored->error != core::WriteError::none) {
                failure = storageFailure(stored->error);
            } else if (!stored || stored->size < 0) {
                failure = core::NoConnectivity::make(); // failed, or an empty answer
            }
            if (failure) {
                halt->cancel();
                continue;
            }
            fill();
            copy = copy.withProgress(copy.bytes + stored->size, slot.n + 1);
            if (!slot.storing) {
                continue;
            }
            if (slot.n % 10 == 9) {
                auto saving = save(copy);
                co_await std::move(saving);
            }
            if (onProgress && !token->isCancelled()) {
                onProgress(copy);
            }
        }
        if (token->isCancelled()) {
            co_return cancelled(); // a removed copy gets no row back
        }
        if (!failure && next < manifest.uris().size()) {
            failure = core::UnknownFailure::make(); // never a copy with segments missing
        }
        if (failure) {
            auto failing = fail(std::move(failure));
            co_return co_await std::move(failing);
        }

        auto writingPlaylist =
            writeFile(dir.filePath(playlistName), localPlaylist(manifest, tags).toUtf8());
        const core::WriteError playlistError = co_await std::move(writingPlaylist);
        if (token->isCancelled()) {
            co_return cancelled();
        }
        if (playlistError != core::WriteError::none) {
            auto failing = fail(storageFailure(playlistError));
            co_return co_await std::move(failing);
        }
        copy = copy.withStatus(DownloadStatus::ready);
        auto finishing = save(copy);
        co_await std::move(finishing);
        if (token->isCancelled()) {
            co_return cancelled();
        }
        auto stamping = markUsed(id);
        co_await std::move(stamping);
        if (onProgress) {
            onProgress(copy);
        }
        co_return Ok{copy};
    }

    QCoro::Task<> stopRunning(qint64 lessonId) {
        auto self = shared_from_this();
        const std::shared_ptr<Running> run = running.value(lessonId);
        if (!run) {
            co_return;
        }
        run->token->cancel();
        Join join{run};
        co_await join;
    }

    QCoro::Task<> erase(qint64 lessonId) {
        auto self = shared_from_this();
        const QDir dir(folder(lessonId));
        if (dir.exists()) {
            QDir(dir).removeRecursively();
        }
        auto removing = db->offlineCopies().remove(Condition::equals("lesson_id", lessonId));
        co_await std::move(removing);
    }

    QCoro::Task<> deleteCopy(qint64 lessonId) {
        auto self = shared_from_this();
        auto stopping = stopRunning(lessonId);
        co_await std::move(stopping);
        auto looking = row(lessonId);
        const auto found = co_await std::move(looking);
        if (!found) {
            co_return;
        }
        auto erasing = erase(lessonId);
        co_await std::move(erasing);
        auto releasing = release(lessonId);
        co_await std::move(releasing);
    }

    // Gives the service's grant of a lesson back; whatever it answers is not looked at.
    QCoro::Task<> release(qint64 lessonId) {
        auto self = shared_from_this();
        try {
            auto ensuring = deviceIdentity->ensure();
            const QString uid = co_await std::move(ensuring);
            auto releasing =
                downloadApi.call(api::LessonDownloadApi::lessonsDownloadRelease, lessonId,
                                 api::LessonDownloadApi::lessonsDownloadReleaseQuery(uid));
            co_await std::move(releasing);
        } catch (...) {
            // The copy is gone here whatever the service answers.
        }
    }

    QCoro::Task<> deleteAll() {
        auto self = shared_from_this();
        for (const qint64 id : running.keys()) {
            auto stopping = stopRunning(id);
            co_await std::move(stopping);
        }
        auto selecting = db->offlineCopies().select();
        const auto rows = co_await std::move(selecting);
        for (const auto& r : rows) {
            auto erasing = erase(r.lessonId);
            co_await std::move(erasing);
        }
    }

    QCoro::Task<> evictToCap(std::optional<qint64> keep) {
        auto self = shared_from_this();
        qint64 limit = 0;
        try {
            limit = cap ? cap() : 0;
        } catch (...) {
            co_return; // no cap to keep to
        }
        if (limit <= 0) {
            co_return;
        }
        auto selecting = db->offlineCopies().select();
        auto rows = co_await std::move(selecting);
        qint64 total = 0;
        for (const auto& r : rows) {
            total += r.bytes;
        }
        if (total <= limit) {
            co_return;
        }
        QHash<qint64, qint64> stamps;
        for (const auto& r : rows) {
            stamps.insert(r.lessonId, usedAt(r.lessonId));
        }
        std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
            return stamps.value(a.lessonId) < stamps.value(b.lessonId);
        });
        for (const auto& r : rows) {
            if (total <= limit) {
                break;
            }
            // A running download is never removed under its own feet.
            if (r.lessonId == keep || r.lessonId == playing || running.contains(r.lessonId)) {
                continue;
            }
            auto removing = deleteCopy(r.lessonId);
            co_await std::move(removing);
            total -= r.bytes;
        }
    }
};

OfflineDownloadService::OfflineDownloadService(std::shared_ptr<ZuvoDatabase> db,
                                               api::LessonDownloadApi downloadApi,
                                               std::shared_ptr<DeviceIdentity> deviceIdentity,
                                               QString root, CapFunction cap,
                                               std::shared_ptr<OfflinePlatform> platform,
                                               std::shared_ptr<api::HttpClient> segmentClient,
                                               SegmentLimits limits)
    : state_(std::make_shared<State>(std::move(db), std::move(downloadApi),
                                     std::move(deviceIdentity), std::move(root), std::move(cap),
                                     std::move(platform), std::move(segmentClient), limits)) {}

OfflineDownloadService::~OfflineDownloadService() {
    for (const auto& run : std::as_const(state_->running)) {
        run->token->cancel();
    }
}

std::shared_ptr<api::HttpClient> OfflineDownloadService::makeSegmentClient() {
    return makeSegmentClient(core::mediaCertificateAuthoritiesPem());
}

std::shared_ptr<api::HttpClient>
OfflineDownloadService::makeSegmentClient(const QByteArray& extraAuthoritiesPem,
                                          api::Timeouts timeouts) {
    return makeSegmentClient(core::MediaTrust::forAuthorities(extraAuthoritiesPem), timeouts);
}

std::shared_ptr<api::HttpClient>
OfflineDownloadService::makeSegmentClient(std::shared_ptr<core::MediaTrust> trust,
                                          api::Timeouts timeouts) {
    api::BaseOptions options;
    options.timeouts = timeouts;
    auto client = std::make_shared<api::HttpClient>(std::move(options));
    // Made at the first download: a start that downloads nothing waits for no authorities.
    client->setSslConfiguration([trust = std::move(trust)] { return trust->configuration(); });
    return client;
}

const QString& OfflineDownloadService::root() const {
    return state_->root;
}

QCoro::Task<QList<OfflineDownload>> OfflineDownloadService::list() {
    auto state = state_;
    auto selecting = state->db->offlineCopies().select();
    const auto rows = co_await std::move(selecting);
    QList<OfflineDownload> out;
    for (const auto& r : rows) {
        out.append(state->toDownload(r));
    }
    co_return out;
}

QCoro::Task<std::optional<OfflineDownload>> OfflineDownloadService::forLesson(qint64 lessonId) {
    auto state = state_;
    auto looking = state->row(lessonId);
    const auto found = co_await std::move(looking);
    if (!found) {
        co_return std::nullopt;
    }
    co_return state->toDownload(*found);
}

Outcome<OfflineDownload> OfflineDownloadService::download(domain::OfflineLessonRef lesson,
                                                          Progress onProgress) {
    return state_->download(std::move(lesson), std::move(onProgress));
}

QCoro::Task<> OfflineDownloadService::deleteCopy(qint64 lessonId) {
    return state_->deleteCopy(lessonId);
}

QCoro::Task<> OfflineDownloadService::deleteAll() {
    return state_->deleteAll();
}

QCoro::Task<std::optional<QString>> OfflineDownloadService::playablePath(qint64 lessonId) {
    auto state = state_;
    auto looking = state->row(lessonId);
    const auto found = co_await std::move(looking);
    if (!found || DownloadStatus::fromName(found->status) != DownloadStatus::ready) {
        co_return std::nullopt;
    }
    const QString path = QDir(state->folder(lessonId)).filePath(playlistName);
    if (!QFileInfo(path).isFile()) {
        co_return std::nullopt;
    }
    state->playing = lessonId;
    auto stamping = state->markUsed(lessonId);
    co_await std::move(stamping);
    co_return path;
}

QCoro::Task<qint64> OfflineDownloadService::freeBytes() {
    co_return state_->platform ? state_->platform->freeBytes() : -1;
}

QCoro::Task<> OfflineDownloadService::enforceCacheCap() {
    return state_->evictToCap(std::nullopt);
}

} // namespace zuvo::data
