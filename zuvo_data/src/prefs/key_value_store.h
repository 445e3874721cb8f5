#pragma once

#include "zuvo_data/src/db/background_worker.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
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

// One JSON object in one file, loaded once; the writes run in order off the calling thread.
// Another process may use the same file (a second window): each write reads the file anew,
// under an advisory lock, sets only the keys this store changed since its last successful
// write and replaces the file atomically; after each write the same text goes to
// "<file>.bak". A missing file is an empty store. A file that cannot be read, is not a JSON
// object, is larger than maxFileBytes or nested deeper than maxDepth gives the backup's values
// (the damaged one is kept as "<file>.corrupt-<time>", the newest three of them), said once on
// standard error; defaults only when both are unusable.
class JsonPreferencesStore final : public KeyValueStore {
public:
    // "preferences.json" in the application-support folder.
    static QString defaultPath();
    static constexpr int keptDamagedFiles = 3;
    // The file holds a few flags, texts and a short list (a few KiB at most); anything this
    // large is not ours, and reading it whole would cost its size several times over in memory.
    static constexpr qint64 maxFileBytes = 4 * 1024 * 1024;
    // The values nest two deep; the writer's encoding recurses once per level.
    static constexpr int maxDepth = 64;
    // How long a write waits for another process to finish its own.
    static constexpr int lockWaitMilliseconds = 10000;

    // The values of a file's text; nothing unless it is a JSON object within the limits above.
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
    // Writes the change of `key` (none: removed) with those of earlier writes that failed,
    // over what the file holds then; this store's values, taken now, stand in for a file that
    // cannot be used.
    QCoro::Task<> persist(std::string key, std::optional<nlohmann::ordered_json> value);

    // Worker side: the changes not yet on disk, by key.
    using Changes = std::map<std::string, std::optional<nlohmann::ordered_json>>;

    QString path_;
    nlohmann::ordered_json values_;
    std::shared_ptr<Changes> unsaved_ = std::make_shared<Changes>();
    std::shared_ptr<BackgroundWorker> writer_;
};

} // namespace zuvo::data
