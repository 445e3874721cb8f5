/*
 * Puts off each telling with a zero timer and reads the news again when it fires, so the latest
 * text is told.
 */
#include "zuvo_ui/src/snack_news.h"

#include <QTimer>

namespace zuvo::ui {

void SnackAnnouncer::changed(QObject* owner, std::function<SnackNews()> news,
                             std::function<void()> shown) {
    if (pending_ || news().isEmpty()) {
        return;
    }
    pending_ = true;
    QTimer::singleShot(0, owner, [this, news = std::move(news), shown = std::move(shown)] {
        // Cleared first, so a change made during the telling can schedule another.
        pending_ = false;
        const SnackNews now = news();
        if (now.isEmpty()) {
            return;
        }
        if (snack_) {
            snack_->announce(now.failure, now.notice);
        }
        shown();
    });
}

} // namespace zuvo::ui
