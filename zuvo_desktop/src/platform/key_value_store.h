#pragma once

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace zuvo::desktop {

// The key-value preferences store: strings, booleans, integers and string lists by key.
// Reads answer at once from memory; each write completes once the value is on disk. A read
// of a key holding another type answers nothing.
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

// One JSON file, replaced whole on each write. A missing file is an empty store; a file that
// is not a JSON object is set aside (renamed with ".corrupt") and the store starts empty.
class JsonFileKeyValueStore final : public KeyValueStore {
public:
    // Throws std::runtime_error when the folder cannot be made or the file cannot be read.
    static std::shared_ptr<JsonFileKeyValueStore> open(const QString& filePath);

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

private:
    struct Data;
    explicit JsonFileKeyValueStore(QString path);
    void save() const;

    QString path_;
    std::shared_ptr<Data> data_;
};

} // namespace zuvo::desktop
