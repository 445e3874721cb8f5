#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QQmlEngine;

namespace zuvo::desktop {

class DesktopRouter;

// Hands memory back once pages have gone: a while after the last page change (past its
// transition, once the page before is destroyed), the QML engine collects its garbage and
// drops unused components, and the allocator returns its free memory to the system.
class MemoryReturn : public QObject {
public:
    MemoryReturn(QQmlEngine* engine, DesktopRouter* router, int delayMs = 2000);

    // Before the threads start: two allocator arenas for the whole process, so that memory a
    // thread pool's worker freed is not kept in an arena of its own.
    static void limitArenas();

    // The hand-back itself, as the timer runs it.
    void handBack();

private:
    QPointer<QQmlEngine> engine_;
    QTimer timer_;
};

} // namespace zuvo::desktop
