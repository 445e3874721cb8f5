#pragma once

#include "zuvo_core/src/message_error.h"
#include "zuvo_data/src/db/background_worker.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <string>
#include <utility>

namespace zuvo::data {

// The secure store could not do its work: the file could not be read, decrypted or written, or
// there was no key. Never caught inside the store: the caller receives it. `what()` says why,
// `message()` tells the learner.
class SecureStoreError : public core::LearnerError {
public:
    explicit SecureStoreError(const std::string& why);
    SecureStoreError(QString message, const std::string& why);
};

// The file is there but holds no store sealed with this key: cut short, not ours, sealed with
// another key, not a table of texts, or its key is gone for good.
class SecureStoreUnreadable : public SecureStoreError {
public:
    using SecureStoreError::SecureStoreError;
};

// The key could not be had now (no session bus, a Secret Service that does not answer, a key
// file that cannot be read): the store stays as it is and the operation fails.
class SecureStoreKeyUnavailable : public SecureStoreError {
public:
    using SecureStoreError::SecureStoreError;
    // What the learner is told when the session's Secret Service cannot be reached.
    static QString secretServiceText();
};

// Where the store's 32-byte key comes from. `key` runs on the store's own thread, makes and
// keeps the key on first use, and throws SecureStoreKeyUnavailable when the key cannot be had
// now, SecureStoreUnreadable when it is gone for good, SecureStoreError otherwise.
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
// previous file stays). A change that only removes values still succeeds where no new file
// can be written (a full disk): the file is rewritten in place, else removed. A change that
// changes nothing writes nothing. Make one object per file and share it: two objects over one
// file do not order their writes with each other.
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
