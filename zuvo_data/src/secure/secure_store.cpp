#include "zuvo_data/src/secure/secure_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <nlohmann/json.hpp>
#include <sodium.h>

namespace zuvo::data {

using Json = nlohmann::ordered_json;

namespace {

// File layout: magic, nonce, then the sealed JSON object of all values.
constexpr char magic[] = "ZUVOSS01";
constexpr qsizetype magicSize = 8;
constexpr qsizetype nonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr qsizetype tagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;

void initSodium() {
    if (sodium_init() < 0) {
        throw SecureStoreError("the cryptography library could not start");
    }
}

[[noreturn]] void fail(const QString& what) {
    throw SecureStoreError(what.toStdString());
}

void wipe(std::string& s) {
    if (!s.empty()) {
        sodium_memzero(s.data(), s.size());
    }
}

void wipe(QByteArray& b) {
    if (!b.isEmpty()) {
        sodium_memzero(b.data(), size_t(b.size()));
    }
}

QByteArray storeKey(SecureStore::State& state) {
    if (state.key.isEmpty()) {
        QByteArray key = state.keys ? state.keys->key() : QByteArray();
        if (key.size() != SecureStoreKeySource::keySize) {
            wipe(key);
            fail(QStringLiteral("the secure store has no usable key"));
        }
        state.key = key;
    }
    return state.key;
}

Json load(SecureStore::State& state) {
    QFile file(state.path);
    if (!file.exists()) {
        return Json::object();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read the secure store: %1").arg(file.errorString()));
    }
    const QByteArray sealed = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        fail(QStringLiteral("cannot read the secure store: %1").arg(file.errorString()));
    }
    file.close();
    if (sealed.size() < magicSize + nonceSize + tagSize ||
        !sealed.startsWith(QByteArray::fromRawData(magic, magicSize))) {
        fail(QStringLiteral("the secure store file is not one of ours"));
    }
    const QByteArray key = storeKey(state);
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.constData() + magicSize);
    const auto* cipher = nonce + nonceSize;
    const auto cipherSize = quint64(sealed.size() - magicSize - nonceSize);
    std::string plain(size_t(cipherSize - tagSize), '\0');
    unsigned long long plainSize = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char*>(plain.data()), &plainSize, nullptr, cipher, cipherSize,
            reinterpret_cast<const unsigned char*>(magic), magicSize, nonce,
            reinterpret_cast<const unsigned char*>(key.constData())) != 0) {
        fail(QStringLiteral("the secure store file does not decrypt"));
    }
    plain.resize(size_t(plainSize));
    Json values = Json::parse(plain, nullptr, false);
    wipe(plain);
    if (values.is_discarded() || !values.is_object()) {
        fail(QStringLiteral("the secure store holds no table of values"));
    }
    for (const auto& [k, v] : values.items()) {
        if (!v.is_string()) {
            fail(QStringLiteral("the secure store holds a value that is not text"));
        }
    }
    return values;
}

void save(SecureStore::State& state, const Json& values) {
    const QByteArray key = storeKey(state);
    std::string plain = values.dump(-1, ' ', false, Json::error_handler_t::replace);
    QByteArray sealed(magicSize + nonceSize + qsizetype(plain.size()) + tagSize, Qt::Uninitialized);
    memcpy(sealed.data(), magic, magicSize);
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data() + magicSize);
    randombytes_buf(nonce, size_t(nonceSize));
    unsigned long long cipherSize = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        nonce + nonceSize, &cipherSize, reinterpret_cast<const unsigned char*>(plain.data()),
        plain.size(), reinterpret_cast<const unsigned char*>(magic), magicSize, nullptr, nonce,
        reinterpret_cast<const unsigned char*>(key.constData()));
    wipe(plain);
    sealed.resize(magicSize + nonceSize + qsizetype(cipherSize));

    if (!QDir().mkpath(QFileInfo(state.path).absolutePath())) {
        fail(QStringLiteral("cannot create the folder of the secure store"));
    }
    QSaveFile file(state.path);
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(sealed) != sealed.size() || !file.commit()) {
        fail(QStringLiteral("cannot write the secure store: %1").arg(file.errorString()));
    }
}

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// ---- Key sources -------------------------------------------------------------------------------

FixedKeySource::FixedKeySource(QByteArray key) : key_(std::move(key)) {}

QByteArray FixedKeySource::key() {
    return key_;
}

// ---- The store ---------------------------------------------------------------------------------

SecureStore::State::~State() {
    wipe(key);
}

SecureStore::SecureStore(QString filePath, std::shared_ptr<SecureStoreKeySource> keys)
    : state_(std::make_shared<State>(State{std::move(filePath), std::move(keys), {}})),
      worker_(std::make_unique<BackgroundWorker>(QStringLiteral("zuvo-secure-store"))) {}

SecureStore::~SecureStore() = default;

QString SecureStore::defaultPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(folder).filePath(QStringLiteral("secure-store.bin"));
}

QCoro::Task<std::optional<QString>> SecureStore::read(QString key) {
    auto reading = worker_->run<std::optional<QString>>(
        [state = state_, key = key.toStdString()]() -> std::optional<QString> {
            initSodium();
            Json values = load(*state);
            std::optional<QString> out;
            if (auto it = values.find(key); it != values.end()) {
                out = text(it->get_ref<const std::string&>());
            }
            for (auto& [k, v] : values.items()) {
                wipe(v.get_ref<std::string&>());
            }
            return out;
        });
    co_return co_await std::move(reading);
}

QCoro::Task<> SecureStore::apply(QList<Change> changes) {
    auto writing = worker_->run<void>([state = state_, changes = std::move(changes)]() {
        initSodium();
        Json values = load(*state);
        for (const auto& [key, value] : changes) {
            if (value) {
                values[key.toStdString()] = value->toStdString();
            } else {
                values.erase(key.toStdString());
            }
        }
        save(*state, values);
        for (auto& [k, v] : values.items()) {
            wipe(v.get_ref<std::string&>());
        }
    });
    co_await std::move(writing);
}

QCoro::Task<> SecureStore::write(QString key, QString value) {
    return apply({{std::move(key), std::move(value)}});
}

QCoro::Task<> SecureStore::remove(QString key) {
    return apply({{std::move(key), std::nullopt}});
}

} // namespace zuvo::data
