#pragma once

namespace zuvo::ui {

// Makes what Qt Quick tells assistive technologies follow the controls: an item that is not
// enabled is announced disabled, and a menu item offers its press as an action (Qt Quick
// offers only focus), so a screen reader can read and run it. Idempotent; call it once the
// application object exists and before the first window is shown.
void installAccessibility();

} // namespace zuvo::ui
