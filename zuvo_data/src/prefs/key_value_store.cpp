/*
 * Keeps preferences in memory and mirrors each change to a JSON file. Loading runs readFile on the
 * worker thread, which falls back to the backup when the main file is unusable. A setter changes
 * the values in memory first and then calls persist, which queues a job on the same worker. That
 * job merges the unsaved changes into what the file holds at that moment, under a lock shared with
 * other processes, and replaces the file and then its backup. The map of unsaved changes is
 * touched by those jobs alone, which run one after another, so it needs no lock of its own.
 */
#include "zuvo_data/src/prefs/key_value_store.h"

#include "zuvo_core/src/checked_file.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace zuvo::data {

using Json = nlohmann::ordered_json;

namespace {

QString backupPath(const QString& path) {
    return path + QStringLiteral(".bak");
}

// Unreadable and damaged are kept apart because only a damaged file is moved aside; one that
// cannot be opened or read stays where it is.
enum class FileState { missing, unreadable, damaged, good };

struct FileRead {
    FileState state = FileState::missing;
    // Why a damaged file is damaged.
    QString why;
};

// Fills `values` only when the result is good; otherwise the caller's object is left as it was.
FileRead readValues(const QString& path, Json& values) {
    QFile file(path);
    if (!file.exists()) {
        return {FileState::missing, {}};
    }
    const QString tooLarge =
        QStringLiteral("is larger than %1 bytes").arg(JsonPreferencesStore::maxFileBytes);
    // Measured before anything is read: a huge (or sparse) file is never taken in.
    if (QFileInfo(path).size() > JsonPreferencesStore::maxFileBytes) {
        return {FileState::damaged, tooLarge};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return {FileState::unreadable, {}};
    }
    // One byte more than allowed tells a file that grew since it was measured.
    const QByteArray bytes = file.read(JsonPreferencesStore::maxFileBytes + 1);
    // Checked before the size and the parse, so that a read cut short by an error is not mistaken
    // for a damaged file.
    if (file.error() != QFileDevice::NoError) {
        return {FileState::unreadable, {}};
    }
    if (bytes.size() > JsonPreferencesStore::maxFileBytes) {
        return {FileState::damaged, tooLarge};
    }
    auto parsed = JsonPreferencesStore::parse(bytes);
    if (!parsed) {
        return {FileState::damaged, QStringLiteral("does not parse")};
    }
    values = std::move(*parsed);
    return {FileState::good, {}};
}

// Moves a damaged file aside as "<name>.corrupt-<UTC time>", keeping the newest few.
QString setAside(const QString& path) {
    const QFileInfo info(path);
    const QString prefix = info.fileName() + QStringLiteral(".corrupt-");
    const QString aside =
        path.left(path.size() - info.fileName().size()) + prefix +
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmsszzz'Z'"));
    // QFile::rename does not overwrite an existing file, so a leftover of the same name has to go
    // first.
    QFile::remove(aside);
    // An empty result means the file could not be moved; the callers then leave the "kept as" part
    // out of their message.
    if (!QFile::rename(path, aside)) {
        return {};
    }
    QDir folder = info.absoluteDir();
    const QStringList kept = folder.entryList({prefix + QLatin1Char('*')}, QDir::Files, QDir::Name);
    // The time in the names has a fixed width, so sorting by name puts the oldest first. With 5
    // such files and 3 to keep, indexes 0 and 1 are removed.
    for (qsizetype i = 0; i + JsonPreferencesStore::keptDamagedFiles < kept.size(); ++i) {
        folder.remove(kept.at(i));
    }
    return aside;
}

// The main file; else (saying so once on standard error) the backup; else nothing.
Json readFile(const QString& path) {
    Json values = Json::object();
    const FileRead main = readValues(path, values);
    if (main.state == FileState::good || main.state == FileState::missing) {
        return values;
    }
    QString what =
        main.state == FileState::unreadable ? QStringLiteral("cannot be read") : main.why;
    if (main.state == FileState::damaged) {
        const QString aside = setAside(path);
        if (!aside.isEmpty()) {
            what += QStringLiteral(" (kept as %1)").arg(QFileInfo(aside).fileName());
        }
    }
    const bool restored = readValues(backupPath(path), values).state == FileState::good;
    if (!restored) {
        values = Json::object();
    }
    const QString message =
        QStringLiteral("preferences: %1 %2; %3\n")
            .arg(QDir::toNativeSeparators(path), what,
                 restored ? QStringLiteral("loaded the backup")
                          : QStringLiteral("no usable backup, starting from defaults"));
    std::fputs(message.toLocal8Bit().constData(), stderr);
    return values;
}

// An advisory lock on "<file>.lock", held while one process reads, changes and replaces the
// file. Released when the holder ends, however it ends. Without a lock file (no folder, no
// space for it) the write goes ahead unlocked and fails or succeeds on its own.
class WriteLock {
public:
    // The lock is taken on a separate file because the preferences file itself is replaced at each
    // write, and a lock on it would stay with the replaced file. O_CLOEXEC keeps programs started
    // by this process from inheriting the descriptor, and with it the lock.
    explicit WriteLock(const QString& path) {
        core::makePrivateFolder(QFileInfo(path).absolutePath());
        fd_ = ::open(QFile::encodeName(path + QStringLiteral(".lock")).constData(),
                     O_RDWR | O_CREAT | O_CLOEXEC, core::privateFileMode);
        if (fd_ < 0) {
            return;
        }
        // Tries without blocking, pausing 5 ms between attempts, so the wait can end at the
        // deadline; a blocking flock would have no time limit. An interrupted call is simply tried
        // again.
        QDeadlineTimer deadline(JsonPreferencesStore::lockWaitMilliseconds);
        for (;;) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) {
                // A file system without locks.
                return;
            }
            // The destructor does not run for an object whose constructor throws, so the
            // descriptor is closed here.
            if (deadline.hasExpired()) {
                ::close(fd_);
                fd_ = -1;
                throw core::StorageError(core::WriteError::failed,
                                         QStringLiteral("%1 stays locked by another process")
                                             .arg(QDir::toNativeSeparators(path)));
            }
            QThread::msleep(5);
        }
    }
    ~WriteLock() {
        if (fd_ >= 0) {
            ::flock(fd_, LOCK_UN);
            ::close(fd_);
        }
    }
    // A copy would close the same descriptor a second time.
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    int fd_ = -1;
};

