#pragma once

#include "zuvo_state/src/container.h"
#include "zuvo_tokens/src/theme.h"
#include "zuvo_ui/src/first_frame.h"
#include "zuvo_ui/src/image_network.h"
#include "zuvo_ui/src/snack_queue.h"

#include <QTranslator>

#include <vector>

class QQmlEngine;

namespace zuvo::desktop {

// What the running program shares between its window's engine and its state container: the
// theme, the snack queue, the first-frame flag, the pictures' network and the toolkit's
// Persian texts. Made before the window and released after the window and the container.
class AppObjects {
public:
    AppObjects() = default;
    AppObjects(const AppObjects&) = delete;
    AppObjects& operator=(const AppObjects&) = delete;

    // The engine's singletons are these objects; its pictures go through `images`.
    void giveTo(QQmlEngine& engine);
    // The providers of these objects, for the container.
    std::vector<state::Override> overrides();
    // The toolkit's own texts (dialogs, context menus) in Persian, where installed.
    void installToolkitTexts();

    tokens::ZuvoTheme theme{nullptr};
    ui::SnackQueue snack{std::make_unique<ui::TimerSnackClock>()};
    ui::FirstFrame firstFrame{nullptr};
    // Pictures trust the media authorities.
    ui::ImageNetwork images;

private:
    QTranslator toolkitTexts_;
};

} // namespace zuvo::desktop
