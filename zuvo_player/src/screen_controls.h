#pragma once

#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::player {

// The system volume, as the player screen reads and sets it.
class ScreenControls {
public:
    virtual ~ScreenControls() = default;
    // 0 … 1; none when it cannot be read.
    virtual QCoro::Task<std::optional<double>> volume() = 0;
    virtual QCoro::Task<> setVolume(double volume) = 0;
};

// The desktop form: nothing to read, nothing to set.
class NoScreenControls final : public ScreenControls {
public:
    QCoro::Task<std::optional<double>> volume() override { co_return std::nullopt; }
    QCoro::Task<> setVolume(double) override { co_return; }
};

} // namespace zuvo::player