void replaceFile(const QString& path, const std::string& text) {
    core::writeFileChecked(path, QByteArray(text.data(), qsizetype(text.size())));
}

// The file, then its backup. The write has succeeded once the file is replaced; a backup that
// cannot be written leaves the older one.
void writeFile(const QString& path, const std::string& text) {
    // The main file goes first: if this throws, the backup has not been touched.
    replaceFile(path, text);
    try {
        replaceFile(backupPath(path), text);
    } catch (const core::StorageError&) {
    }
}

// A write whose file would not load again.
class TooLarge : public core::StorageError {
public:
    // A type of its own, because the error code is the same as for a lock timeout and persist has
    // to tell the two apart.
    explicit TooLarge(const QString& detail)
        : core::StorageError(core::WriteError::failed, detail) {}
};

// Sets the changed keys over what the file holds now (or, when it holds nothing usable, over
// `fallback`) and writes the result.
void writeChanges(const QString& path, const std::map<std::string, std::optional<Json>>& changes,
                  const Json& fallback) {
    // Held from the read to the replacement; otherwise a change another process wrote in between
    // would be lost. A lock that cannot be had in time throws here, before the file is touched.
    const WriteLock lock(path);
    Json values = Json::object();
    const FileRead current = readValues(path, values);
    if (current.state != FileState::good) {
        if (current.state == FileState::damaged) {
            const QString aside = setAside(path);
            const QString message =
                QStringLiteral("preferences: %1 %2%3; writing this run's values\n")
                    .arg(QDir::toNativeSeparators(path), current.why,
                         aside.isEmpty()
                             ? QString()
                             : QStringLiteral(" (kept as %1)").arg(QFileInfo(aside).fileName()));
            std::fputs(message.toLocal8Bit().constData(), stderr);
        }
        // This covers a missing file too, so the first write stores everything in memory and not
        // just the changed keys.
        values = fallback;
    }
    // A change without a value removes its key, and keys not named keep what the file holds:
    // {"a":1,"b":2} with "a" removed and "c" set to 3 becomes {"b":2,"c":3}.
    for (const auto& [key, value] : changes) {
        if (value) {
            values[key] = *value;
        } else {
            values.erase(key);
        }
    }
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw
    // and fail the whole write.
    const std::string text = values.dump(2, ' ', false, Json::error_handler_t::replace);
    if (qint64(text.size()) > JsonPreferencesStore::maxFileBytes) {
        // It would not load again: the file keeps what it holds.
        throw TooLarge(QStringLiteral("%1 would be larger than %2 bytes")
                           .arg(QDir::toNativeSeparators(path))
                           .arg(JsonPreferencesStore::maxFileBytes));
    }
    writeFile(path, text);
}

} // namespace

