#pragma once

#include "zuvo_core/src/routes.h"
#include "zuvo_feature_learn/src/lesson_player_controller.h"
#include "zuvo_feature_learn/src/lesson_rows.h"
#include "zuvo_feature_learn/src/offline_providers.h"
#include "zuvo_feature_learn/src/study_panel.h"
#include "zuvo_player/src/player_state.h"
#include "zuvo_player/src/video_frame_source.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/page_host.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace zuvo::feature::learn {

// The public web site, whose lesson links the page copies; bound by the composition root.
inline const auto lessonSiteLinksProvider =
    state::Provider<core::ZuvoDeepLink>::withDefault("lessonSiteLinksProvider");

// "/learn/:course/:lesson": the lesson of the `course` and `lesson` parameters: its player,
// the course around it and the lesson's offline copy; another lesson replaces the page. The
// controllers it watches live while it does. Empty without account state.
class LessonPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(QString course READ course CONSTANT)
    Q_PROPERTY(qint64 lessonId READ lessonId CONSTANT)
    // The lesson's player is there (account state and its ports are).
    Q_PROPERTY(bool ready READ ready CONSTANT)
    Q_PROPERTY(zuvo::player::PlayerState playerState READ playerState NOTIFY changed)
    // The player's status as a number (PlayerStatus), which QML has no type for.
    Q_PROPERTY(int playerStatus READ playerStatus NOTIFY changed)
    // The video surface's frames. The player's own type: no value can carry it.
    Q_PROPERTY(zuvo::player::VideoFrameSource* frameSource READ frameSource NOTIFY changed)
    Q_PROPERTY(bool opening READ opening NOTIFY changed)
    // The stage's failure message; empty when none.
    Q_PROPERTY(QString stageFailure READ stageFailure NOTIFY changed)
    Q_PROPERTY(int index READ index NOTIFY changed) // 1-based; 0 while unknown
    Q_PROPERTY(int total READ total NOTIFY changed)
    Q_PROPERTY(bool courseLoaded READ courseLoaded NOTIFY changed)
    Q_PROPERTY(bool courseFailed READ courseFailed NOTIFY changed)
    Q_PROPERTY(bool lessonKnown READ lessonKnown NOTIFY changed)
    Q_PROPERTY(QString chapterLine READ chapterLine NOTIFY changed)
    Q_PROPERTY(QString titleLine READ titleLine NOTIFY changed)
    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY changed)
    // The next lesson, when it may be played.
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY changed)
    // The next lesson's title; empty without one.
    Q_PROPERTY(QString nextTitle READ nextTitle NOTIFY changed)
    // LessonChapterRow values (chapters with lessons), each with its LessonLineRow list.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* chapters READ chapters CONSTANT)
    // 0–1 and over; -1 for none.
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString watermarkText READ watermarkText NOTIFY changed)
    Q_PROPERTY(double watermarkOpacity READ watermarkOpacity NOTIFY changed)
    Q_PROPERTY(double watermarkPeriod READ watermarkPeriod NOTIFY changed)
    // The heights the session offers.
    Q_PROPERTY(QList<int> renditions READ renditions NOTIFY changed)
    // 0–1; -1 while unknown (then volume keys and mute do nothing).
    Q_PROPERTY(double volume READ volume NOTIFY volumeChanged)
    // The lesson's download button is shown.
    Q_PROPERTY(bool hasDownload READ hasDownload NOTIFY downloadChanged)
    // The course panel offers downloads.
    Q_PROPERTY(bool offersDownloads READ offersDownloads NOTIFY downloadChanged)
    Q_PROPERTY(
        zuvo::feature::learn::LessonDownloadFace download READ download NOTIFY downloadChanged)
    // The study tabs: description, notes, attachments, questions (0–3).
    Q_PROPERTY(int studyTab READ studyTab WRITE setStudyTab NOTIFY studyTabChanged)
    Q_PROPERTY(zuvo::feature::learn::NotesState notes READ notes NOTIFY notesChanged)
    // StudyNoteItem rows.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* noteRows READ noteRows CONSTANT)
    Q_PROPERTY(
        zuvo::feature::learn::QuestionsState questions READ questions NOTIFY questionsChanged)
    // StudyQuestionItem rows: each question, then its answers.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* questionRows READ questionRows CONSTANT)
    Q_PROPERTY(QString questionsLabel READ questionsLabel NOTIFY questionsChanged)
    Q_PROPERTY(QString moreLabel READ moreLabel NOTIFY questionsChanged)
    // The playing moment a new note is stamped with.
    Q_PROPERTY(QString momentText READ momentText NOTIFY momentChanged)
    // StudyAttachmentItem rows, the lesson's files.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* attachments READ attachments CONSTANT)
    Q_PROPERTY(bool canDownload READ canDownload CONSTANT)

