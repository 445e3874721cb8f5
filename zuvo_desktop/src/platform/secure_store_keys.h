#pragma once

#include "zuvo_data/src/secure/secure_store.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace zuvo::desktop {

// A key in a file readable only by the user, made on first use.
class KeyFileSource final : public data::SecureStoreKeySource {
public:
    explicit KeyFileSource(QString path);
    // "secure-store.key" in the user's config folder.
    static QString defaultPath();
    QByteArray key() override;

private:
    QString path_;
};

// The key kept by the session's Secret Service (freedesktop), made on first use unless told
// not to. `key` throws SecureStoreKeyUnavailable when the Secret Service does not answer or
// refuses, and SecureStoreUnreadable when it answers that it holds no usable key and none may
// be made.
class SecretServiceKeySource final : public data::SecureStoreKeySource {
public:
    explicit SecretServiceKeySource(bool mayCreate = true) : mayCreate_(mayCreate) {}
    QByteArray key() override;

private:
    bool mayCreate_;
};

// The platform's choice for a new store: a key file that already exists; else the Secret
// Service when the session has a bus and the service answers; else a new key file. Which one
// keyed the store is noted beside it ("<store>.key-source"). A new key is made only while there
// is no store file yet. For a store that exists, only a definite answer that its key is gone
// (its key file missing, or the Secret Service holding none) makes it unreadable; a source
// that cannot be reached (no session bus, no Secret Service answering) is a
// SecureStoreKeyUnavailable, and the store stays. A store with no note (made before notes were
// kept) is the key file's when there is one, else the Secret Service's.
class PlatformKeySource final : public data::SecureStoreKeySource {
public:
    PlatformKeySource(QString keyFilePath, QString storeFilePath);
    QByteArray key() override;

    // Where the note of the store's key source is kept.
    static QString notePath(const QString& storeFilePath);

private:
    QByteArray newStoreKey();
    QByteArray keyFileKey();
    void note(const QByteArray& source) const;

    QString keyFilePath_;
    QString storeFilePath_;
};

// The store over its default file with the platform's key.
std::shared_ptr<data::SecureStore> platformSecureStore();

} // namespace zuvo::desktop