QString JsonPreferencesStore::defaultPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(folder).filePath(QStringLiteral("preferences.json"));
}

namespace {

// The parser's tree builder, stopping the parse at the first value nested deeper than
// maxDepth, before anything below it is built.
class ShallowTree : public nlohmann::detail::json_sax_dom_parser<Json> {
    using Tree = nlohmann::detail::json_sax_dom_parser<Json>;

public:
    // With `false` the tree builder records a parse error instead of throwing it, which is why
    // parse asks is_errored.
    explicit ShallowTree(Json& into) : Tree(into, false) {}

    // These methods are not virtual. They take effect because sax_parse is a template that calls
    // them on ShallowTree itself. Returning false ends the parse; the outermost object counts as
    // depth 1, so 64 levels pass and the 65th stops it.
    bool start_object(std::size_t n) {
        return ++depth_ <= JsonPreferencesStore::maxDepth && Tree::start_object(n);
    }
    bool start_array(std::size_t n) {
        return ++depth_ <= JsonPreferencesStore::maxDepth && Tree::start_array(n);
    }
    // Stepping back at each end makes the count one of nesting, not of containers: [[],[]] reaches
    // depth 2, not 3.
    bool end_object() {
        --depth_;
        return Tree::end_object();
    }
    bool end_array() {
        --depth_;
        return Tree::end_array();
    }

private:
    int depth_ = 0;
};

} // namespace

std::optional<Json> JsonPreferencesStore::parse(const QByteArray& text) {
    if (text.size() > maxFileBytes) {
        return std::nullopt;
    }
    Json parsed;
    ShallowTree tree(parsed);
    // Valid JSON is not enough: "[1]" and "3" parse but are not objects, and empty text does not
    // parse at all.
    if (!Json::sax_parse(text.begin(), text.end(), &tree) || tree.is_errored() ||
        !parsed.is_object()) {
        return std::nullopt;
    }
    return parsed;
}

JsonPreferencesStore::JsonPreferencesStore(QString path, Json values)
    : path_(std::move(path)), values_(std::move(values)) {}

// Tests and sets writer_ without a lock, so calls must come from one thread at a time. Using one
// worker for the load and the writes is what keeps them in order.
BackgroundWorker& JsonPreferencesStore::writer() {
    if (!writer_) {
        writer_ = std::make_shared<BackgroundWorker>(QStringLiteral("zuvo-preferences"));
    }
    return *writer_;
}

QCoro::Task<std::shared_ptr<JsonPreferencesStore>> JsonPreferencesStore::load(QString filePath) {
    auto store = std::make_shared<JsonPreferencesStore>(filePath, Json::object());
    // Read on the store's own writer thread, so no write can come before the load.
    auto reading = store->writer().run<Json>([filePath]() { return readFile(filePath); });
    // The caller gets the store only after this line, so it cannot read the empty object the store
    // was created with.
    store->values_ = co_await std::move(reading);
    co_return store;
}

