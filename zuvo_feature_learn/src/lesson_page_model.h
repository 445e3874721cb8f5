#pragma once

#include "zuvo_core/src/routes.h"
#include "zuvo_feature_learn/src/lesson_player_controller.h"
#include "zuvo_feature_learn/src/offline_providers.h"
#include "zuvo_feature_learn/src/study_panel.h"
#include "zuvo_state/src/container.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace zuvo::feature::learn {

// The public web site, whose lesson links the page copies; bound by the composition root.
inline const auto lessonSiteLinksProvider =
    state::Provider<core::ZuvoDeepLink>::withDefault("lessonSiteLinksProvider");

// What the lesson page shows of one lesson, and its actions: the lesson player of the
// lesson, the course around it and the lesson's offline copy. The page owns it; the
// controllers it watches live while it does.
class LessonPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the lesson page")
    Q_PROPERTY(QString course READ course CONSTANT)
    Q_PROPERTY(qint64 lessonId READ lessonId CONSTANT)
    Q_PROPERTY(QVariant playerState READ playerState NOTIFY changed)
    Q_PROPERTY(QObject* frameSource READ frameSource NOTIFY changed)
    Q_PROPERTY(bool opening READ opening NOTIFY changed)
    // The stage's failure message; empty when none.
    Q_PROPERTY(QString stageFailure READ stageFailure NOTIFY changed)
    Q_PROPERTY(int index READ index NOTIFY changed) // 1-based; 0 while unknown
    Q_PROPERTY(int total READ total NOTIFY changed)
    Q_PROPERTY(bool courseLoaded READ courseLoaded NOTIFY changed)
    Q_PROPERTY(bool courseFailed READ courseFailed NOTIFY changed)
    // {id, title, duration, accessible, freePreview}; empty while unknown.
    Q_PROPERTY(QVariantMap lesson READ lesson NOTIFY changed)
    Q_PROPERTY(QString chapterLine READ chapterLine NOTIFY changed)
    Q_PROPERTY(QString titleLine READ titleLine NOTIFY changed)
    Q_PROPERTY(QVariantMap previousLesson READ previousLesson NOTIFY changed)
    Q_PROPERTY(QVariantMap nextLesson READ nextLesson NOTIFY changed)
    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY changed)
    // The next lesson's title; empty without one.
    Q_PROPERTY(QString nextTitle READ nextTitle NOTIFY changed)
    // [{line, lessons: [{id, title, duration, accessible, freePreview, state, completed,
    // label}]}], only chapters with lessons.
    Q_PROPERTY(QVariantList chapters READ chapters NOTIFY changed)
    // 0–1 and over; -1 for none.
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString watermarkText READ watermarkText NOTIFY changed)
    Q_PROPERTY(double watermarkOpacity READ watermarkOpacity NOTIFY changed)
    Q_PROPERTY(double watermarkPeriod READ watermarkPeriod NOTIFY changed)
    Q_PROPERTY(QVariantList renditions READ renditions NOTIFY changed)
    // 0–1; -1 while unknown (then volume keys and mute do nothing).
    Q_PROPERTY(double volume READ volume NOTIFY volumeChanged)
    // The lesson's download button is shown.
    Q_PROPERTY(bool hasDownload READ hasDownload NOTIFY downloadChanged)
    // The course panel offers downloads.
    Q_PROPERTY(bool offersDownloads READ offersDownloads NOTIFY downloadChanged)
    // The lesson's LessonDownloadState.
    Q_PROPERTY(QVariant downloadState READ downloadState NOTIFY downloadChanged)
    // The study tabs' StudyPanel: notes at the playing moment, questions, the lesson's files.
    Q_PROPERTY(zuvo::feature::learn::StudyPanel* study READ study CONSTANT)

public:
    LessonPageModel(state::Ref ref, QString course, qint64 lessonId, QObject* parent = nullptr);
    ~LessonPageModel() override;

    QString course() const { return course_; }
    qint64 lessonId() const { return lessonId_; }
    const LessonPlayerState* state() const;
    LessonPlayerController* controller() const { return controller_.get(); }

    QVariant playerState() const;
    QObject* frameSource() const;
    bool opening() const;
    QString stageFailure() const;
    int index() const;
    int total() const;
    bool courseLoaded() const;
    bool courseFailed() const;
    QVariantMap lesson() const;
    QString chapterLine() const;
    QString titleLine() const;
    QVariantMap previousLesson() const;
    QVariantMap nextLesson() const;
    bool hasPrevious() const { return !previousLesson().isEmpty(); }
    QString nextTitle() const { return nextLesson().value(QStringLiteral("title")).toString(); }
    QVariantList chapters() const;
    double progress() const;
    QString watermarkText() const;
    double watermarkOpacity() const;
    double watermarkPeriod() const;
    QVariantList renditions() const;
    double volume() const { return volume_.value_or(-1); }
    bool hasDownload() const { return downloads_ != nullptr; }
    bool offersDownloads() const { return offline_ != nullptr; }
    QVariant downloadState() const;
    StudyPanel* study() const;

    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void togglePlay();
    Q_INVOKABLE void seek(double seconds);
    Q_INVOKABLE void seekBy(double seconds);
    // Nothing while the duration is unknown.
    Q_INVOKABLE void seekToFraction(double fraction);
    Q_INVOKABLE void stepSpeed(int steps);
    Q_INVOKABLE void setSpeed(double speed);
    // 0 or less: automatic.
    Q_INVOKABLE void setMaxHeight(int height);
    Q_INVOKABLE void retry();
    Q_INVOKABLE void setVolume(double volume);

    // Another lesson of the course: `openRequested` (the page is replaced).
    Q_INVOKABLE void openLesson(qint64 lessonId);
    // The notice for a locked lesson.
    Q_INVOKABLE void lockedLesson();
    // The lesson's web link on the clipboard, then the notice.
    Q_INVOKABLE void copyLink(qint64 lessonId);
    Q_INVOKABLE void downloadThis();
    Q_INVOKABLE void removeThis();
    Q_INVOKABLE void downloadLesson(qint64 lessonId);

signals:
    void changed();
    void volumeChanged();
    void downloadChanged();
    void openRequested(qint64 lessonId);

private:
    void watchDownloads();
    // The study tabs follow the playing moment and learn the lesson's files.
    void followStudy();
    void startDownload(qint64 lessonId, const QString& title);

    state::Ref ref_;
    QString course_;
    qint64 lessonId_;
    std::shared_ptr<LessonPlayerController> controller_;
    state::Subscription controllerSub_;
    state::Subscription offlineSub_;
    state::Subscription downloadSub_;
    std::shared_ptr<data::OfflineDownloads> offline_;
    std::shared_ptr<LessonDownloadController> downloads_;
    std::optional<double> volume_;
    std::unique_ptr<StudyPanel> study_;
    bool studyFilesKnown_ = false;
};

} // namespace zuvo::feature::learn
