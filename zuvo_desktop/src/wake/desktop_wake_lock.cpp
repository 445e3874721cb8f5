/*
 * Counts the holds on the keep-awake switch and sends its changes to the platform one at a time.
 * hold() and WakeLockHold::release() move the count, apply() queues a value only when the wanted
 * state flips, and a single drain() coroutine works through the queue. AwakeWhilePlaying applies
 * this to a player, keeping at most one hold and forwarding the playback calls to the inner
 * player.
 */
#include "zuvo_desktop/src/wake/desktop_wake_lock.h"

#include "zuvo_core/src/detached.h"

namespace zuvo::desktop {

using player::PlayerStatus;

QCoro::Task<> noKeepAwake(bool) {
    co_return;
}

void WakeLockHold::release() {
    // The move empties lock_ before the count changes, so a second release finds nothing to do.
    if (auto lock = std::move(lock_)) {
        lock->letGo();
    }
}

std::shared_ptr<DesktopWakeLock> DesktopWakeLock::create(KeepAwake keepAwake) {
    // The constructor is private, which rules out make_shared. A shared_ptr must own the lock,
    // since hold() and apply() call shared_from_this().
    return std::shared_ptr<DesktopWakeLock>(new DesktopWakeLock(std::move(keepAwake)));
}

std::shared_ptr<WakeLockHold> DesktopWakeLock::hold() {
    ++holds_;
    apply();
    return std::make_shared<WakeLockHold>(shared_from_this());
}

void DesktopWakeLock::letGo() {
    if (holds_ > 0) {
        --holds_;
    }
    apply();
}

void DesktopWakeLock::apply() {
    const bool wanted = holds_ > 0;
    // With two holds only the first queues true and only the last release queues false; going from
    // 2 to 1 stops here.
    if (wanted == applied_) {
        return;
    }
    // Set when the change is queued, not when the platform answers, so the next comparison is with
    // the newest request.
    applied_ = wanted;
    waiting_.push_back(wanted);
    // A running drain() picks up the new value itself; a second one could overlap its calls.
    if (!sending_) {
        core::runDetached(drain(shared_from_this()), "wake lock");
    }
}

QCoro::Task<> DesktopWakeLock::drain(std::shared_ptr<DesktopWakeLock> self) {
    self->sending_ = true;
    while (!self->waiting_.empty()) {
        // Taken off before the await, during which apply() may append more. `self` keeps the lock
        // alive until the queue is empty.
        const bool awake = self->waiting_.front();
        self->waiting_.pop_front();
        try {
            auto call = self->keepAwake_(awake);
            co_await std::move(call);
        } catch (...) {
            // A failed switch leaves the display to the system; the next change still goes.
        }
    }
    self->sending_ = false;
}

const state::Provider<std::shared_ptr<DesktopWakeLock>> desktopWakeLockProvider{
    "desktopWakeLockProvider", [](state::Ref&) { return DesktopWakeLock::create(noKeepAwake); }};

AwakeWhilePlaying::AwakeWhilePlaying(std::shared_ptr<player::ZuvoPlayer> inner,
                                     std::shared_ptr<DesktopWakeLock> wakeLock, QObject* parent)
    : player::ZuvoPlayer(parent), inner_(std::move(inner)), wakeLock_(std::move(wakeLock)) {
    states_ = player::listenStates(*inner_, this, [this](const player::PlayerState& state) {
        if (!disposed_) {
            onState(state);
        }
        emit stateChanged(state);
    });
    ended_ = connect(inner_.get(), &player::ZuvoPlayer::ended, this, &ZuvoPlayer::ended);
}

AwakeWhilePlaying::~AwakeWhilePlaying() {
    // A WakeLockHold does not release itself when destroyed, so the hold has to be let go
    // explicitly.
    disconnect(states_);
    letGo();
}

void AwakeWhilePlaying::onState(const player::PlayerState& state) {
    if (state.status == PlayerStatus::playing || state.status == PlayerStatus::buffering) {
        // Moving between playing and buffering keeps the same hold, so the switch does not
        // flicker.
        if (!hold_) {
            hold_ = wakeLock_->hold();
        }
    } else {
        letGo();
    }
}

void AwakeWhilePlaying::letGo() {
    if (auto hold = std::move(hold_)) {
        hold->release();
    }
}

QCoro::Task<> AwakeWhilePlaying::load(domain::PlaybackSession session) {
    return inner_->load(std::move(session));
}
QCoro::Task<> AwakeWhilePlaying::loadOffline(QString path) {
    return inner_->loadOffline(std::move(path));
}
QCoro::Task<> AwakeWhilePlaying::play() {
    return inner_->play();
}
QCoro::Task<> AwakeWhilePlaying::pause() {
    return inner_->pause();
}
QCoro::Task<> AwakeWhilePlaying::seek(player::Duration position) {
    return inner_->seek(position);
}
QCoro::Task<> AwakeWhilePlaying::setSpeed(double speed) {
    return inner_->setSpeed(speed);
}
QCoro::Task<> AwakeWhilePlaying::setMaxHeight(std::optional<int> height) {
    return inner_->setMaxHeight(height);
}

QCoro::Task<> AwakeWhilePlaying::dispose() {
    // Set first, so that a state sent while the inner player shuts down cannot take a new hold.
    disposed_ = true;
    letGo();
    auto inner = inner_;
    auto call = inner->dispose();
    co_await std::move(call);
}

} // namespace zuvo::desktop
