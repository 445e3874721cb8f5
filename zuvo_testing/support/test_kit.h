#pragma once

// Small helpers every test may use: letting the event loop run and writing Persian text
// (u8, from utf8.h).
// Held answers, gates and the telemetry recorder are in held_answers.h; finding and reading
// the parts of a screen in screens/screen_harness.h.

#include "zuvo_testing/src/utf8.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>

namespace zuvo::testing {

// Runs what the event loop holds, `rounds` times over: queued calls, timers that are due and
// the steps of coroutines resumed by them.
inline void settle(int rounds = 5) {
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::processEvents();
    }
}

// The same, with what deleteLater() let go deleted each round too.
inline void settleDeleting(int rounds = 5) {
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace zuvo::testing
