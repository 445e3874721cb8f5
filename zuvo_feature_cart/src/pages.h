#pragma once

#include "zuvo_ui/src/page_host.h"
#include "zuvo_ui/src/snack_news.h"

#include <QObject>
#include <memory>

namespace zuvo::feature::cart {

// The pages "/cart", "/checkout" and "/addresses". Their page objects name their bases in full: the
// QML type registrar matches a base by the name written.
extern const ui::PageType cartPage;
extern const ui::PageType checkoutPage;
extern const ui::PageType addressesPage;

// Makes `page` change with `controller`, and tells the failure of the controller's last
// action once in `snack` (then the controller forgets it).
template <class Page, class Controller>
void followController(Page* page, const std::shared_ptr<Controller>& controller,
                      ui::SnackAnnouncer& announcer, ui::SnackQueue* snack) {
    announcer.setSnack(snack);
    QObject::connect(controller.get(), &Controller::stateChanged, page,
                     [page, controller, &announcer] {
                         emit page->changed();
                         announcer.changed(
                             page,
                             [controller] {
                                 return ui::SnackNews{controller->state().actionMessage(), {}};
                             },
                             [controller] { controller->noticeShown(); });
                     });
}

} // namespace zuvo::feature::cart