public:
    explicit LessonPage(ui::PageHost& host);
    ~LessonPage() override;

    QString course() const { return course_; }
    qint64 lessonId() const { return lessonId_; }
    bool ready() const { return controller_ != nullptr; }
    const LessonPlayerState* state() const;
    LessonPlayerController* controller() const { return controller_.get(); }

    player::PlayerState playerState() const;
    int playerStatus() const { return int(playerState().status); }
    player::VideoFrameSource* frameSource() const;
    bool opening() const;
    QString stageFailure() const;
    int index() const;
    int total() const;
    bool courseLoaded() const;
    bool courseFailed() const;
    bool lessonKnown() const { return state() && state()->lesson().has_value(); }
    QString chapterLine() const;
    QString titleLine() const;
    bool hasPrevious() const { return previousLesson().has_value(); }
    bool hasNext() const { return state() && state()->nextLesson().has_value(); }
    QString nextTitle() const;
    ui::GadgetListModelBase* chapters() { return &chapters_; }
    double progress() const;
    QString watermarkText() const;
    double watermarkOpacity() const;
    double watermarkPeriod() const;
    QList<int> renditions() const;
    double volume() const { return volume_.value_or(-1); }
    bool hasDownload() const { return downloads_ != nullptr; }
    bool offersDownloads() const { return offline_ != nullptr; }
    LessonDownloadFace download() const;
    // Without the player (not `ready`) the study tabs are empty.
    int studyTab() const { return study_ ? study_->tab() : StudyPanel::description; }
    void setStudyTab(int tab);
    NotesState notes() const { return study_ ? study_->notes() : NotesState{}; }
    ui::GadgetListModelBase* noteRows() const { return study_ ? study_->noteRows() : nullptr; }
    QuestionsState questions() const { return study_ ? study_->questions() : QuestionsState{}; }
    ui::GadgetListModelBase* questionRows() const {
        return study_ ? study_->questionRows() : nullptr;
    }
    QString questionsLabel() const { return study_ ? study_->questionsLabel() : QString(); }
    QString moreLabel() const { return study_ ? study_->moreLabel() : QString(); }
    QString momentText() const { return study_ ? study_->momentText() : QString(); }
    ui::GadgetListModelBase* attachments() const {
        return study_ ? study_->attachments() : nullptr;
    }
    bool canDownload() const { return study_ && study_->canDownload(); }
    StudyPanel* study() const { return study_.get(); }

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

    // Another lesson of the course replaces the page.
    Q_INVOKABLE void openLesson(qint64 lessonId);
    Q_INVOKABLE void openPrevious();
    Q_INVOKABLE void openNext();
    // The notice for a locked lesson.
    Q_INVOKABLE void lockedLesson();
    // The lesson's web link on the clipboard, then the notice.
    Q_INVOKABLE void copyLink(qint64 lessonId);
    Q_INVOKABLE void downloadThis();
    Q_INVOKABLE void removeThis();
    Q_INVOKABLE void downloadLesson(qint64 lessonId);

    // The study tabs' actions; see StudyPanel.
    Q_INVOKABLE void saveNote(const QString& text);
    Q_INVOKABLE void editNote(qint64 noteId, const QString& text);
    Q_INVOKABLE void removeNote(qint64 noteId);
    Q_INVOKABLE bool ask(const QString& text);
    Q_INVOKABLE void loadMoreQuestions();
    Q_INVOKABLE void saveAttachment(const QString& attachmentId);

signals:
    void changed();
    void volumeChanged();
    void downloadChanged();
    void studyTabChanged();
    void notesChanged();
    void questionsChanged();
    void momentChanged();
    void noteSaved();
    void noteEdited(qint64 noteId);
    void questionAsked();

private:
    std::optional<domain::CourseLesson> previousLesson() const;
    void follow();
    void showChapters();
    void watchDownloads();
    // The study tabs follow the playing moment and learn the lesson's files.
    void followStudy();
    void startDownload(qint64 lessonId, const QString& title);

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
    ui::GadgetListModel<LessonChapterRow> chapters_;
    // The lessons of each chapter, by the chapter's position.
    QHash<int, ui::GadgetListModel<LessonLineRow>*> lessons_;
};

} // namespace zuvo::feature::learn
