#pragma once

#include "zuvo_state/src/container.h"

#include <QString>
#include <memory>

namespace zuvo::desktop {

// The application's snack-message area.
class SnackArea {
public:
    virtual ~SnackArea() = default;
    // Removes the message shown and those queued.
    virtual void clear() = 0;
    // A plain message with the default look and display time.
    virtual void show(const QString& text) = 0;
};

// None until the application root has its snack area.
inline const state::Provider<std::shared_ptr<SnackArea>> snackAreaProvider{
    "snackAreaProvider", [](state::Ref&) -> std::shared_ptr<SnackArea> { return nullptr; }};

} // namespace zuvo::desktop
