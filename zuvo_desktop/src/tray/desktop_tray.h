#pragma once

#include "zuvo_desktop/src/tray/desktop_download_activity.h"
#include "zuvo_state/src/container.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>

namespace zuvo::desktop {

// The program's icon in the system tray: its tooltip and first menu line show the download
// summary; the menu brings the window back or quits.
class DesktopTray {
public:
    using Action = std::function<void()>;
    virtual ~DesktopTray() = default;
    virtual QCoro::Task<> install(Action onShow, Action onQuit) = 0;
    virtual QCoro::Task<> showDownloads(TrayDownloads summary) = 0;
    virtual QCoro::Task<> remove() = 0;
};

// No tray: every operation completes at once.
class NoDesktopTray final : public DesktopTray {
public:
    QCoro::Task<> install(Action, Action) override { co_return; }
    QCoro::Task<> showDownloads(TrayDownloads) override { co_return; }
    QCoro::Task<> remove() override { co_return; }
};

extern const state::Provider<std::shared_ptr<DesktopTray>> desktopTrayProvider;

struct TrayMenuItem {
    enum Kind { normal, separator };
    int id = 0;
    Kind kind = normal;
    QString label;
    bool enabled = true;
    friend bool operator==(const TrayMenuItem&, const TrayMenuItem&) = default;
};

// The platform's tray icon. Every operation may fail (throw); events come as signals.
class PlatformTray : public QObject {
    Q_OBJECT
public:
    enum class Button { leftDown, leftUp, rightDown, rightUp };
    Q_ENUM(Button)

    using QObject::QObject;
    virtual QCoro::Task<> setIcon(QImage icon) = 0;
    virtual QCoro::Task<> setToolTip(QString text) = 0;
    virtual QCoro::Task<> setMenu(QList<TrayMenuItem> items) = 0;
    virtual QCoro::Task<> popUpMenu() = 0;
    virtual QCoro::Task<> destroy() = 0;

signals:
    void button(zuvo::desktop::PlatformTray::Button button);
    void itemClicked(int id);
};

// The tray over the platform's icon; no platform failure reaches the caller.
class SystemTray final : public QObject, public DesktopTray {
    Q_OBJECT
public:
    // The icon is the program's mark in `markColour`.
    SystemTray(std::shared_ptr<PlatformTray> platform, QColor markColour,
               QObject* parent = nullptr);

    QCoro::Task<> install(Action onShow, Action onQuit) override;
    QCoro::Task<> showDownloads(TrayDownloads summary) override;
    QCoro::Task<> remove() override;

    bool installed() const { return installed_; }
    // The program's mark, painted once.
    static QImage icon(const QColor& markColour);

private:
    QCoro::Task<> draw(TrayDownloads summary);
    void onButton(PlatformTray::Button button);
    void onItem(int id);

    std::shared_ptr<PlatformTray> platform_;
    QColor markColour_;
    Action onShow_;
    Action onQuit_;
    bool installed_ = false;
    int nextId_ = 1;
    QHash<int, Action> clicks_; // of the menu currently set
    QList<QMetaObject::Connection> listening_;
};

// Installs the tray for the run, feeds it the download summary and removes it at the end.
class DesktopTrayHost : public QObject {
    Q_OBJECT
public:
    DesktopTrayHost(state::ProviderContainer& container, DesktopTray::Action onShow,
                    DesktopTray::Action onQuit, QObject* parent = nullptr);
    ~DesktopTrayHost() override;

    void start();

private:
    void bind(TrayProgress* source);
    void publish();

    state::ProviderContainer& container_;
    DesktopTray::Action onShow_;
    DesktopTray::Action onQuit_;
    std::shared_ptr<DesktopTray> tray_;
    state::Subscription activity_;
    QPointer<TrayProgress> source_;
    QMetaObject::Connection sourceChanged_;
};

} // namespace zuvo::desktop
