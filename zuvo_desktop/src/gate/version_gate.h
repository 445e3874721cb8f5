#pragma once

#include "zuvo_data/src/app_version/app_version_repository.h"
#include "zuvo_domain/src/app_version/app_version.h"
#include "zuvo_state/src/async_value.h"
#include "zuvo_state/src/container.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::desktop {

// major.minor.patch with an optional "+build", ASCII digits only; "0.0.0+0" (an unstamped
// build) is not.
bool isStampedVersion(const QString& version);

// Opens a download link; answers whether it was opened.
using UpdateLauncher = std::function<QCoro::Task<bool>(QString)>;

using AppVersionCell = state::AsyncCellPtr<std::optional<domain::AppVersionStatus>>;

extern const state::Provider<std::shared_ptr<data::AppVersionRepository>>
    appVersionRepositoryProvider;
// How long after a check the next one starts: six hours.
extern const state::Provider<std::chrono::milliseconds> appVersionRecheckProvider;
// The service's verdict on this build: none for an unstamped build or a failed check. A
// re-check keeps the previous value until it ends.
extern const state::Provider<AppVersionCell> appVersionProvider;
// openExternal: web links only.
extern const state::Provider<UpdateLauncher> updateLauncherProvider;

// What the root shows around the shortcut layer: the banner of a newer build, or only the
// update screen when this build is no longer supported.
class DesktopVersionGate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made at start-up")
    Q_PROPERTY(bool updateAvailable READ updateAvailable NOTIFY changed)
    Q_PROPERTY(bool updateRequired READ updateRequired NOTIFY changed)
    Q_PROPERTY(QString notes READ notes NOTIFY changed)
    Q_PROPERTY(bool hasNotes READ hasNotes NOTIFY changed)
    Q_PROPERTY(bool hasLink READ hasLink NOTIFY changed)

public:
    explicit DesktopVersionGate(state::ProviderContainer& container, QObject* parent = nullptr);

    bool updateAvailable() const;
    bool updateRequired() const;
    QString notes() const;
    bool hasNotes() const { return !notes().trimmed().isEmpty(); }
    bool hasLink() const;
    // Hands the download link to the update launcher; its answer is ignored.
    Q_INVOKABLE void openUpdate();

signals:
    void changed();

private:
    void take(const AppVersionCell& cell);

    state::ProviderContainer& container_;
    std::optional<domain::AppVersionStatus> status_;
    state::Subscription subscription_;
};

} // namespace zuvo::desktop
