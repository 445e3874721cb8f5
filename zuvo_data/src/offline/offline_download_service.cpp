#include "zuvo_data/src/offline/offline_download_service.h"

#include "zuvo_api/src/client/media_trust.h"
#include "zuvo_data/src/offline/hls_manifest.h"
#include "zuvo_data/src/repository_frame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <chrono>
#include <coroutine>
#include <cstdio>
#include <optional>
#include <qcoro/qcorofuture.h>
#include <unistd.h>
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

// Writes `bytes` to a hidden ".<name>.part" beside `path`, flushes it to disk and renames it
// over `path`; false (and no ".part" left) when any step fails.
bool writeAtomically(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    const QString part = target.dir().filePath(QLatin1Char('.') + target.fileName() + ".part");
    QFile file(part);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const bool written =
        file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0;
    file.close();
    if (!written || std::rename(QFile::encodeName(part).constData(),
                                QFile::encodeName(path).constData()) != 0) {
        QFile::remove(part);
        return false;
    }
    return true;
}

QCoro::Task<bool> writeOnWorker(QString path, QByteArray bytes) {
    auto future = QtConcurrent::run(writeAtomically, std::move(path), std::move(bytes));
    auto finishing = qCoro(future).waitForFinished();
    co_return co_await std::move(finishing);
}

// An absolute http or https address with a host: nothing else is ever fetched.
bool isFetchable(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "https" || scheme == "http") && !url.host().isEmpty();
}

