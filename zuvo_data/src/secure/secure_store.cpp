/*
 * Keeps a table of texts in one encrypted file and treats it as a whole: an operation loads and
 * decrypts the table on the worker, looks up or changes entries, and seals the result back if
 * anything changed. The key is fetched at first need and kept in State, which the worker's bodies
 * hold by shared pointer. A damaged file surfaces as SecureStoreUnreadable inside load, which sets
 * it aside and goes on with an empty table. The reason is handed back and recorded once the
 * worker's body has finished.
 */
#include "zuvo_data/src/secure/secure_store.h"

#include "zuvo_core/src/checked_file.h"

#include "zuvo_core/src/telemetry.h"
#include "zuvo_data/src/secure/sealed_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sodium.h>
#include <unistd.h>

namespace zuvo::data {

using Json = nlohmann::ordered_json;

namespace {

// File layout: magic, nonce, then the sealed JSON object of all values.
constexpr char magic[] = "ZUVOSS01";
constexpr qsizetype magicSize = 8;
constexpr qsizetype nonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr qsizetype tagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;

// Runs at the start of each worker body. sodium_init returns 1 when the library is already set up,
// so only a negative result is a failure.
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

[[noreturn]] void unreadable(const char* reason) {
    throw SecureStoreUnreadable(reason);
}

// The key source is asked until it has once given a key of 32 bytes; only such a key is kept in
// the state. A missing source counts as an empty key and fails the same way. Errors of the source
// itself pass through.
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

// The file's values. A file that holds no store of ours is moved aside and reads as empty;
// `setAside` then names why.
Json load(SecureStore::State& state, std::optional<QString>& setAside) {
    QFile file(state.path);
    // No file is the normal first start: an empty table, no reset to report, and no key asked for.
    if (!file.exists()) {
        return Json::object();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read the secure store: %1").arg(file.errorString()));
    }
    QByteArray sealed = file.readAll();
    // A read that broke off must fail here: the shortened bytes would not decrypt, and a good file
    // would be moved aside as damaged.
    if (file.error() != QFileDevice::NoError) {
        fail(QStringLiteral("cannot read the secure store: %1").arg(file.errorString()));
    }
    file.close();
    try {
        // Only a file that can be ours needs the key; one that cannot be had stays a failure.
        const QByteArray key = sealed_file::looksSealed(sealed) ? storeKey(state) : QByteArray();
        // With the empty key unseal never reaches its key check, because it tests looksSealed
        // first and reports not_ours. storeKey is called inside the try as well, so a key that is
        // gone for good (SecureStoreUnreadable) also sets the file aside, while
        // SecureStoreKeyUnavailable passes by and leaves it.
        return sealed_file::unseal(sealed, key);
    } catch (const SecureStoreUnreadable& e) {
        const QString aside = SecureStore::asidePath(state.path);
        // QFile::rename does not replace an existing file, so the older aside copy has to go
        // first.
        QFile::remove(aside);
        if (!QFile::rename(state.path, aside)) {
            QFile::remove(state.path);
        }
        setAside = QString::fromUtf8(e.what());
        return Json::object();
    }
}

// For a store without a file this is where the key is first needed, as load returned before asking
// for it. A failed step is raised by throwIfFailed; apply looks for core::StorageError to try its
// fallback.
void save(SecureStore::State& state, const Json& values) {
    const QByteArray sealed = sealed_file::seal(values, storeKey(state));
    core::CheckedFile file(state.path);
    if (file.open() && file.write(sealed)) {
        file.commit();
    }
    file.throwIfFailed();
}

// Rewrites the file where it lies: a table with values taken out seals smaller than the one
// on disk, so this needs no free space. Not atomic, but a torn file reads as a damaged store,
// which holds none of the removed values either.
bool rewriteInPlace(const QString& path, const QByteArray& sealed) {
    // Neither O_CREAT nor O_TRUNC: the file must exist, and its blocks are kept, since a full disk
    // might not give them back. O_NOFOLLOW refuses a symbolic link at the path.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    qsizetype done = 0;
    while (done < sealed.size()) {
        const ssize_t n =
            ::pwrite(fd, sealed.constData() + done, size_t(sealed.size() - done), off_t(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        done += n;
    }
    // The old tail is cut only after all new bytes are in: 200 bytes over a file of 300 leave 100
    // old ones until ftruncate. After a broken-off write the size test fails first, and neither
    // ftruncate nor fsync runs.
    const bool ok =
        done == sealed.size() && ::ftruncate(fd, off_t(sealed.size())) == 0 && ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Takes values out of a store that cannot be replaced the usual way (a full disk, a folder
// that takes no new file): in place, else by removing the file, so that what was removed is
// gone either way. False when neither could be done.
bool removeWithoutSpace(SecureStore::State& state, const Json& values) {
    if (rewriteInPlace(state.path, sealed_file::seal(values, storeKey(state)))) {
        return true;
    }
    // Removing the file also drops the values that were to stay. A file that is already missing
    // counts as done.
    return QFile::remove(state.path) || !QFile::exists(state.path);
}

void recordReset(const std::optional<QString>& reason) {
    if (reason) {
        core::Telemetry::operational(QString::fromLatin1(SecureStore::resetEvent),
                                     Json{{"reason", reason->toStdString()}});
    }
}

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// ---- The file ----------------------------------------------------------------------------------

namespace sealed_file {

// A fresh random nonce is drawn for each call, so sealing the same table twice gives different
// bytes. An empty table is 2 bytes of JSON and seals to 8 + 24 + 2 + 16 = 50. Text that is not
// valid UTF-8 gets replacement characters instead of making dump throw.
QByteArray seal(const Json& values, const QByteArray& key) {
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
    // Qualified because the wipe for tables in sealed_file hides the one for strings.
    data::wipe(plain);
    sealed.resize(magicSize + nonceSize + qsizetype(cipherSize));
    return sealed;
}

bool looksSealed(const QByteArray& sealed) {
    return sealed.size() >= magicSize + nonceSize + tagSize &&
           sealed.startsWith(QByteArray::fromRawData(magic, magicSize));
}

Json unseal(const QByteArray& sealed, const QByteArray& key) {
    if (!looksSealed(sealed)) {
        unreadable("not_ours");
    }
    if (key.size() != SecureStoreKeySource::keySize) {
        fail(QStringLiteral("the secure store has no usable key"));
    }
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.constData() + magicSize);
    const auto* cipher = nonce + nonceSize;
    const auto cipherSize = quint64(sealed.size() - magicSize - nonceSize);
    // Cannot go below zero after looksSealed: a file of 50 bytes has a cipherSize of 18, of which
    // 16 are the tag, and 2 are left for the text.
    std::string plain(size_t(cipherSize - tagSize), '\0');
    unsigned long long plainSize = 0;
    // The tag covers the text and the magic, so a changed byte or another key ends here, before
    // anything is parsed.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char*>(plain.data()), &plainSize, nullptr, cipher, cipherSize,
            reinterpret_cast<const unsigned char*>(magic), magicSize, nonce,
            reinterpret_cast<const unsigned char*>(key.constData())) != 0) {
        unreadable("does_not_decrypt");
    }
    plain.resize(size_t(plainSize));
    Json values = Json::parse(plain, nullptr, false);
    data::wipe(plain);
    if (values.is_discarded() || !values.is_object()) {
        unreadable("not_a_table");
    }
    for (const auto& [k, v] : values.items()) {
        if (!v.is_string()) {
            wipe(values);
            unreadable("not_a_table");
        }
    }
    return values;
}

void wipe(Json& values) {
    for (auto& [k, v] : values.items()) {
        if (v.is_string()) {
            data::wipe(v.get_ref<std::string&>());
        }
    }
}

} // namespace sealed_file

// ---- Errors ------------------------------------------------------------------------------------

SecureStoreError::SecureStoreError(const std::string& why)
    : SecureStoreError(QStringLiteral("اطلاعات ورود این دستگاه خوانده یا ذخیره نشد؛ دوباره تلاش "
                                      "کنید."),
                       why) {}

SecureStoreError::SecureStoreError(QString message, const std::string& why)
    : core::LearnerError(std::move(message), QString::fromStdString(why)) {}

QString SecureStoreKeyUnavailable::secretServiceText() {
    return QStringLiteral(
        "کلید اطلاعات ورود این دستگاه در دسترس نیست: سرویس نگهداری رمزها "
        "(Secret Service) پاسخ نمی‌دهد. آن را راه بیندازید و "
        "دوباره "
        "تلاش "
        "کنید.");
}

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

QString SecureStore::asidePath(const QString& filePath) {
    return filePath + QStringLiteral(".unreadable");
}

QString SecureStore::defaultPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(folder).filePath(QStringLiteral("secure-store.bin"));
}

QCoro::Task<std::optional<QString>> SecureStore::read(QString key) {
    using Outcome = std::pair<std::optional<QString>, std::optional<QString>>;
    auto reading = worker_->run<Outcome>([state = state_, key = key.toStdString()]() -> Outcome {
        initSodium();
        std::optional<QString> setAside;
        Json values = load(*state, setAside);
        std::optional<QString> out;
        if (auto it = values.find(key); it != values.end()) {
            out = text(it->get_ref<const std::string&>());
        }
        sealed_file::wipe(values);
        return {std::move(out), std::move(setAside)};
    });
    auto [value, setAside] = co_await std::move(reading);
    recordReset(setAside);
    co_return value;
}

QCoro::Task<> SecureStore::apply(QList<Change> changes) {
    auto writing = worker_->run<std::optional<QString>>(
        [state = state_, changes = std::move(changes)]() -> std::optional<QString> {
            initSodium();
            std::optional<QString> setAside;
            Json values = load(*state, setAside);
            bool changed = false;
            // Turns false with the first change that carries a value, even one equal to what is
            // stored. Only pure removals may use the fallback below, which may drop the whole
            // file.
            bool removesOnly = true;
            for (const auto& [key, value] : changes) {
                const std::string k = key.toStdString();
                if (value) {
                    removesOnly = false;
                    std::string v = value->toStdString();
                    if (auto it = values.find(k); it == values.end() || *it != v) {
                        values[k] = v;
                        changed = true;
                    }
                    wipe(v);
                } else if (values.erase(k) > 0) {
                    changed = true;
                }
            }
            // Nothing to change (a sign-out's second clear) writes nothing.
            if (!changed) {
                sealed_file::wipe(values);
                // The file may have been set aside although nothing is written, so the reason
                // still goes back.
                return setAside;
            }
            try {
                save(*state, values);
            } catch (const core::StorageError&) {
                // A removal done by the fallback counts as success; otherwise the storage error
                // goes on to the caller.
                const bool removed = removesOnly && removeWithoutSpace(*state, values);
                sealed_file::wipe(values);
                if (!removed) {
                    throw;
                }
            } catch (...) {
                sealed_file::wipe(values);
                throw;
            }
            sealed_file::wipe(values);
            return setAside;
        });
    recordReset(co_await std::move(writing));
}

QCoro::Task<> SecureStore::write(QString key, QString value) {
    return apply({{std::move(key), std::move(value)}});
}

QCoro::Task<> SecureStore::remove(QString key) {
    return apply({{std::move(key), std::nullopt}});
}

} // namespace zuvo::data
