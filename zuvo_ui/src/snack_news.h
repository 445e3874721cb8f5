#pragma once

#include "zuvo_ui/src/snack_queue.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

namespace zuvo::ui {

// What a page's state has to tell: a failure text or a notice (the notice wins); both empty
// when there is nothing.
struct SnackNews {
    QString failure;
    QString notice;

    bool isEmpty() const { return failure.isEmpty() && notice.isEmpty(); }
};

// Tells a page's news in the snack once the current turn of the event loop has ended (after
// the frame that first shows it; several changes in one turn tell once), then runs `shown`
// so that the state forgets it. News gone meanwhile is not told. `owner` holds this object:
// its end cancels a pending telling.
class SnackAnnouncer {
public:
    // Where news is told; none without one (the state still forgets it).
    void setSnack(SnackQueue* snack) { snack_ = snack; }
    SnackQueue* snack() const { return snack_; }

    // To call on each change of the state; `news` reads what it has to tell now.
    void changed(QObject* owner, std::function<SnackNews()> news, std::function<void()> shown);

private:
    QPointer<SnackQueue> snack_;
    bool pending_ = false;
};

} // namespace zuvo::ui
