#pragma once

#include "zuvo_desktop/src/tray/desktop_tray.h"

#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace zuvo::desktop {

// The tray icon of the desktop: QSystemTrayIcon with a QMenu (a StatusNotifierItem where a
// watcher runs, else the XEmbed tray). Without a tray setIcon fails, so nothing is shown.
// A left click is leftDown; Qt opens the menu on the right button itself.
class QtPlatformTray final : public PlatformTray {
    Q_OBJECT
public:
    explicit QtPlatformTray(QObject* parent = nullptr);
    ~QtPlatformTray() override;

    QCoro::Task<> setIcon(QImage icon) override;
    QCoro::Task<> setToolTip(QString text) override;
    QCoro::Task<> setMenu(QList<TrayMenuItem> items) override;
    QCoro::Task<> popUpMenu() override;
    QCoro::Task<> destroy() override;

private:
    QSystemTrayIcon& iconOrThrow();

    std::unique_ptr<QSystemTrayIcon> icon_;
    std::unique_ptr<QMenu> menu_;
};

} // namespace zuvo::desktop
