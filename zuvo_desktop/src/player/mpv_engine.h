#pragma once

#include "zuvo_player/src/player_state.h"
#include "zuvo_player/src/video_frame_source.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <optional>

namespace zuvo::desktop {

// What the engine reports of the media it holds.
struct EngineState {
    bool playing = false;   // not paused
    bool completed = false; // played to the end
    bool buffering = false; // waiting for data while playing
    bool restarted = false; // playback has (re)started since the last open
    player::Duration position{};
    player::Duration duration{};
    player::Duration buffered{};
    double rate = 1.0;
    std::optional<int> width{};
    std::optional<int> height{};
};

struct VideoTrack {
    QString id;
    std::optional<int> height; // as the demuxer reports it
};

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// One media engine instance. Commands never throw and never block on the media: their
// outcome shows in `changed` and `failed`. After `release` every call does nothing.
class MpvEngine : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual EngineState state() const = 0;
    // Whether this is the native libmpv engine (its read-ahead options apply).
    virtual bool isNative() const = 0;

    // Sets an engine property by its text value; false when the engine refused it.
    virtual bool setProperty(const QByteArray& name, const QString& value) = 0;
    // Opens the media paused at its start; every request of it carries `headers`.
    virtual void open(const QString& urlOrPath, const HttpHeaders& headers) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void seek(player::Duration position) = 0;
    virtual void setRate(double rate) = 0;
    virtual void stop() = 0;

    virtual QList<VideoTrack> videoTracks() const = 0;
    virtual QString currentVideoTrack() const = 0;
    // A track id, or "auto".
    virtual void selectVideoTrack(const QString& id) = 0;

    // The frames of the open media; none once released.
    virtual player::VideoFrameSource* frameSource() = 0;
    // Ends playback and lets the engine go once its last renderer is gone.
    virtual void release() = 0;

signals:
    // Some reported value changed.
    void changed();
    // The media could not be opened or played.
    void failed();
};

} // namespace zuvo::desktop
