/*
 * Suspends the awaiting coroutine on a single-shot timer while the event loop keeps running.
 */
#include "zuvo_core/src/delay.h"

#include <QTimer>
#include <qcoro/qcorotimer.h>

namespace zuvo::core {

QCoro::Task<> timerDelay(std::chrono::milliseconds delay) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(delay);
    co_await timer;
}

} // namespace zuvo::core
