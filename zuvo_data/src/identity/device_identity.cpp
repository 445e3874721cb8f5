/*
 * Reads the device identifier from the secure store, or makes and stores one when there is none.
 * `ensure` lets one call do this work while overlapping calls wait on the same `Flight` and share
 * its value or error. `flight_` has no lock, so calls must come from one thread, and the object
 * must outlive the call that does the making.
 */
#include "zuvo_data/src/identity/device_identity.h"

#include <QMetaObject>
#include <QRandomGenerator>

namespace zuvo::data {

DeviceIdentity::DeviceIdentity(std::shared_ptr<SecureStore> store, RandomSource random)
    : store_(std::move(store)), random_(std::move(random)) {}

DeviceIdentity::RandomSource DeviceIdentity::systemRandom() {
    return [](int count) {
        QByteArray bytes(count, Qt::Uninitialized);
        // Every byte is written, which the uninitialized buffer needs; bounded(256) gives 0 to
        // 255.
        for (int i = 0; i < count; ++i) {
            bytes[i] = char(QRandomGenerator::system()->bounded(256));
        }
        return bytes;
    };
}

QString DeviceIdentity::formatUuid(QByteArray bytes) {
    // Shorter input is padded with zero bytes and longer input is cut, so the indexes below always
    // exist.
    bytes.resize(16, '\0');
    // The high four bits become 4 and the low four stay: 0xff turns into 0x4f. In byte 8 the top
    // two bits become 10, so 0xff turns into 0xbf.
    bytes[6] = char((quint8(bytes[6]) & 0x0f) | 0x40);
    bytes[8] = char((quint8(bytes[8]) & 0x3f) | 0x80);
    const QString hex = QString::fromLatin1(bytes.toHex());
    return hex.mid(0, 8) + QLatin1Char('-') + hex.mid(8, 4) + QLatin1Char('-') + hex.mid(12, 4) +
           QLatin1Char('-') + hex.mid(16, 4) + QLatin1Char('-') + hex.mid(20, 12);
}

QCoro::Task<QString> DeviceIdentity::readOrMake() {
    auto reading = store_->read(QString::fromLatin1(key));
    std::optional<QString> stored = co_await std::move(reading);
    if (stored && !stored->isEmpty()) {
        co_return *stored;
    }
    QString made = formatUuid(random_(16));
    auto writing = store_->write(QString::fromLatin1(key), made);
    // The identifier is handed out only after the write succeeded; a failed write throws and the
    // new one is dropped.
    co_await std::move(writing);
    co_return made;
}

QCoro::Task<QString> DeviceIdentity::ensure() {
    if (flight_) {
        // This copy keeps the flight alive after the making call has reset `flight_`.
        std::shared_ptr<Flight> flight = flight_;
        Join join{flight};
        co_await join;
        if (flight->error) {
            std::rethrow_exception(flight->error);
        }
        // A copy: QCoro moves from an lvalue given to co_return.
        QString value = flight->value;
        co_return value;
    }
    auto flight = std::make_shared<Flight>();
    flight_ = flight;
    try {
        auto making = readOrMake();
        flight->value = co_await std::move(making);
    } catch (...) {
        flight->error = std::current_exception();
    }
    flight->done = true;
    // Cleared after a failure too, so the next call tries again instead of getting the old error.
    if (flight_ == flight) {
        flight_.reset();
    }
    // The others resume from the event loop, after this call has completed.
    for (auto handle : flight->waiters) {
        CompletionQueue::current().resume(handle);
    }
    flight->waiters.clear();
    if (flight->error) {
        std::rethrow_exception(flight->error);
    }
    QString value = flight->value;
    co_return value;
}

} // namespace zuvo::data
