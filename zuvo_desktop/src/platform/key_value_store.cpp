/*
 * Keeps preferences as one JSON object in memory and mirrors it to a file. The file is read once,
 * in open(); getters look only at the memory copy, while setters change it and then rewrite the
 * file before their coroutine ends. When saving fails, the exception reaches the caller through
 * the task, but memory keeps the new value. No lock guards the data, so calls must not overlap
 * across threads.
 */
#include "zuvo_desktop/src/platform/key_value_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace zuvo::desktop {

using Json = nlohmann::ordered_json;

// Defined here so that users of the header need no JSON library. The value must stay an object,
// since it is indexed by key.
struct JsonFileKeyValueStore::Data {
    Json values = Json::object();
};

namespace {

// The pointer leads into the store and holds only until the next write.
const Json* find(const Json& values, const QString& key) {
    auto it = values.find(key.toStdString());
    return it == values.end() ? nullptr : &*it;
}

std::runtime_error failure(const QString& what) {
    return std::runtime_error(what.toStdString());
}

} // namespace

JsonFileKeyValueStore::JsonFileKeyValueStore(QString path)
    : path_(std::move(path)), data_(std::make_shared<Data>()) {}

std::shared_ptr<JsonFileKeyValueStore> JsonFileKeyValueStore::open(const QString& filePath) {
    // The constructor is private, out of reach for make_shared.
    std::shared_ptr<JsonFileKeyValueStore> store(new JsonFileKeyValueStore(filePath));
    const QFileInfo info(filePath);
    if (!QDir().mkpath(info.absolutePath())) {
        throw failure(QStringLiteral("cannot create the folder of %1").arg(filePath));
    }
    QFile file(filePath);
    // The file first appears with the first write.
    if (!file.exists()) {
        return store;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw failure(QStringLiteral("cannot read %1: %2").arg(filePath, file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    file.close();
    // With exceptions turned off, broken text gives a discarded value. Valid JSON of another kind,
    // such as a list, is refused as well.
    auto parsed = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        const QString aside = filePath + QStringLiteral(".corrupt");
        // rename does not overwrite, so an earlier set-aside file must go first; only the latest
        // is kept.
        QFile::remove(aside);
        QFile::rename(filePath, aside);
        qWarning("preferences: %s is not a JSON object; starting empty", qPrintable(filePath));
        return store;
    }
    store->data_->values = std::move(parsed);
    return store;
}

std::optional<QString> JsonFileKeyValueStore::getString(const QString& key) const {
    const Json* v = find(data_->values, key);
    if (!v || !v->is_string()) {
        return std::nullopt;
    }
    return QString::fromStdString(v->get<std::string>());
}

std::optional<bool> JsonFileKeyValueStore::getBool(const QString& key) const {
    const Json* v = find(data_->values, key);
    if (!v || !v->is_boolean()) {
        return std::nullopt;
    }
    return v->get<bool>();
}

std::optional<qint64> JsonFileKeyValueStore::getInt(const QString& key) const {
    const Json* v = find(data_->values, key);
    // True for signed and unsigned integers, but not for 3.0, which is held as a float.
    if (!v || !v->is_number_integer()) {
        return std::nullopt;
    }
    // The parser stores non-negative numbers as unsigned. One above 9223372036854775807 answers
    // nothing instead of wrapping to a negative value.
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())) {
            return std::nullopt;
        }
        return static_cast<qint64>(u);
    }
    // Reached by negative numbers and by values setInt stored in this run, which are signed.
    return v->get<qint64>();
}

std::optional<QStringList> JsonFileKeyValueStore::getStringList(const QString& key) const {
    const Json* v = find(data_->values, key);
    if (!v || !v->is_array()) {
        return std::nullopt;
    }
    QStringList out;
    for (const auto& item : *v) {
        // A single item of another type voids the whole list. An empty array gives an empty list,
        // which differs from no value.
        if (!item.is_string()) {
            return std::nullopt;
        }
        out.append(QString::fromStdString(item.get<std::string>()));
    }
    return out;
}

void JsonFileKeyValueStore::save() const {
    // The text goes to a temporary file that replaces the old one only on commit, so a crash
    // midway leaves the old preferences whole.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) {
        throw failure(QStringLiteral("cannot write %1: %2").arg(path_, file.errorString()));
    }
    // Invalid UTF-8 is replaced with a substitute character; by default dump would throw.
    const std::string text = data_->values.dump(2, ' ', false, Json::error_handler_t::replace);
    file.write(text.data(), static_cast<qint64>(text.size()));
    // Also reports a failed write from the line above, as QSaveFile remembers it.
    if (!file.commit()) {
        throw failure(QStringLiteral("cannot write %1: %2").arg(path_, file.errorString()));
    }
}

QCoro::Task<> JsonFileKeyValueStore::setString(QString key, QString value) {
    data_->values[key.toStdString()] = value.toStdString();
    save();
    co_return;
}

QCoro::Task<> JsonFileKeyValueStore::setBool(QString key, bool value) {
    data_->values[key.toStdString()] = value;
    save();
    co_return;
}

QCoro::Task<> JsonFileKeyValueStore::setInt(QString key, qint64 value) {
    data_->values[key.toStdString()] = value;
    save();
    co_return;
}

QCoro::Task<> JsonFileKeyValueStore::setStringList(QString key, QStringList value) {
    // Starts as an array so that an empty list is saved as [] and not as null.
    Json list = Json::array();
    for (const auto& s : value) {
        list.push_back(s.toStdString());
    }
    data_->values[key.toStdString()] = std::move(list);
    save();
    co_return;
}

QCoro::Task<> JsonFileKeyValueStore::remove(QString key) {
    // Erasing an absent key changes nothing, yet the file is still rewritten.
    data_->values.erase(key.toStdString());
    save();
    co_return;
}

} // namespace zuvo::desktop
