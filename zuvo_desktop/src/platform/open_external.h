#pragma once

#include <QString>
#include <QUrl>
#include <memory>
#include <qcoro/qcorotask.h>

namespace zuvo::desktop {

// Hands a link to the system (the default browser for web links).
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    virtual bool launch(const QUrl& url) = 0;
};

// QDesktopServices::openUrl.
std::shared_ptr<UrlLauncher> systemUrlLauncher();

// Whether a web link ("https" or "http") was handed to the launcher; anything else answers
// false and launches nothing.
QCoro::Task<bool> openExternal(QString link, std::shared_ptr<UrlLauncher> launcher);
QCoro::Task<bool> openExternal(QString link);

} // namespace zuvo::desktop
