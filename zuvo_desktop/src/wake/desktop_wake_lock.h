#pragma once

#include "zuvo_player/src/zuvo_player.h"
#include "zuvo_state/src/container.h"

#include <deque>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>

namespace zuvo::desktop {

// The platform's keep-the-display-on switch; completes once the platform has answered.
using KeepAwake = std::function<QCoro::Task<>(bool awake)>;

// Does nothing.
QCoro::Task<> noKeepAwake(bool awake);

class DesktopWakeLock;

// One hold of the lock; the first release takes it off, later ones do nothing.
class WakeLockHold {
public:
    explicit WakeLockHold(std::shared_ptr<DesktopWakeLock> lock) : lock_(std::move(lock)) {}
    void release();
    bool released() const { return !lock_; }

private:
    std::shared_ptr<DesktopWakeLock> lock_;
};

// A counted switch: on when the first hold is taken, off when the last is released. The
// switch calls reach the platform one after the other, in the order of the changes.
class DesktopWakeLock : public std::enable_shared_from_this<DesktopWakeLock> {
public:
    static std::shared_ptr<DesktopWakeLock> create(KeepAwake keepAwake);

    std::shared_ptr<WakeLockHold> hold();
    int holds() const { return holds_; }
    // The last state sent to the switch.
    bool applied() const { return applied_; }

private:
    friend class WakeLockHold;
    explicit DesktopWakeLock(KeepAwake keepAwake) : keepAwake_(std::move(keepAwake)) {}
    void letGo();
    void apply();
    static QCoro::Task<> drain(std::shared_ptr<DesktopWakeLock> self);

    KeepAwake keepAwake_;
    int holds_ = 0;
    bool applied_ = false;
    std::deque<bool> waiting_;
    bool sending_ = false;
};

// The lock of the container; the composition root gives it the platform switch.
extern const state::Provider<std::shared_ptr<DesktopWakeLock>> desktopWakeLockProvider;

// A player that holds the lock while it plays or buffers.
class AwakeWhilePlaying final : public player::ZuvoPlayer {
public:
    AwakeWhilePlaying(std::shared_ptr<player::ZuvoPlayer> inner,
                      std::shared_ptr<DesktopWakeLock> wakeLock, QObject* parent = nullptr);
    ~AwakeWhilePlaying() override;

    const player::PlayerState& state() const override { return inner_->state(); }
    bool statesEnded() const override { return inner_->statesEnded(); }
    QCoro::Task<> load(domain::PlaybackSession session) override;
    QCoro::Task<> loadOffline(QString path) override;
    QCoro::Task<> play() override;
    QCoro::Task<> pause() override;
    QCoro::Task<> seek(player::Duration position) override;
    QCoro::Task<> setSpeed(double speed) override;
    QCoro::Task<> setMaxHeight(std::optional<int> height) override;
    // Stops following the states, lets its hold go, then disposes the inner player.
    QCoro::Task<> dispose() override;
    player::VideoFrameSource* frameSource() const override { return inner_->frameSource(); }

private:
    void onState(const player::PlayerState& state);
    void letGo();

    std::shared_ptr<player::ZuvoPlayer> inner_;
    std::shared_ptr<DesktopWakeLock> wakeLock_;
    std::shared_ptr<WakeLockHold> hold_;
    QMetaObject::Connection states_;
    QMetaObject::Connection ended_;
    bool disposed_ = false;
};

} // namespace zuvo::desktop