db::OfflineCopiesCompanion rowOf(const OfflineDownload& d) {
    return db::OfflineCopiesCompanion::insert(d.lesson.lessonId, d.lesson.lessonTitle,
                                              d.lesson.courseSlug, d.lesson.courseTitle,
                                              d.status.name(), d.bytes, d.done, d.total);
}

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
    std::optional<qint64> playing;
    bool prepared = false;
    QHash<qint64, std::shared_ptr<Running>> running;

    State(std::shared_ptr<ZuvoDatabase> db_, api::LessonDownloadApi api_,
          std::shared_ptr<DeviceIdentity> identity_, QString root_, CapFunction cap_,
          std::shared_ptr<OfflinePlatform> platform_, std::shared_ptr<api::HttpClient> segments_)
        : db(std::move(db_)), downloadApi(std::move(api_)), deviceIdentity(std::move(identity_)),
          root(std::move(root_)), cap(std::move(cap_)), platform(std::move(platform_)),
          segments(std::move(segments_)) {}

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

    void prepare() {
        if (prepared) {
            return;
        }
        prepared = true;
        QDir().mkpath(root);
        if (platform) {
            platform->prepare(root);
        }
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

    QCoro::Task<std::optional<QByteArray>> fetch(QString address,
                                                 std::shared_ptr<api::CancelToken> token) {
        auto self = shared_from_this();
        auto options = api::RequestOptions::make("GET", address);
        options->cancelToken = std::move(token);
        try {
            auto sending = segments->send(options);
            auto answer = co_await std::move(sending);
            co_return std::move(answer.body);
        } catch (...) {
            co_return std::nullopt;
        }
    }

    QCoro::Task<> markUsed(qint64 lessonId) {
        auto self = shared_from_this();
        const QString path = QDir(folder(lessonId)).filePath(stampName);
        auto writing = writeOnWorker(path, QByteArray::number(microsNow()));
        co_await std::move(writing); // a stamp that cannot be written is left out
    }

    qint64 usedAt(qint64 lessonId) const {
        QFile file(QDir(folder(lessonId)).filePath(stampName));
        if (!file.open(QIODevice::ReadOnly)) {
            return 0;
        }
        bool ok = false;
        const qint64 at = file.read(64).trimmed().toLongLong(&ok);
        return ok ? at : 0;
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
        prepare();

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
        if (!manifest.isPlayable() ||
            !std::all_of(manifest.uris().begin(), manifest.uris().end(), isFetchable)) {
            co_return Err{core::UnknownFailure::make()};
        }

        OfflineDownload copy =
            OfflineDownload::started(std::move(ref), int(manifest.uris().size()));
        auto starting = save(copy);
        co_await std::move(starting);
        if (token->isCancelled()) {
            co_return cancelled();
        }
        if (onProgress) {
            onProgress(copy);
        }
        const QDir dir(folder(id));
        QDir().mkpath(dir.path());

        const auto fail =
            [&](core::FailurePtr failure) -> QCoro::Task<core::Result<OfflineDownload>> {
            auto saving = save(copy.withStatus(DownloadStatus::failed));
            co_await std::move(saving);
            co_return Err{std::move(failure)};
        };

        // The write of segment n runs on a worker while segment n + 1 is fetched; it is
        // counted (progress, row saves) before the next one, so both stay in playlist order.
        struct PendingWrite {
            QCoro::Task<bool> write;
            qint64 size;
            int n;
        };
        std::optional<PendingWrite> pending;
        // False when the write in flight failed.
        const auto settle = [&]() -> QCoro::Task<bool> {
            if (!pending) {
                co_return true;
            }
            PendingWrite p = std::move(*pending);
            pending.reset();
            const bool written = co_await std::move(p.write);
            if (token->isCancelled()) {
                co_return true; // the caller stops; a removed copy gets no row back
            }
            if (!written) {
                co_return false;
            }
            copy = copy.withProgress(copy.bytes + p.size, p.n + 1);
            if (p.n % 10 == 9) {
                auto saving = save(copy);
                co_await std::move(saving);
            }
            if (onProgress && !token->isCancelled()) {
                onProgress(copy);
            }
            co_return true;
        };
        // Settles the write in flight; what to end with when stopped or when that write failed.
        const auto settleOrEnd =
            [&]() -> QCoro::Task<std::optional<core::Result<OfflineDownload>>> {
            auto settling = settle();
            const bool settled = co_await std::move(settling);
            if (token->isCancelled()) {
                co_return cancelled();
            }
            if (!settled) {
                auto failing = fail(core::UnknownFailure::make());
                co_return co_await std::move(failing);
            }
            co_return std::nullopt;
        };

        for (int n = 0; n < manifest.uris().size(); ++n) {
            const QString path = dir.filePath(segmentName(n));
            const QFileInfo stored(path);
            if (stored.isFile() && stored.size() >= 1) {
                auto settling = settleOrEnd();
                if (auto end = co_await std::move(settling)) {
                    co_return std::move(*end);
                }
                copy = copy.withProgress(copy.bytes + stored.size(), n + 1);
                continue;
            }
            auto getting = fetch(manifest.uris().at(n), token);
            const auto body = co_await std::move(getting);
            auto settling = settleOrEnd();
            if (auto end = co_await std::move(settling)) {
                co_return std::move(*end);
            }
            if (!body) {
                auto failing = fail(core::NoConnectivity::make());
                co_return co_await std::move(failing);
            }
            pending = PendingWrite{writeOnWorker(path, *body), body->size(), n};
        }
        auto settlingLast = settleOrEnd();
        if (auto end = co_await std::move(settlingLast)) {
            co_return std::move(*end);
        }

        auto writingPlaylist =
            writeOnWorker(dir.filePath(playlistName), manifest.localise(segmentName).toUtf8());
        const bool playlistWritten = co_await std::move(writingPlaylist);
        if (token->isCancelled()) {
            co_return cancelled();
        }
        if (!playlistWritten) {
            auto failing = fail(core::UnknownFailure::make());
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
                                               std::shared_ptr<api::HttpClient> segmentClient)
    : state_(std::make_shared<State>(std::move(db), std::move(downloadApi),
                                     std::move(deviceIdentity), std::move(root), std::move(cap),
                                     std::move(platform), std::move(segmentClient))) {}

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
    api::BaseOptions options;
    options.timeouts = timeouts;
    auto client = std::make_shared<api::HttpClient>(std::move(options));
    client->setSslConfiguration(api::mediaSslConfiguration(extraAuthoritiesPem));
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
