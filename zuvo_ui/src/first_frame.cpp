#include "zuvo_ui/src/first_frame.h"

#include "zuvo_tokens/src/engine_objects.h"

#include <QQuickWindow>

namespace zuvo::ui {

FirstFrame* FirstFrame::create(QQmlEngine*, QJSEngine* engine) {
    return tokens::engineSingleton<FirstFrame>(engine, nullptr);
}

void FirstFrame::waitFor(QQuickWindow* window) {
    const auto done = [this] {
        disconnect(swapped_);
        disconnect(gone_);
        setShown(true);
    };
    disconnect(swapped_);
    disconnect(gone_);
    setShown(false);
    // Queued: what waits is made after that frame, never inside it (the signal comes from the
    // render thread where there is one).
    swapped_ = connect(window, &QQuickWindow::frameSwapped, this, done, Qt::QueuedConnection);
    gone_ = connect(window, &QObject::destroyed, this, done);
}

void FirstFrame::setShown(bool shown) {
    if (shown != shown_) {
        shown_ = shown;
        emit shownChanged();
    }
}

} // namespace zuvo::ui
