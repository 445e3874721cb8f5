#include "zuvo_data/src/prefs/key_value_store.h"

#include "zuvo_core/src/checked_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace zuvo::data {

using Json = nlohmann::ordered_json;

namespace {

QString backupPath(const QString& path) {
    return path + QStringLiteral(".bak");
}

enum class FileState { missing, unreadable, damaged, good };

FileState readValues(const QString& path, Json& values) {
    QFile file(path);
    if (!file.exists()) {
        return FileState::missing;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return FileState::unreadable;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return FileState::unreadable;
    }
    auto parsed = JsonPreferencesStore::parse(bytes);
    if (!parsed) {
        return FileState::damaged;
    }
    values = std::move(*parsed);
    return FileState::good;
}

// Moves a damaged file aside as "<name>.corrupt-<UTC time>", keeping the newest few.
QString setAside(const QString& path) {
    const QFileInfo info(path);
    const QString prefix = info.fileName() + QStringLiteral(".corrupt-");
    const QString aside =
        path.left(path.size() - info.fileName().size()) + prefix +
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmsszzz'Z'"));
    QFile::remove(aside);
    if (!QFile::rename(path, aside)) {
        return {};
    }
    QDir folder = info.absoluteDir();
    const QStringList kept = folder.entryList({prefix + QLatin1Char('*')}, QDir::Files, QDir::Name);
    for (qsizetype i = 0; i + JsonPreferencesStore::keptDamagedFiles < kept.size(); ++i) {
        folder.remove(kept.at(i));
    }
    return aside;
}

// The main file; else (saying so once on standard error) the backup; else nothing.
Json readFile(const QString& path) {
    Json values = Json::object();
    const FileState main = readValues(path, values);
    if (main == FileState::good || main == FileState::missing) {
        return values;
    }
    QString what = main == FileState::unreadable ? QStringLiteral("cannot be read")
                                                 : QStringLiteral("does not parse");
    if (main == FileState::damaged) {
        const QString aside = setAside(path);
        if (!aside.isEmpty()) {
            what += QStringLiteral(" (kept as %1)").arg(QFileInfo(aside).fileName());
        }
    }
    const bool restored = readValues(backupPath(path), values) == FileState::good;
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

void replaceFile(const QString& path, const std::string& text) {
    core::writeFileChecked(path, QByteArray(text.data(), qsizetype(text.size())));
}

// The file, then its backup. The write has succeeded once the file is replaced; a backup that
// cannot be written leaves the older one.
void writeFile(const QString& path, const std::string& text) {
    replaceFile(path, text);
    try {
        replaceFile(backupPath(path), text);
    } catch (const core::StorageError&) {
    }
}

} // namespace

QString JsonPreferencesStore::defaultPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(folder).filePath(QStringLiteral("preferences.json"));
}

std::optional<Json> JsonPreferencesStore::parse(const QByteArray& text) {
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        return std::nullopt;
    }
    return parsed;
}

JsonPreferencesStore::JsonPreferencesStore(QString path, Json values)
    : path_(std::move(path)), values_(std::move(values)) {}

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
    store->values_ = co_await std::move(reading);
    co_return store;
}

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
        if (!item.is_string()) {
            return std::nullopt;
        }
        out.append(QString::fromStdString(item.get<std::string>()));
    }
    return out;
}

QCoro::Task<> JsonPreferencesStore::persist() {
    std::string text = values_.dump(2, ' ', false, Json::error_handler_t::replace);
    auto writing =
        writer().run<void>([path = path_, text = std::move(text)]() { writeFile(path, text); });
    co_await std::move(writing);
}

QCoro::Task<> JsonPreferencesStore::setString(QString key, QString value) {
    values_[key.toStdString()] = value.toStdString();
    return persist();
}

QCoro::Task<> JsonPreferencesStore::setBool(QString key, bool value) {
    values_[key.toStdString()] = value;
    return persist();
}

QCoro::Task<> JsonPreferencesStore::setInt(QString key, qint64 value) {
    values_[key.toStdString()] = value;
    return persist();
}

QCoro::Task<> JsonPreferencesStore::setStringList(QString key, QStringList value) {
    Json list = Json::array();
    for (const auto& s : value) {
        list.push_back(s.toStdString());
    }
    values_[key.toStdString()] = std::move(list);
    return persist();
}

QCoro::Task<> JsonPreferencesStore::remove(QString key) {
    values_.erase(key.toStdString());
    return persist();
}

} // namespace zuvo::data
