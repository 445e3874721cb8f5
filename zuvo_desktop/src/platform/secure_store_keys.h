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
// not to. `key` throws when the session offers no Secret Service, it refuses, or it holds no key
// and may not make one.
class SecretServiceKeySource final : public data::SecureStoreKeySource {
public:
    explicit SecretServiceKeySource(bool mayCreate = true) : mayCreate_(mayCreate) {}
    QByteArray key() override;

private:
    bool mayCreate_;
};

// The platform's choice: a key file that already exists; else the Secret Service when the
// session has a bus and the service answers; else a new key file. A new key is made only while
// there is no store file yet: a store whose key cannot be found is a store failure, never a
// reason to make a key that would then hide the old one for good.
class PlatformKeySource final : public data::SecureStoreKeySource {
public:
    PlatformKeySource(QString keyFilePath, QString storeFilePath);
    QByteArray key() override;

private:
    QString keyFilePath_;
    QString storeFilePath_;
};

// The store over its default file with the platform's key.
std::shared_ptr<data::SecureStore> platformSecureStore();

} // namespace zuvo::desktop
