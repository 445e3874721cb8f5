#include "zuvo_desktop/src/platform/secure_store_keys.h"

#include "zuvo_core/src/checked_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <sodium.h>

namespace zuvo::desktop {

using data::SecureStoreError;

namespace {

[[noreturn]] void fail(const QString& what) {
    throw SecureStoreError(what.toStdString());
}

void wipe(QByteArray& b) {
    if (!b.isEmpty()) {
        sodium_memzero(b.data(), size_t(b.size()));
    }
}

} // namespace

KeyFileSource::KeyFileSource(QString path) : path_(std::move(path)) {}

QString KeyFileSource::defaultPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return QDir(folder).filePath(QStringLiteral("secure-store.key"));
}

QByteArray KeyFileSource::key() {
    if (sodium_init() < 0) {
        throw SecureStoreError("the cryptography library could not start");
    }
    QFile file(path_);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            fail(QStringLiteral("cannot read the key file: %1").arg(file.errorString()));
        }
        QByteArray key = file.readAll();
        if (key.size() != keySize) {
            wipe(key);
            throw data::SecureStoreUnreadable("the key file does not hold a key");
        }
        return key;
    }
    QByteArray key(keySize, Qt::Uninitialized);
    randombytes_buf(key.data(), size_t(keySize));
    core::CheckedFile out(path_);
    if (!out.open() || !out.write(key) || !out.commit()) {
        wipe(key);
        out.throwIfFailed();
    }
    return key;
}

PlatformKeySource::PlatformKeySource(QString keyFilePath, QString storeFilePath)
    : keyFilePath_(std::move(keyFilePath)), storeFilePath_(std::move(storeFilePath)) {}

QByteArray PlatformKeySource::key() {
    if (QFile::exists(keyFilePath_)) {
        try {
            return KeyFileSource(keyFilePath_).key();
        } catch (const data::SecureStoreUnreadable&) {
            // A key file that holds no key opens nothing: the store is lost with it.
            QFile::remove(keyFilePath_);
            if (QFile::exists(storeFilePath_)) {
                throw;
            }
            return KeyFileSource(keyFilePath_).key();
        }
    }
    const bool storeExists = QFile::exists(storeFilePath_);
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        try {
            return SecretServiceKeySource(!storeExists).key();
        } catch (const SecureStoreError&) {
            if (storeExists) {
                throw;
            }
        }
    }
    if (storeExists) {
        // Nowhere left to find the key: the store can never be read again, like a damaged one.
        throw data::SecureStoreUnreadable("key_lost");
    }
    return KeyFileSource(keyFilePath_).key();
}

std::shared_ptr<data::SecureStore> platformSecureStore() {
    const QString path = data::SecureStore::defaultPath();
    return std::make_shared<data::SecureStore>(
        path, std::make_shared<PlatformKeySource>(KeyFileSource::defaultPath(), path));
}

} // namespace zuvo::desktop
