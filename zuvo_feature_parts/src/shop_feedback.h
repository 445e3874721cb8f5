#pragma once

#include "zuvo_ui/src/snack_news.h"
#include "zuvo_ui/src/snack_queue.h"

#include <QObject>
#include <memory>

namespace zuvo::feature::parts {

// What a shop page tells after its controller acted: the controller's notice, else its
// action's failure, in the snack.
class ShopFeedback {
public:
    // Where notices and failures are announced; none without one.
    void setSnack(ui::SnackQueue* snack) { announcer_.setSnack(snack); }

    // Announces what the controller's state has to say once the current turn of the event
    // loop ends, then tells the controller it was shown. `owner` holds this object.
    template <class Controller>
    void announce(QObject* owner, const std::shared_ptr<Controller>& controller) {
        if (!controller) {
            return;
        }
        announcer_.changed(
            owner,
            [controller] {
                const auto& s = controller->state();
                return ui::SnackNews{s.actionFailure ? s.actionFailure->message() : QString(),
                                     s.notice.value_or(QString())};
            },
            [controller] { controller->noticeShown(); });
    }

    // A notice of the page's own.
    void tell(const QString& notice) {
        if (auto* snack = announcer_.snack()) {
            snack->announce(QString(), notice);
        }
    }

private:
    ui::SnackAnnouncer announcer_;
};

} // namespace zuvo::feature::parts
