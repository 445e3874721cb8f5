/*
 * Finds or makes the key of the secure store, in a key file or in the Secret Service.
 * PlatformKeySource::key first looks whether the store file exists: without one it may create a
 * key, with one it looks for the key that belongs to it. Each success ends in note, whose text
 * picks the source at the next start. platformSecureStore ties this to the default paths.
 */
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
    // Only an absent file leads to a new key. One that is there but cannot be opened throws
    // instead, as it may still hold the key of a store.
    QFile file(path_);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            throw data::SecureStoreKeyUnavailable(
                QStringLiteral("فایل کلید اطلاعات ورود این دستگاه خوانده نشد."),
                QStringLiteral("cannot read the key file: %1")
                    .arg(file.errorString())
                    .toStdString());
        }
        QByteArray key = file.readAll();
        // A cut or overlong file cannot be the key, and its bytes are wiped before the throw.
        if (key.size() != keySize) {
            wipe(key);
            throw data::SecureStoreUnreadable("key_lost");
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

namespace {

constexpr char keyFileNote[] = "key-file";
constexpr char secretServiceNote[] = "secret-service";

bool sessionHasBus() {
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

} // namespace

PlatformKeySource::PlatformKeySource(QString keyFilePath, QString storeFilePath)
    : keyFilePath_(std::move(keyFilePath)), storeFilePath_(std::move(storeFilePath)) {}

QString PlatformKeySource::notePath(const QString& storeFilePath) {
    return storeFilePath + QStringLiteral(".key-source");
}

void PlatformKeySource::note(const QByteArray& source) const {
    const QString path = notePath(storeFilePath_);
    QFile current(path);
    // The file is left alone when it already says this, so an ordinary start writes nothing.
    if (current.open(QIODevice::ReadOnly) && current.readAll() == source) {
        return;
    }
    current.close();
    // Without the note, the next start infers the source as stores without one do.
    core::tryWriteFile(path, source);
}

QByteArray PlatformKeySource::keyFileKey() {
    try {
        return KeyFileSource(keyFilePath_).key();
    } catch (const data::SecureStoreUnreadable&) {
        // A key file that holds no key opens nothing: the store is lost with it.
        QFile::remove(keyFilePath_);
        throw;
    }
}

QByteArray PlatformKeySource::newStoreKey() {
    if (!QFile::exists(keyFilePath_) && sessionHasBus()) {
        try {
            QByteArray key = SecretServiceKeySource(true).key();
            note(secretServiceNote);
            return key;
        } catch (const SecureStoreError&) {
            // No Secret Service to keep it: a key file does.
        }
    }
    QByteArray key;
    try {
        key = KeyFileSource(keyFilePath_).key();
    } catch (const data::SecureStoreUnreadable&) {
        // No store exists yet, so no data depends on the unusable file; with it gone, the second
        // call makes a new key.
        QFile::remove(keyFilePath_);
        key = KeyFileSource(keyFilePath_).key();
    }
    note(keyFileNote);
    return key;
}

QByteArray PlatformKeySource::key() {
    if (!QFile::exists(storeFilePath_)) {
        return newStoreKey();
    }
    QByteArray noted;
    if (QFile file(notePath(storeFilePath_)); file.open(QIODevice::ReadOnly)) {
        noted = file.read(64).trimmed();
    }
    const bool keyFileExists = QFile::exists(keyFilePath_);
    // Without a note, or with unknown text in it, an existing key file wins. A note of
    // "secret-service" goes past this branch even when a key file lies there too.
    if (noted == keyFileNote || (noted != secretServiceNote && keyFileExists)) {
        // Making a new key here would not open the store that exists.
        if (!keyFileExists) {
            throw data::SecureStoreUnreadable("key_lost");
        }
        QByteArray key = keyFileKey();
        note(keyFileNote);
        return key;
    }
    if (!sessionHasBus()) {
        throw data::SecureStoreKeyUnavailable(data::SecureStoreKeyUnavailable::secretServiceText(),
                                              "the session has no bus to reach the Secret Service");
    }
    // Passing false means no key is created: an existing store needs its old one.
    QByteArray key = SecretServiceKeySource(false).key();
    note(secretServiceNote);
    return key;
}

std::shared_ptr<data::SecureStore> platformSecureStore() {
    const QString path = data::SecureStore::defaultPath();
    return std::make_shared<data::SecureStore>(
        path, std::make_shared<PlatformKeySource>(KeyFileSource::defaultPath(), path));
}

} // namespace zuvo::desktop
