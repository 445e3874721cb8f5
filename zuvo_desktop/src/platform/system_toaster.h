#pragma once

#include "zuvo_desktop/src/platform/desktop_toaster.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <functional>
#include <optional>

namespace zuvo::desktop {

// Toasts through the session's freedesktop notification service. The service is set up (one
// GetServerInformation, and GetCapabilities for whether the body is read as markup, which is
// then escaped) at the first toast; without a service, `fallback` shows the toast
// (the tray's balloon), and without one the set-up fails. A failed set-up is tried again at
// the next toast.
class SystemToaster final : public QObject, public DesktopToaster {
    Q_OBJECT
public:
    static constexpr const char* appName = "Velmar Academy";
    // Shows title and body some other way; answers whether it could.
    using Fallback = std::function<bool(const QString& title, const QString& body)>;

    explicit SystemToaster(QDBusConnection bus = QDBusConnection::sessionBus(),
                           Fallback fallback = {}, QObject* parent = nullptr);

    QCoro::Task<> show(QString title, QString body, Action onClick = {}) override;

    bool isSetUp() const { return mode_.has_value(); }

private slots:
    void onActionInvoked(uint id, const QString& action);
    void onClosed(uint id, uint reason);

private:
    enum class Mode { service, fallback };
    QCoro::Task<> setUp();

    QDBusConnection bus_;
    Fallback fallback_;
    std::optional<Mode> mode_;
    // The service reads the body as markup.
    bool bodyMarkup_ = false;
    QHash<uint, Action> actions_;
};

} // namespace zuvo::desktop
