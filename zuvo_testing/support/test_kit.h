#pragma once

// Small helpers every test may use: letting the event loop run and writing Persian text.
// Held answers, gates and the telemetry recorder are in held_answers.h; finding and reading
// the parts of a screen in screens/screen_harness.h.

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

// UTF-8 source text (Persian literals) as a QString.
inline QString u8(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace zuvo::testing
