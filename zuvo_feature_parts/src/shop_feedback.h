#pragma once

#include "zuvo_core/src/detached.h"
#include "zuvo_ui/src/snack_queue.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::parts {

// What a shop page tells after its controller acted: the controller's notice, else its
// action's failure, in the snack.
class ShopFeedback {
public:
    // Where notices and failures are announced; none without one.
    void setSnack(ui::SnackQueue* snack) { snack_ = snack; }

    // Announces what the controller's state has to say once the current turn of the event
    // loop ends (several changes in one turn announce once), then tells the controller it was
    // shown. `owner` holds this object: its end cancels the announcement.
    template <class Controller>
    void announce(QObject* owner, const std::shared_ptr<Controller>& controller) {
        if (pending_ || !controller || !hasNews(controller->state())) {
            return;
        }
        pending_ = true;
        QTimer::singleShot(0, owner, [this, controller] {
            pending_ = false;
            const auto& s = controller->state();
            if (!hasNews(s)) {
                return;
            }
            if (snack_) {
                snack_->announce(s.actionFailure ? s.actionFailure->message() : QString(),
                                 s.notice.value_or(QString()));
            }
            controller->noticeShown();
        });
    }

    // A notice of the page's own.
    void tell(const QString& notice) {
        if (snack_) {
            snack_->announce(QString(), notice);
        }
    }

    void cartWrite(QCoro::Task<> write, const char* what) {
        core::runDetached(std::move(write), what);
    }

private:
    static bool hasNews(const auto& state) { return state.notice || state.actionFailure; }

    QPointer<ui::SnackQueue> snack_;
    bool pending_ = false;
};

} // namespace zuvo::feature::parts
