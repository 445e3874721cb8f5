/*
 * Turns a player's signals into one awaited answer. The current state is tried first; otherwise a
 * matching state, the end of the states, the player's destruction and a timer compete to finish
 * one shared Flight, and the first to do so decides the result. The waiting coroutine is then
 * resumed by a queued call, so the application's event loop must be running.
 */
#include "zuvo_player/src/zuvo_player.h"

#include <QCoreApplication>
#include <QTimer>
#include <coroutine>
#include <memory>

namespace zuvo::player {

namespace {

// One answer, awaited once.
struct Flight {
    bool done = false;
    std::optional<PlayerState> result;
    std::coroutine_handle<> waiter;

    void finish(std::optional<PlayerState> value) {
        // Later calls are dropped: a timeout just after a match can neither replace the result nor
        // resume the coroutine a second time.
        if (done) {
            return;
        }
        done = true;
        result = std::move(value);
        // Resumed from the event loop, not inside the signal that answered.
        if (auto h = std::exchange(waiter, nullptr)) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [h] { h.resume(); }, Qt::QueuedConnection);
        }
    }
};

// Holds a plain pointer: GCC 12 destroys shared_ptr temporaries of a co_await twice.
struct Join {
    Flight* flight;
    bool await_ready() const noexcept { return flight->done; }
    void await_suspend(std::coroutine_handle<> h) noexcept { flight->waiter = h; }
    void await_resume() const noexcept {}
};

} // namespace

QCoro::Task<std::optional<PlayerState>>
firstStateWhere(ZuvoPlayer& player, std::function<bool(const PlayerState&)> pred,
                std::chrono::milliseconds timeout) {
    if (pred(player.state())) {
        co_return player.state();
    }
    if (player.statesEnded()) {
        co_return std::nullopt;
    }
    auto flight = std::make_shared<Flight>();
    // Receiver of the four connections and parent of the timer: when the coroutine ends,
    // destroying it disconnects them all and stops the timer.
    auto context = std::make_unique<QObject>();
    QObject::connect(&player, &ZuvoPlayer::stateChanged, context.get(),
                     [flight, pred](const PlayerState& s) {
                         if (pred(s)) {
                             flight->finish(s);
                         }
                     });
    QObject::connect(&player, &ZuvoPlayer::ended, context.get(),
                     [flight] { flight->finish(std::nullopt); });
    QObject::connect(&player, &QObject::destroyed, context.get(),
                     [flight] { flight->finish(std::nullopt); });
    auto* timer = new QTimer(context.get());
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, context.get(),
                     [flight] { flight->finish(std::nullopt); });
    timer->start(timeout);
    co_await Join{flight.get()};
    // Read from the Flight, not from `player`, which may already be destroyed here.
    co_return flight->result;
}

} // namespace zuvo::player
