#pragma once

#include "zuvo_desktop/src/app/reduced_motion_host.h"
#include "zuvo_desktop/src/gate/version_gate.h"
#include "zuvo_desktop/src/router/desktop_router.h"
#include "zuvo_desktop/src/shell/desktop_overlays.h"
#include "zuvo_desktop/src/shell/shell_host.h"
#include "zuvo_state/src/container.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::settings {
class PaletteController;
}

namespace zuvo::desktop {

// What the application root shows around the routed pages: the router, whether the pages
// may be shown yet, and the reduced-motion flag applied to the theme.
class DesktopApp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made at start-up")
    Q_PROPERTY(zuvo::desktop::DesktopRouter* router READ router CONSTANT)
    Q_PROPERTY(bool routable READ routable NOTIFY routableChanged)
    Q_PROPERTY(zuvo::desktop::DesktopShellHost* shellHost READ shellHost CONSTANT)
    Q_PROPERTY(zuvo::desktop::DesktopOverlays* overlays READ overlays CONSTANT)
    // None until start-up has one: the pages then show without a gate.
    Q_PROPERTY(
        zuvo::desktop::DesktopVersionGate* versionGate READ versionGate NOTIFY versionGateChanged)

public:
    explicit DesktopApp(state::ProviderContainer& container, QObject* parent = nullptr);

    DesktopRouter* router() const { return router_.get(); }
    bool routable() const { return routable_; }
    DesktopShellHost* shellHost() const { return shellHost_; }
    DesktopOverlays* overlays() const { return overlays_.get(); }
    // The global search over the whole window.
    Q_INVOKABLE void openGlobalSearch();
    // The session host says when the restore has finished.
    void setRoutable(bool routable);
    DesktopVersionGate* versionGate() const { return versionGate_; }
    void setVersionGate(DesktopVersionGate* gate);

signals:
    void routableChanged();
    void versionGateChanged();

private:
    std::shared_ptr<DesktopRouter> router_;
    std::unique_ptr<ReducedMotionHost> motion_;
    state::ProviderContainer& container_;
    DesktopShellHost* shellHost_ = nullptr;
    std::shared_ptr<DesktopOverlays> overlays_;
    std::shared_ptr<feature::settings::PaletteController> palette_;
    bool routable_ = true;
    QPointer<DesktopVersionGate> versionGate_;
};

} // namespace zuvo::desktop
