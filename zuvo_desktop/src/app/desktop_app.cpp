/*
 * Builds the object behind the QML root from the container's providers and ties their changes to
 * the theme. Reduced motion and the palette each get a connection for later changes and a direct
 * call for the current value, since a connection alone would miss it. The setters signal only a
 * real change.
 */
#include "zuvo_desktop/src/app/desktop_app.h"

#include "zuvo_desktop/src/providers/core_providers.h"
#include "zuvo_desktop/src/shell/shell_feeds.h"
#include "zuvo_feature_settings/src/appearance_controller.h"
#include "zuvo_feature_settings/src/appearance_providers.h"
#include "zuvo_tokens/src/theme.h"

namespace zuvo::desktop {

// The cast gives null when the provider yields another kind of router; no shell host is made then.
DesktopApp::DesktopApp(state::ProviderContainer& container, QObject* parent)
    : QObject(parent),
      router_(std::dynamic_pointer_cast<DesktopRouter>(container.read(routerProvider))),
      motion_(std::make_unique<ReducedMotionHost>(container.read(desktopReducedMotionProvider))),
      container_(container), overlays_(container.read(desktopOverlaysProvider)) {
    // The shell page reaches its host as the shell entry's actions.
    if (router_) {
        router_->setContainer(&container);
        shellHost_ = new DesktopShellHost(container, *router_, router_->shellEntry());
        router_->shellEntry()->setActions(shellHost_);
    }
    tokens::ZuvoTheme* theme = container.read(tokens::themeProvider);
    const auto apply = [theme](bool reduced) { theme->setReducedMotion(reduced); };
    connect(motion_.get(), &ReducedMotionHost::reducedChanged, this, apply);
    apply(motion_->reduced());
    // The whole window follows the palette at once, from the first frame on.
    palette_ = container.read(feature::settings::paletteProvider);
    // The raw pointer is enough, as palette_ keeps the controller alive.
    const auto follow = [theme, palette = palette_.get()] { theme->setPalette(palette->state()); };
    connect(palette_.get(), &feature::settings::PaletteController::stateChanged, this, follow);
    follow();
}

void DesktopApp::openGlobalSearch() {
    // Without a launcher in the provider the call does nothing.
    if (const auto launch = container_.read(globalSearchLauncherProvider)) {
        launch();
    }
}

void DesktopApp::setRoutable(bool routable) {
    if (routable != routable_) {
        routable_ = routable;
        emit routableChanged();
    }
}

void DesktopApp::setVersionGate(DesktopVersionGate* gate) {
    if (gate != versionGate_) {
        // Held as a QPointer: a gate destroyed elsewhere reads as null, but without a signal.
        versionGate_ = gate;
        emit versionGateChanged();
    }
}

} // namespace zuvo::desktop
