// The store's key in the freedesktop Secret Service. libsecret comes first: glib names struct
// members after Qt's keyword macros.
#include <libsecret/secret.h>

#include "zuvo_desktop/src/platform/secure_store_keys.h"

#include <QByteArray>
#include <QString>
#include <sodium.h>

namespace zuvo::desktop {

using data::SecureStoreError;

namespace {

const SecretSchema* keySchema() {
    static const SecretSchema schema = {
        "app.zuvo.desktop.SecureStoreKey",
        SECRET_SCHEMA_NONE,
        {{"purpose", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &schema;
}

constexpr const char* purpose = "secure-store";

// The Secret Service could not be asked, or refused: the key is not known to be gone.
[[noreturn]] void failWith(GError* error, const char* what) {
    QString message = QString::fromUtf8(what);
    if (error) {
        message += QStringLiteral(": ") + QString::fromUtf8(error->message);
        g_error_free(error);
    }
    throw data::SecureStoreKeyUnavailable(data::SecureStoreKeyUnavailable::secretServiceText(),
                                          message.toStdString());
}

} // namespace

QByteArray SecretServiceKeySource::key() {
    if (sodium_init() < 0) {
        throw SecureStoreError("the cryptography library could not start");
    }
    GError* error = nullptr;
    gchar* stored =
        secret_password_lookup_sync(keySchema(), nullptr, &error, "purpose", purpose, nullptr);
    if (error) {
        failWith(error, "the Secret Service did not answer");
    }
    if (stored) {
        QByteArray key = QByteArray::fromBase64(QByteArray(stored));
        secret_password_free(stored);
        if (key.size() != keySize) {
            sodium_memzero(key.data(), size_t(key.size()));
            throw data::SecureStoreUnreadable("key_lost");
        }
        return key;
    }
    if (!mayCreate_) {
        // A definite answer: the service holds no key of the store.
        throw data::SecureStoreUnreadable("key_lost");
    }
    QByteArray key(keySize, Qt::Uninitialized);
    randombytes_buf(key.data(), size_t(keySize));
    QByteArray encoded = key.toBase64();
    const gboolean ok = secret_password_store_sync(keySchema(), SECRET_COLLECTION_DEFAULT,
                                                   "Zuvo secure store key", encoded.constData(),
                                                   nullptr, &error, "purpose", purpose, nullptr);
    sodium_memzero(encoded.data(), size_t(encoded.size()));
    if (!ok || error) {
        sodium_memzero(key.data(), size_t(key.size()));
        failWith(error, "the Secret Service did not keep the key");
    }
    return key;
}

} // namespace zuvo::desktop
