/*
 * Keeps the outbox and the telemetry buffer emptying while the program runs, and records when the
 * application session starts and ends. `start` registers the exit handler, installs the sink,
 * records the start and runs both jobs once; the timers then repeat them. Changes of the
 * application's state and the window's visibility meet in `lifecycleChanged`, which ends the
 * session and flushes when the program goes out of sight. The exit handshake ends it too, and
 * `ended_`, shared by both paths, keeps the end from being recorded twice.
 */
#include "zuvo_desktop/src/telemetry/desktop_telemetry_host.h"

#include "zuvo_core/src/attribution.h"
#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/telemetry.h"
#include "zuvo_desktop/src/providers/core_providers.h"
#include "zuvo_desktop/src/providers/host_providers.h"

#include <QGuiApplication>
#include <QLocale>
#include <QSysInfo>
#include <cmath>
#include <qcoro/qcorosignal.h>

namespace zuvo::desktop {

WindowFacts windowFactsOf(const QWindow& window) {
    const double ratio = window.devicePixelRatio();
    return {ratio, QSize(int(std::lround(window.width() * ratio)),
                         int(std::lround(window.height() * ratio)))};
}

nlohmann::ordered_json desktopSessionEnvelope(const QString& buildVersion, const QUrl& launchUri,
                                              const QString& paletteId,
                                              const std::optional<WindowFacts>& window) {
    nlohmann::ordered_json props = nlohmann::ordered_json::object();
    // The service knows only its four platforms; the operating system is in "os_version".
    props["platform"] = "windows";
    props["os_version"] = QSysInfo::prettyProductName().toStdString();
    props["app_version"] = buildVersion.toStdString();
    props["locale"] = QLocale::system().name().toStdString();
    props["palette"] = paletteId.toStdString();
    if (window) {
        const double ratio = window->devicePixelRatio;
        // Turns physical pixels back into logical ones, 1920 at 1.5 into 1280. A ratio of 0 or
        // less gives 0 instead of a division by zero.
        auto logical = [ratio](int physical) -> qint64 {
            return ratio > 0 ? qint64(std::llround(physical / ratio)) : 0;
        };
        props["window_width"] = logical(window->physicalSize.width());
        props["window_height"] = logical(window->physicalSize.height());
        props["device_pixel_ratio"] = ratio;
    }
    if (!launchUri.isEmpty()) {
        // Added last, so an attribution key equal to an earlier one would replace its value. The
        // link is passed fully encoded, which leaves its percent-encoding for `ofUri` to deal
        // with.
        for (const auto& [key, value] :
             core::Attribution::ofUri(launchUri.toString(QUrl::FullyEncoded))) {
            props[key.toStdString()] = value.toStdString();
        }
    }
    return props;
}

// Sets the intervals and connects the timers, but starts nothing; the work begins with `start`.
DesktopTelemetryHost::DesktopTelemetryHost(state::ProviderContainer& container, QUrl launchUri,
                                           QWindow* window, std::function<QString()> palette,
                                           Clock clock, QObject* parent)
    : QObject(parent), container_(container), launchUri_(std::move(launchUri)), window_(window),
      palette_(std::move(palette)), clock_(std::move(clock)) {
    drainTimer_.setInterval(drainEvery);
    flushTimer_.setInterval(flushEvery);
    connect(&drainTimer_, &QTimer::timeout, this, &DesktopTelemetryHost::drain);
    connect(&flushTimer_, &QTimer::timeout, this, &DesktopTelemetryHost::flushEvents);
}

DesktopTelemetryHost::~DesktopTelemetryHost() {
    stop();
}

QDateTime DesktopTelemetryHost::now() const {
    return clock_ ? clock_() : QDateTime::currentDateTime();
}

void DesktopTelemetryHost::start() {
    if (started_) {
        return;
    }
    started_ = true;
    followApplication();
    exit_ = container_.read(appExitProvider);
    hub_ = container_.read(telemetryHubProvider);
    // Both callbacks hold a `QPointer` rather than a bare `this`, so one that runs after the host
    // is gone does not touch it; the exit request is then answered with a plain yes.
    exitHandler_ = exit_->addHandler(
        [self = QPointer(this)]() -> QCoro::Task<ExitResponse> {
            if (!self) {
                co_return ExitResponse::exit;
            }
            auto onExitRequestedTask = self->onExitRequested();
            co_return co_await std::move(onExitRequestedTask);
        },
        // A later handler kept the program open: the session goes on, and the real exit
        // records its end again.
        [self = QPointer(this)] {
            if (self) {
                self->ended_ = false;
            }
        });
    drainTimer_.start();
    flushTimer_.start();
    // The sink is in place before `startSession` tracks its event, and `startedAt_` is set before
    // any end can be measured from it.
    hub_->setSink(container_.read(telemetrySinkProvider));
    startedAt_ = now();
    startSession();
    // The timers first fire after a full interval, 120 s and 30 s, so both jobs are also run now.
    drain();
    flushEvents();
}

void DesktopTelemetryHost::stop() {
    // Lets the destructor call this after an explicit stop, and keeps a host that was never
    // started from using `exit_` and `hub_`, which are null until `start`. Stopping records no
    // session end; that belongs to hiding and to the exit.
    if (!started_) {
        return;
    }
    started_ = false;
    drainTimer_.stop();
    flushTimer_.stop();
    if (exitHandler_) {
        exit_->removeHandler(*exitHandler_);
        exitHandler_.reset();
    }
    hub_->reset();
    // The connections are cut by hand because the host can live on after a stop; a later `start`
    // would otherwise connect them a second time.
    for (const auto& c : connections_) {
        disconnect(c);
    }
    connections_.clear();
}

// The application's state gives resumed, inactive and paused; the window's visibility gives
// hidden (a minimised window on X11 only makes the application inactive).
void DesktopTelemetryHost::followApplication() {
    // The cast gives null when the program runs with a plain `QCoreApplication`, and then there is
    // no application state to follow.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connections_ << connect(app, &QGuiApplication::applicationStateChanged, this,
                                [this](Qt::ApplicationState state) {
                                    if (state == Qt::ApplicationActive) {
                                        lifecycleChanged(Lifecycle::resumed);
                                    } else if (state == Qt::ApplicationSuspended) {
                                        lifecycleChanged(Lifecycle::paused);
                                    } else if (state == Qt::ApplicationInactive &&
                                               lifecycle_ == Lifecycle::resumed) {
                                        lifecycleChanged(Lifecycle::inactive);
                                    }
                                });
    }
    if (window_) {
        connections_ << connect(
            window_, &QWindow::visibilityChanged, this, [this](QWindow::Visibility v) {
                if (v == QWindow::Minimized || v == QWindow::Hidden) {
                    lifecycleChanged(Lifecycle::hidden);
                } else if (lifecycle_ == Lifecycle::hidden &&
                           QGuiApplication::applicationState() == Qt::ApplicationActive) {
                    lifecycleChanged(Lifecycle::resumed);
                }
            });
    }
}

