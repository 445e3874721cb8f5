#pragma once

#include <chrono>
#include <functional>
#include <qcoro/qcorotask.h>

namespace zuvo::core {

// A timed wait on the event loop. Controllers that wait take one of these from a provider,
// so tests can run them on a clock of their own.
using Delay = std::function<QCoro::Task<>(std::chrono::milliseconds)>;

QCoro::Task<> timerDelay(std::chrono::milliseconds delay);

} // namespace zuvo::core
