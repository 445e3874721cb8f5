#include "zuvo_data/src/prefs/key_value_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <limits>
#include <stdexcept>

namespace zuvo::data {

using Json = nlohmann::ordered_json;

namespace {

std::runtime_error failure(const QString& what) {
    return std::runtime_error(what.toStdString());
}

Json readFile(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        return Json::object();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw failure(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    file.close();
    Json parsed = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        const QString aside = path + QStringLiteral(".corrupt");
        QFile::remove(aside);
        QFile::rename(path, aside);
        return Json::object();
    }
    return parsed;
}

void writeFile(const QString& path, const std::string& text) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        throw failure(QStringLiteral("cannot create the folder of %1").arg(path));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw failure(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    }
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit()) {
        throw failure(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    }
}

} // namespace

QString JsonPreferencesStore::defaultPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(folder).filePath(QStringLiteral("preferences.json"));
}

JsonPreferencesStore::JsonPreferencesStore(QString path, Json values)
    : path_(std::move(path)), values_(std::move(values)),
      writer_(std::make_shared<BackgroundWorker>(QStringLiteral("zuvo-preferences"))) {}

QCoro::Task<std::shared_ptr<JsonPreferencesStore>> JsonPreferencesStore::load(QString filePath) {
    auto store = std::make_shared<JsonPreferencesStore>(filePath, Json::object());
    // Read on the store's own writer thread, so no write can come before the load.
    auto reading = store->writer_->run<Json>([filePath]() { return readFile(filePath); });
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
        writer_->run<void>([path = path_, text = std::move(text)]() { writeFile(path, text); });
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
