/*
 * Shows the tray icon and its menu through Qt's widgets and turns clicks into the button and
 * itemClicked signals. setIcon must succeed first, since it makes the icon that setToolTip and
 * setMenu need; they throw without one, and again after destroy. Each setMenu builds a whole new
 * menu, which popUpMenu opens at the pointer.
 */
#include "zuvo_desktop/src/platform/qt_platform_tray.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <stdexcept>

namespace zuvo::desktop {

QtPlatformTray::QtPlatformTray(QObject* parent) : PlatformTray(parent) {}

QtPlatformTray::~QtPlatformTray() = default;

QSystemTrayIcon& QtPlatformTray::iconOrThrow() {
    if (!icon_) {
        throw std::runtime_error("no tray icon");
    }
    return *icon_;
}

QCoro::Task<> QtPlatformTray::setIcon(QImage icon) {
    // The menu is a widget: no tray without the widgets application.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) ||
        !QSystemTrayIcon::isSystemTrayAvailable()) {
        throw std::runtime_error("the desktop has no system tray");
    }
    // Made once: a later call swaps the picture and does not connect the signal again.
    if (!icon_) {
        icon_ = std::make_unique<QSystemTrayIcon>();
        connect(icon_.get(), &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    // Other reasons, such as a double click or the context menu, emit nothing.
                    if (reason == QSystemTrayIcon::Trigger) {
                        emit button(Button::leftDown);
                    }
                });
    }
    icon_->setIcon(QIcon(QPixmap::fromImage(icon)));
    icon_->show();
    co_return;
}

QCoro::Task<> QtPlatformTray::setToolTip(QString text) {
    iconOrThrow().setToolTip(text);
    co_return;
}

QCoro::Task<> QtPlatformTray::setMenu(QList<TrayMenuItem> items) {
    QSystemTrayIcon& icon = iconOrThrow();
    auto menu = std::make_unique<QMenu>();
    menu->setLayoutDirection(Qt::RightToLeft);
    for (const TrayMenuItem& item : items) {
        if (item.kind == TrayMenuItem::separator) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(item.label);
        action->setEnabled(item.enabled);
        // Copied, as items is gone by the time of a click.
        const int id = item.id;
        connect(action, &QAction::triggered, this, [this, id] { emit itemClicked(id); });
    }
    // setContextMenu takes no ownership, so the icon gets the new menu before the old one is let
    // go and never points at a deleted one.
    icon.setContextMenu(menu.get());
    if (menu_) {
        menu_.release()->deleteLater(); // it may be the one whose item was just chosen
    }
    menu_ = std::move(menu);
    co_return;
}

QCoro::Task<> QtPlatformTray::popUpMenu() {
    if (menu_) {
        menu_->popup(QCursor::pos());
    }
    co_return;
}

QCoro::Task<> QtPlatformTray::destroy() {
    if (icon_) {
        icon_->hide();
        icon_->setContextMenu(nullptr);
    }
    icon_.reset();
    menu_.reset();
    co_return;
}

} // namespace zuvo::desktop
