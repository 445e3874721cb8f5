#pragma once

#include "zuvo_core/src/telemetry.h"
#include "zuvo_desktop/src/app/app_exit.h"
#include "zuvo_state/src/container.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

namespace zuvo::desktop {

// What the envelope says about the main view.
struct WindowFacts {
    double devicePixelRatio = 1.0;
    QSize physicalSize;
};
WindowFacts windowFactsOf(const QWindow& window);

// The properties of "session.started", in order: platform, os_version, app_version, locale,
// palette, the three window keys (only with a window), then the launch link's attribution.
nlohmann::ordered_json desktopSessionEnvelope(const QString& buildVersion, const QUrl& launchUri,
                                              const QString& paletteId,
                                              const std::optional<WindowFacts>& window);

namespace detail {
// Emits `finished` once the work it stands for has ended.
class Completion : public QObject {
    Q_OBJECT
signals:
    void finished();
};
} // namespace detail

enum class Lifecycle { resumed, inactive, hidden, paused, detached };

// The program's periodic background work and the telemetry of the application session:
// installs the buffered sink, records "session.started" and "session.ended", drains the outbox
// every 120 s and flushes the telemetry buffer every 30 s, and lets the program exit only after
// the session's end is recorded and one flush has been awaited (at most `exitFlushLimit`).
class DesktopTelemetryHost : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;
    static constexpr std::chrono::seconds drainEvery{120};
    static constexpr std::chrono::seconds flushEvery{30};
    static constexpr std::chrono::seconds exitFlushLimit{10};

    // `palette` answers the current palette's id; `window` may be null.
    DesktopTelemetryHost(state::ProviderContainer& container, QUrl launchUri, QWindow* window,
                         std::function<QString()> palette, Clock clock = {},
                         QObject* parent = nullptr);
    ~DesktopTelemetryHost() override;

    // How long the exit waits for its flush (tests shorten it).
    void setExitFlushLimit(std::chrono::milliseconds limit) { exitFlushLimit_ = limit; }

    void start();
    // Cancels the timers and the exit handler, removes the sink, restores the clock.
    void stop();

    void lifecycleChanged(Lifecycle state);
    // The exit handshake.
    QCoro::Task<ExitResponse> onExitRequested();

private:
    void followApplication();
    void startSession();
    void endSession();
    void drain();
    void flushEvents();
    QDateTime now() const;

    state::ProviderContainer& container_;
    QUrl launchUri_;
    QPointer<QWindow> window_;
    std::function<QString()> palette_;
    Clock clock_;
    QTimer drainTimer_;
    QTimer flushTimer_;
    std::shared_ptr<AppExit> exit_;
    std::shared_ptr<core::TelemetryHub> hub_;
    std::optional<quint64> exitHandler_;
    std::optional<QDateTime> startedAt_;
    std::optional<Lifecycle> lifecycle_;
    std::chrono::milliseconds exitFlushLimit_ = exitFlushLimit;
    bool ended_ = false;
    bool started_ = false;
    QList<QMetaObject::Connection> connections_;
};

} // namespace zuvo::desktop
