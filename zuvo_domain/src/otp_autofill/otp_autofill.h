#pragma once

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::domain {

// Reads a received one-time code by itself where the platform can.
class OtpAutofill {
public:
    virtual ~OtpAutofill() = default;
    // The code, or nothing when none can be read.
    virtual QCoro::Task<std::optional<QString>> awaitCode() = 0;
    // The code page has closed.
    virtual QCoro::Task<> stop() = 0;
};

// The desktop has no way to read the code: answers nothing at once.
class NoOtpAutofill final : public OtpAutofill {
public:
    QCoro::Task<std::optional<QString>> awaitCode() override { co_return std::nullopt; }
    QCoro::Task<> stop() override { co_return; }
};

} // namespace zuvo::domain
