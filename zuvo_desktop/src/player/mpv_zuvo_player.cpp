/*
 * Drives a media engine and turns its reports into the PlayerState that listeners get. load opens
 * a web stream through the gate and loadOffline opens a file directly; both go through beginLoad
 * and then wait for the first frame. The engine's signals enter at sync and fail: sync derives one
 * status from the engine's state and the flags failure_, loaded_ and awaitingFirstFrame_, and
 * publish passes on only what changed. After dispose the commands do nothing.
 */
#include "zuvo_desktop/src/player/mpv_zuvo_player.h"

#include <QFileInfo>
#include <QPointer>
#include <algorithm>

namespace zuvo::desktop {

using player::PlayerState;
using player::PlayerStatus;

MpvZuvoPlayer::MpvZuvoPlayer(std::unique_ptr<MpvEngine> engine, std::chrono::milliseconds timeout,
                             std::shared_ptr<StreamGate> gate)
    : engine_(std::move(engine)), timeout_(timeout), gate_(std::move(gate)) {
    connect(engine_.get(), &MpvEngine::changed, this, &MpvZuvoPlayer::sync);
    connect(engine_.get(), &MpvEngine::failed, this, &MpvZuvoPlayer::fail);
}

MpvZuvoPlayer::~MpvZuvoPlayer() {
    if (engine_) {
        // Cut before release, so that no signal reaches a player being destroyed.
        engine_->disconnect(this);
        engine_->release();
    }
}

// Runs once, before the first open. The options are set in a chain that stops at the first one the
// engine refuses; playback goes on regardless.
void MpvZuvoPlayer::prepare() {
    if (prepared_) {
        return;
    }
    prepared_ = true;
    if (!engine_->isNative()) {
        return;
    }
    // Read 30 s ahead, cache 30 s, keep at most 8 MiB behind for seeking back.
    engine_->setProperty("demuxer-readahead-secs", QStringLiteral("30")) &&
        engine_->setProperty("cache-secs", QStringLiteral("30")) &&
        engine_->setProperty("demuxer-max-back-bytes", QStringLiteral("8388608"));
}

// The order of the tests is the rule: a failure outranks everything, and until the first frame the
// status stays loading, even if the engine already says playing or buffering. Buffering is
// reported only while playing; a paused media that waits for data is paused.
void MpvZuvoPlayer::sync() {
    if (disposed_) {
        return;
    }
    const EngineState e = engine_->state();
    // The first frame: playback has restarted after the open, the media has a length and a
    // picture, and nothing is being waited for.
    if (awaitingFirstFrame_ && e.restarted && e.duration.count() > 0 && e.width && !e.buffering) {
        awaitingFirstFrame_ = false;
    }
    PlayerStatus status;
    if (failure_) {
        status = PlayerStatus::failed;
    } else if (!loaded_) {
        status = PlayerStatus::idle;
    } else if (awaitingFirstFrame_) {
        status = PlayerStatus::loading;
    } else if (e.completed) {
        status = PlayerStatus::ended;
    } else if (e.playing) {
        status = e.buffering ? PlayerStatus::buffering : PlayerStatus::playing;
    } else {
        status = PlayerStatus::paused;
    }
    PlayerState s;
    s.status = status;
    s.position = e.position;
    s.duration = e.duration;
    s.buffered = e.buffered;
    s.rate = e.rate;
    s.quality = e.height;
    s.videoWidth = e.width;
    s.hasFrame = e.width.has_value() && engine_->frameSource() != nullptr;
    s.failure = failure_;
    publish(std::move(s));
}

// Many engine changes give an equal state, and those are dropped here.
void MpvZuvoPlayer::publish(PlayerState state) {
    if (state == last_) {
        return;
    }
    last_ = std::move(state);
    if (!ended_) {
        emit stateChanged(last_);
    }
}

// Publishes loading before the engine is opened. awaitFirstFrame waits for any other status, so a
// leftover paused or failed from the previous media would end its wait at once.
void MpvZuvoPlayer::beginLoad() {
    failure_.reset();
    loaded_ = true;
    awaitingFirstFrame_ = true;
    publish(last_.copyWith(PlayerStatus::loading, {.position = player::Duration::zero(),
                                                   .buffered = player::Duration::zero(),
                                                   .clearFailure = true}));
}

QCoro::Task<> MpvZuvoPlayer::load(domain::PlaybackSession session) {
    if (disposed_) {
        co_return;
    }
    beginLoad();
    // The policy's limit goes before the session's preferred height.
    maxHeight_ = session.policy.maxHeight ? session.policy.maxHeight : session.preferredHeight();
    const QString scheme = session.masterUrl.scheme();
    // Media load only over the web.
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http")) {
        fail();
        co_return;
    }
    // The engine sends its headers with every request of the media, whatever the host: it
    // never holds the token, the gate adds it to the requests that go to the stream's origin.
    const HttpHeaders headers{{"Authorization", "Playback " + session.token.toUtf8()}};
    // Without a gate there is no address, and the load fails rather than open the stream directly.
    const auto address = gate_ ? gate_->open(session.masterUrl, headers) : std::nullopt;
    if (!address) {
        fail();
        co_return;
    }
    prepare();
    engine_->open(*address, {});
    // The player may be destroyed while the coroutine is suspended, so its members are touched
    // afterwards only if this still points to it.
    QPointer self(this);
    co_await awaitFirstFrame();
    if (!self) {
        co_return;
    }
    // Only now, as the tracks are known once the media has been opened.
    applyMaxHeight();
}