void DesktopTelemetryHost::lifecycleChanged(Lifecycle state) {
    // Repeats are dropped, so one change reported twice does its work once. `lifecycle_` is unset
    // at first, which lets the first resumed through to drain the outbox.
    if (lifecycle_ == state) {
        return;
    }
    lifecycle_ = state;
    switch (state) {
    case Lifecycle::resumed:
        drain();
        break;
    case Lifecycle::hidden:
    case Lifecycle::paused:
        // The end is tracked before the flush, so that this flush can already send it. Going from
        // hidden to paused flushes again but records no second end.
        endSession();
        flushEvents();
        break;
    case Lifecycle::inactive:
    case Lifecycle::detached:
        break;
    }
}

void DesktopTelemetryHost::startSession() {
    std::optional<WindowFacts> facts;
    // The window may have been destroyed since construction; the envelope then goes without its
    // window keys.
    if (window_) {
        facts = windowFactsOf(*window_);
    }
    hub_->track(QStringLiteral("session.started"),
                desktopSessionEnvelope(container_.read(appBuildVersionProvider), launchUri_,
                                       palette_ ? palette_() : QString(), facts));
}

void DesktopTelemetryHost::endSession() {
    // One end per session: hiding the window and then quitting records it at the hiding. A
    // cancelled exit clears the flag, so a later end is recorded with the duration counted from
    // the same start.
    if (ended_) {
        return;
    }
    ended_ = true;
    // Whole seconds by the injected clock: a start at 10:00:00 and an end at 10:01:30 give 90.
    const qint64 seconds = startedAt_ ? startedAt_->secsTo(now()) : 0;
    hub_->track(QStringLiteral("session.ended"), {{"duration_seconds", seconds}});
}

void DesktopTelemetryHost::drain() {
    auto drainer = container_.read(mutationDrainerProvider);
    // The drainer is passed as a parameter, not captured. A coroutine keeps its parameters in its
    // own frame, while captures live in the lambda object, which is gone once this statement ends,
    // possibly with the drain still suspended.
    core::runDetached(
        [](std::shared_ptr<data::MutationDrainer> d) -> QCoro::Task<> {
            auto drainTask = d->drain();
            co_await std::move(drainTask);
        }(drainer),
        "outbox drain");
}

void DesktopTelemetryHost::flushEvents() {
    auto drainer = container_.read(eventDrainerProvider);
    // The same parameter passing as in `drain`, here so that the event drainer lives until its
    // flush ends.
    core::runDetached(
        [](std::shared_ptr<data::EventDrainer> d) -> QCoro::Task<> {
            auto drainTask = d->drain();
            co_await std::move(drainTask);
        }(drainer),
        "telemetry flush");
}

QCoro::Task<ExitResponse> DesktopTelemetryHost::onExitRequested() {
    // Recorded before the flush starts, so the session's end is among the events it can send.
    endSession();
    // A flush that hangs (three attempts with long time-outs) must not keep the program open;
    // the events it did not send stay buffered.
    auto done = std::make_shared<detail::Completion>();
    // The flush may outlast this coroutine when the limit is reached, so it shares ownership of
    // the flag and the signal object instead of referring to locals.
    auto finished = std::make_shared<bool>(false);
    core::runDetached(
        [](std::shared_ptr<data::EventDrainer> d, std::shared_ptr<detail::Completion> c,
           std::shared_ptr<bool> flag) -> QCoro::Task<> {
            // A failed flush is swallowed so that the flag and the signal still follow; otherwise
            // the exit would wait out the whole limit for nothing.
            try {
                auto drainTask = d->drain();
                co_await std::move(drainTask);
            } catch (...) {
            }
            *flag = true;
            emit c->finished();
        }(container_.read(eventDrainerProvider), done, finished),
        "exit flush");
    // A flush that ends without suspending has already emitted its signal before anyone listens.
    // The flag catches that case; awaiting the signal then would last the full limit, 10 s by
    // default.
    if (!*finished) {
        auto finishedTask = qCoro(done.get(), &detail::Completion::finished, exitFlushLimit_);
        co_await std::move(finishedTask);
    }
    // The answer is the same whether the flush succeeded, failed or ran out of time: this host
    // delays the exit but does not refuse it.
    co_return ExitResponse::exit;
}

} // namespace zuvo::desktop