// The pointer holds only until values_ next changes, as adding or erasing a key may move the
// entries. The getters copy the value out at once.
const Json* JsonPreferencesStore::find(const QString& key) const {
    const auto it = values_.find(key.toStdString());
    return it == values_.end() ? nullptr : &*it;
}

std::optional<QString> JsonPreferencesStore::getString(const QString& key) const {
    const Json* v = find(key);
    if (!v || !v->is_string()) {
        return std::nullopt;
    }
    return QString::fromStdString(v->get<std::string>());
}

std::optional<bool> JsonPreferencesStore::getBool(const QString& key) const {
    const Json* v = find(key);
    if (!v || !v->is_boolean()) {
        return std::nullopt;
    }
    return v->get<bool>();
}

std::optional<qint64> JsonPreferencesStore::getInt(const QString& key) const {
    const Json* v = find(key);
    if (!v || !v->is_number_integer()) {
        return std::nullopt;
    }
    // Integers from 0 up are parsed as unsigned and can exceed qint64: 9223372036854775808 reads
    // as absent instead of turning negative. A number written as 3.0 is not an integer here and is
    // absent as well.
    if (v->is_number_unsigned() &&
        v->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max())) {
        return std::nullopt;
    }
    return v->get<qint64>();
}

std::optional<QStringList> JsonPreferencesStore::getStringList(const QString& key) const {
    const Json* v = find(key);
    if (!v || !v->is_array()) {
        return std::nullopt;
    }
    QStringList out;
    for (const auto& item : *v) {
        // One item of another type makes the whole list absent: ["a",1] gives none, while [] gives
        // an empty list.
        if (!item.is_string()) {
            return std::nullopt;
        }
        out.append(QString::fromStdString(item.get<std::string>()));
    }
    return out;
}

QCoro::Task<> JsonPreferencesStore::persist(std::string key, std::optional<Json> value) {
    // The job owns copies of all it needs, so it does not touch values_ while the caller's thread
    // goes on changing it. The map is shared by pointer and outlives the store if a job still
    // needs it.
    auto writing = writer().run<void>([path = path_, unsaved = unsaved_, key = std::move(key),
                                       value = std::move(value), fallback = values_]() mutable {
        (*unsaved)[std::move(key)] = std::move(value);
        // Any failure other than TooLarge leaves the map filled. If writing "a" fails, the next
        // write of "b" carries both, and a newer change of "a" replaces the older one.
        try {
            writeChanges(path, *unsaved, fallback);
        } catch (const TooLarge&) {
            // Would fail the same way at every later write.
            unsaved->clear();
            throw;
        }
        unsaved->clear();
    });
    co_await std::move(writing);
}

QCoro::Task<> JsonPreferencesStore::setString(QString key, QString value) {
    std::string name = key.toStdString();
    Json stored = value.toStdString();
    // Memory is changed before persist is called, so reads see the value at once and the fallback
    // copied there includes it. The other setters and remove keep the same order.
    values_[name] = stored;
    return persist(std::move(name), std::move(stored));
}

QCoro::Task<> JsonPreferencesStore::setBool(QString key, bool value) {
    std::string name = key.toStdString();
    values_[name] = value;
    return persist(std::move(name), Json(value));
}

QCoro::Task<> JsonPreferencesStore::setInt(QString key, qint64 value) {
    std::string name = key.toStdString();
    values_[name] = value;
    return persist(std::move(name), Json(value));
}

QCoro::Task<> JsonPreferencesStore::setStringList(QString key, QStringList value) {
    // Starts as an array on purpose: a default Json is null, and an empty list stored that way
    // would read back as absent.
    Json list = Json::array();
    for (const auto& s : value) {
        list.push_back(s.toStdString());
    }
    std::string name = key.toStdString();
    values_[name] = list;
    return persist(std::move(name), std::move(list));
}

QCoro::Task<> JsonPreferencesStore::remove(QString key) {
    std::string name = key.toStdString();
    values_.erase(name);
    // No value tells the write job to erase the key. The file is rewritten even when the key was
    // not there.
    return persist(std::move(name), std::nullopt);
}

} // namespace zuvo::data
