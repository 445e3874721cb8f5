/*
 * Keeps typed values in a map and answers each typed getter from it, so code under test reads back
 * what it stored without touching a disk. The setters share one path, put, which counts the write
 * and then replaces the value; the getters share typed, which checks the stored type. Counters and
 * values are separate, so clearing the counts between two test steps leaves the preferences as
 * they were.
 */
#pragma once

// Preferences in memory, counting the writes of each key (header only; the test links
// zuvo_data).

#include "zuvo_data/src/prefs/key_value_store.h"

#include <QHash>
#include <QVariantMap>

namespace zuvo::testing {

class InMemoryPreferences final : public data::KeyValueStore {
public:
    std::optional<QString> getString(const QString& k) const override {
        return typed<QString>(k, QMetaType::QString);
    }
    std::optional<bool> getBool(const QString& k) const override {
        return typed<bool>(k, QMetaType::Bool);
    }
    std::optional<qint64> getInt(const QString& k) const override {
        return typed<qint64>(k, QMetaType::LongLong);
    }
    std::optional<QStringList> getStringList(const QString& k) const override {
        return typed<QStringList>(k, QMetaType::QStringList);
    }
    QCoro::Task<> setString(QString k, QString v) override { return put(k, v); }
    QCoro::Task<> setBool(QString k, bool v) override { return put(k, v); }
    QCoro::Task<> setInt(QString k, qint64 v) override { return put(k, v); }
    QCoro::Task<> setStringList(QString k, QStringList v) override { return put(k, v); }
    // A removal is not counted as a write, and the key's earlier count stays.
    QCoro::Task<> remove(QString k) override {
        values_.remove(k);
        co_return;
    }

    // How often `key` was written since the last `forgetWrites`.
    int writesOf(const QString& key) const { return writes_.value(key); }
    void forgetWrites() { writes_.clear(); }

private:
    // The type must match exactly, with no conversion: a key set as int 1 reads as nothing through
    // getBool. A missing key gives an invalid QVariant, whose type matches none of these, so it
    // also reads as nothing.
    template <typename T> std::optional<T> typed(const QString& k, int type) const {
        const QVariant v = values_.value(k);
        return v.typeId() == type ? std::optional<T>(v.value<T>()) : std::nullopt;
    }
    // Writing the same value again still counts.
    QCoro::Task<> put(QString k, QVariant v) {
        ++writes_[k];
        values_[k] = std::move(v);
        co_return;
    }

    QVariantMap values_;
    QHash<QString, int> writes_;
};

} // namespace zuvo::testing
