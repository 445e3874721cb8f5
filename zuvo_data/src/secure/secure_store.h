#pragma once

#include "zuvo_data/src/db/background_worker.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stdexcept>
#include <utility>

namespace zuvo::data {

// The secure store could not do its work: the file could not be read, decrypted or written, or
// there was no key. Never caught inside the store: the caller receives it.
class SecureStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file is there but holds no store sealed with this key: cut short, not ours, sealed with
// another key, or not a table of texts.
class SecureStoreUnreadable : public SecureStoreError {
public:
    using SecureStoreError::SecureStoreError;
};

// Where the store's 32-byte key comes from. `key` runs on the store's own thread, makes and
// keeps the key on first use, and throws SecureStoreError when it cannot.
class SecureStoreKeySource {
public:
    static constexpr int keySize = 32;

    virtual ~SecureStoreKeySource() = default;
    virtual QByteArray key() = 0;
};

// A key given by the caller (tests).
class FixedKeySource final : public SecureStoreKeySource {
public:
    explicit FixedKeySource(QByteArray key);
    QByteArray key() override;

private:
    QByteArray key_;
};

// Text values by key, kept in one file encrypted and authenticated with XChaCha20-Poly1305,
// replaced atomically on every write and readable only by the user. Every operation reads the
// file (nothing is kept in memory but the key) and runs on the store's own thread, one after
// another in call order. A file that holds no store sealed with this key reads as an empty
// store: it is moved aside once (to "<file>.unreadable", replacing an older one), the next
// write makes a fresh store, and the operational event "secure_store.reset" records it. A key
// that cannot be had, or a file that cannot be read, fails the operation with
// SecureStoreError; a file that cannot be written fails it with core::StorageError (the
// previous file stays). Make one object per file and share it: two objects over one file do not
// order their writes with each other.
class SecureStore {
public:
    // One change: the new value, or none to remove the key.
    using Change = std::pair<QString, std::optional<QString>>;

    SecureStore(QString filePath, std::shared_ptr<SecureStoreKeySource> keys);
    ~SecureStore();
    SecureStore(const SecureStore&) = delete;
    SecureStore& operator=(const SecureStore&) = delete;

    static constexpr auto resetEvent = "secure_store.reset";

    // "secure-store.bin" in the application-support folder.
    static QString defaultPath();
    // Where an unreadable file is moved.
    static QString asidePath(const QString& filePath);

    const QString& filePath() const { return state_->path; }

    QCoro::Task<std::optional<QString>> read(QString key);
    // Applies every change in one replacement of the file: a reader sees all of them or none.
    QCoro::Task<> apply(QList<Change> changes);
    QCoro::Task<> write(QString key, QString value);
    // Removing a key that is not there succeeds.
    QCoro::Task<> remove(QString key);

    struct State {
        QString path;
        std::shared_ptr<SecureStoreKeySource> keys;
        QByteArray key;
        ~State();
    };

private:
    std::shared_ptr<State> state_;
    std::unique_ptr<BackgroundWorker> worker_;
};

} // namespace zuvo::data
