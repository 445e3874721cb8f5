#pragma once

#include <QDebug>
#include <exception>
#include <qcoro/qcorotask.h>

namespace zuvo::core {

// Starts a task nobody awaits (a sink's flush, a timer's drain). Whatever it throws is
// logged and swallowed: background work must never end the process.
inline void runDetached(QCoro::Task<> task, const char* what = "background task") {
    [](QCoro::Task<> t, const char* label) -> QCoro::Task<> {
        try {
            co_await std::move(t);
        } catch (const std::exception& e) {
            qWarning("%s failed: %s", label, e.what());
        } catch (...) {
            qWarning("%s failed", label);
        }
    }(std::move(task), what);
}

} // namespace zuvo::core
