#pragma once

#include "zuvo_data/src/db/background_worker.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::data {

// The key-value preferences store: texts, booleans, integers and text lists by key. Reads
// answer at once from memory; a write is visible to reads at once and its task completes once
// the value is on disk (or throws when it could not be written). A key holding another type
// reads as absent.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual std::optional<QString> getString(const QString& key) const = 0;
    virtual std::optional<bool> getBool(const QString& key) const = 0;
    virtual std::optional<qint64> getInt(const QString& key) const = 0;
    virtual std::optional<QStringList> getStringList(const QString& key) const = 0;

    virtual QCoro::Task<> setString(QString key, QString value) = 0;
    virtual QCoro::Task<> setBool(QString key, bool value) = 0;
    virtual QCoro::Task<> setInt(QString key, qint64 value) = 0;
    virtual QCoro::Task<> setStringList(QString key, QStringList value) = 0;
    virtual QCoro::Task<> remove(QString key) = 0;
};

// One JSON object in one file, loaded once and replaced whole (atomically) on each write,
// the writes running in order off the calling thread; after each write the same text goes to
// "<file>.bak". A missing file is an empty store. A file that cannot be read or is not a JSON
// object gives the backup's values (the damaged one is kept as "<file>.corrupt-<time>", the
// newest three of them), said once on standard error; defaults only when both are unusable.
class JsonPreferencesStore final : public KeyValueStore {
public:
    // "preferences.json" in the application-support folder.
    static QString defaultPath();
    static constexpr int keptDamagedFiles = 3;

    // The values of a file's text; nothing unless it is a JSON object.
    static std::optional<nlohmann::ordered_json> parse(const QByteArray& text);
    // Loads the file (off the calling thread).
    static QCoro::Task<std::shared_ptr<JsonPreferencesStore>> load(QString filePath);

    std::optional<QString> getString(const QString& key) const override;
    std::optional<bool> getBool(const QString& key) const override;
    std::optional<qint64> getInt(const QString& key) const override;
    std::optional<QStringList> getStringList(const QString& key) const override;

    QCoro::Task<> setString(QString key, QString value) override;
    QCoro::Task<> setBool(QString key, bool value) override;
    QCoro::Task<> setInt(QString key, qint64 value) override;
    QCoro::Task<> setStringList(QString key, QStringList value) override;
    QCoro::Task<> remove(QString key) override;

    const QString& filePath() const { return path_; }

    JsonPreferencesStore(QString path, nlohmann::ordered_json values);

private:
    const nlohmann::ordered_json* find(const QString& key) const;
    // Started on the first load or write.
    BackgroundWorker& writer();
    // Writes the current values; the snapshot is taken now, the file written on the worker.
    QCoro::Task<> persist();

    QString path_;
    nlohmann::ordered_json values_;
    std::shared_ptr<BackgroundWorker> writer_;
};

} // namespace zuvo::data