QCoro::Task<> MpvZuvoPlayer::loadOffline(QString path) {
    if (disposed_) {
        co_return;
    }
    beginLoad();
    // The stream opened before ends, as the engine is about to hold a file.
    if (gate_) {
        gate_->close();
    }
    // A missing path or a directory fails here, without reaching the engine.
    if (!QFileInfo(path).isFile()) {
        fail();
        co_return;
    }
    prepare();
    engine_->open(QFileInfo(path).absoluteFilePath(), {});
    co_await awaitFirstFrame();
}

QCoro::Task<> MpvZuvoPlayer::awaitFirstFrame() {
    // The engine may already have failed or shown a frame during open; then there is nothing to
    // wait for.
    if (!awaitingFirstFrame_) {
        co_return;
    }
    QPointer self(this);
    const auto reached = co_await player::firstStateWhere(
        *this, [](const PlayerState& s) { return s.status != PlayerStatus::loading; }, timeout_);
    if (!self || disposed_) {
        co_return;
    }
    // No other status came within timeout_. If the wait ended because of a failure, reached is set
    // and fail is not run again.
    if (!reached) {
        fail();
    }
}

// Picks the highest track within the limit. With 360, 720 and 1080, a limit of 800 gives 720; a
// limit of 240 is below them all and gives the lowest, 360; no limit gives "auto". Tracks without
// a positive height are left out, and with fewer than two left there is no choice to make.
void MpvZuvoPlayer::applyMaxHeight() {
    if (disposed_ || !loaded_) {
        return;
    }
    QList<VideoTrack> tracks;
    for (const VideoTrack& t : engine_->videoTracks()) {
        if (t.height && *t.height > 0) {
            tracks.append(t);
        }
    }
    // Ascending, so that the last match in the loop below is the highest.
    std::stable_sort(tracks.begin(), tracks.end(), [](const VideoTrack& a, const VideoTrack& b) {
        return *a.height < *b.height;
    });
    if (tracks.size() < 2) {
        return;
    }
    QString chosen = QStringLiteral("auto");
    if (maxHeight_) {
        chosen = tracks.first().id;
        for (const VideoTrack& t : tracks) {
            if (*t.height <= *maxHeight_) {
                chosen = t.id;
            }
        }
    }
    // Selecting the current track again is avoided.
    if (chosen != engine_->currentVideoTrack()) {
        engine_->selectVideoTrack(chosen);
    }
}

QCoro::Task<> MpvZuvoPlayer::play() {
    if (!disposed_ && loaded_) {
        // Played to its end the media stays there, paused: playing it again starts it over.
        if (engine_->state().completed) {
            engine_->seek(player::Duration::zero());
        }
        engine_->play();
    }
    co_return;
}

QCoro::Task<> MpvZuvoPlayer::pause() {
    if (!disposed_ && loaded_) {
        engine_->pause();
    }
    co_return;
}

QCoro::Task<> MpvZuvoPlayer::seek(player::Duration position) {
    if (!disposed_ && loaded_) {
        engine_->seek(position);
    }
    co_return;
}

QCoro::Task<> MpvZuvoPlayer::setSpeed(double speed) {
    if (!disposed_) {
        engine_->setRate(std::clamp(speed, 0.5, 2.0));
    }
    co_return;
}

QCoro::Task<> MpvZuvoPlayer::setMaxHeight(std::optional<int> height) {
    if (!disposed_) {
        // Kept for the media now loaded; the next load sets it from its session.
        maxHeight_ = height;
        applyMaxHeight();
    }
    co_return;
}

// Ends the media for an engine failure, a time-out or an address that cannot be opened. failure_
// is set before stop, so that a change the engine signals while stopping is already published as
// failed.
void MpvZuvoPlayer::fail() {
    if (disposed_) {
        return;
    }
    failure_ = core::PlaybackUnavailable::make();
    awaitingFirstFrame_ = false;
    engine_->stop();
    sync();
}

QCoro::Task<> MpvZuvoPlayer::dispose() {
    if (disposed_) {
        co_return;
    }
    // Set first, so that anything called back from the steps below finds the player disposed.
    disposed_ = true;
    engine_->disconnect(this);
    last_ = last_.copyWith(PlayerStatus::idle, {.clearFrame = true});
    // Sent directly and not through publish, so listeners get it even if nothing differs. It goes
    // out before release, so that they can let go of the frame while the engine still exists.
    emit stateChanged(last_);
    engine_->release();
    if (gate_) {
        gate_->close();
    }
    ended_ = true;
    emit ended();
}

player::VideoFrameSource* MpvZuvoPlayer::frameSource() const {
    return disposed_ ? nullptr : engine_->frameSource();
}

} // namespace zuvo::desktop
