#pragma once

#include "zuvo_desktop/src/player/mpv_engine.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace zuvo::desktop {

// How engines are set up.
struct MpvEngineConfig {
    // PEM certificates that media are trusted by (empty: the system's authorities). Given, the
    // engine trusts only these for what it fetches itself: the stream's origin is reached
    // through the stream gate, which trusts the system's beside them.
    QByteArray mediaCaPem;
    // Where their authority file is written.
    QString cacheFolder;
    // Further options set before the engine starts (tests: "ao" "null").
    QList<QPair<QByteArray, QByteArray>> extraOptions;
    // Rendering happens through an OpenGL render context that the video item makes; until
    // it exists an open waits. Otherwise the engine renders in software from the start.
    bool openGl = false;
};

// The libmpv engine, reached through the library opened with dlopen. Events are drained on
// the thread that made it; libmpv's own threads only post a wake-up.
class LibMpvEngine final : public MpvEngine {
    Q_OBJECT

public:
    explicit LibMpvEngine(const MpvEngineConfig& config);
    ~LibMpvEngine() override;

    EngineState state() const override { return state_; }
    bool isNative() const override { return true; }
    bool setProperty(const QByteArray& name, const QString& value) override;
    void open(const QString& urlOrPath, const HttpHeaders& headers) override;
    void play() override;
    void pause() override;
    void seek(player::Duration position) override;
    void setRate(double rate) override;
    void stop() override;
    QList<VideoTrack> videoTracks() const override;
    QString currentVideoTrack() const override;
    void selectVideoTrack(const QString& id) override;
    player::VideoFrameSource* frameSource() override;
    void release() override;

    // Whether the engine started (the library loaded and the options were taken).
    bool isUsable() const;

    // The options an engine starts with: its own (no script of any kind; an option that turns
    // off a built-in script this libmpv lacks is left out without failing), the authority
    // file, then the config's.
    static QList<QPair<QByteArray, QByteArray>> options(const MpvEngineConfig& config);

    // The authority file for `config`: its media authorities alone ("" when it has none and the
    // system's are trusted); written once.
    static QString authorityFile(const MpvEngineConfig& config);

    struct Core; // shared with the render contexts

private:
    void drain();
    void command(std::initializer_list<QByteArray> args);
    void failSoon();
    void openNow();

    std::shared_ptr<Core> core_;
    std::unique_ptr<player::VideoFrameSource> frames_;
    EngineState state_;
    std::optional<std::pair<QString, HttpHeaders>> pendingOpen_;
    bool released_ = false;
};

} // namespace zuvo::desktop
