#pragma once

#include "zuvo_data/src/secure/secure_store.h"

#include <QByteArray>
#include <QString>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

namespace zuvo::data {

// The installation's device identifier: a random UUID (version 4, lower-case) kept in the
// secure store under "zuvo.device_uid", made on the first `ensure` and kept for good (signing
// out leaves it). Overlapping first calls share one making: they all get the same identifier.
class DeviceIdentity {
public:
    static constexpr const char* key = "zuvo.device_uid";
    // `count` cryptographically secure random bytes.
    using RandomSource = std::function<QByteArray(int count)>;

    explicit DeviceIdentity(std::shared_ptr<SecureStore> store,
                            RandomSource random = systemRandom());

    // The stored identifier, or a new one stored first (an empty stored text counts as none).
    // Store failures reach the caller as SecureStoreError.
    QCoro::Task<QString> ensure();

    static RandomSource systemRandom();
    // 16 bytes as "xxxxxxxx-xxxx-4xxx-[89ab]xxx-xxxxxxxxxxxx" (version and variant bits set).
    static QString formatUuid(QByteArray bytes);

private:
    struct Flight {
        bool done = false;
        QString value;
        std::exception_ptr error;
        std::vector<std::coroutine_handle<>> waiters;
    };
    struct Join {
        std::shared_ptr<Flight> flight;
        bool await_ready() const noexcept { return flight->done; }
        void await_suspend(std::coroutine_handle<> h) { flight->waiters.push_back(h); }
        void await_resume() const {}
    };

    QCoro::Task<QString> readOrMake();

    std::shared_ptr<SecureStore> store_;
    RandomSource random_;
    std::shared_ptr<Flight> flight_;
};

} // namespace zuvo::data
