/*
 * Feeds the lesson screen from one player controller, found through the route's course and lesson
 * ids. A state change of that controller runs follow(), which rebuilds the chapter rows, emits
 * changed(), decides again whether this lesson has a download and passes the playing moment to the
 * study panel. The getters behind changed() store nothing and compute from the controller on each
 * call. When the controller can't be had, the getters fall back to empty values; the playback and
 * note actions go straight to controller_ and study_, so they need ready() to be true.
 */
#include "zuvo_feature_learn/src/lesson_page.h"

#include "zuvo_core/src/checked_file.h"
#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_feature_learn/src/learn_pages.h"
#include "zuvo_feature_learn/src/study_panel.h"
#include "zuvo_ui/src/nested_rows.h"
#include "zuvo_ui/src/snack_queue.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

namespace zuvo::feature::learn {

using player::Duration;

namespace {

// The cast drops what is finer than one Duration tick, rounding toward zero. The sign is kept, so
// a negative value for seekBy moves back.
Duration seconds(double s) {
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(s));
}

// The page may be destroyed while the read is pending, and `store` captures it as a bare `this`;
// the QPointer is therefore tested after the await, just before the call. The shared_ptr parameter
// keeps the controls alive for as long as the coroutine runs.
QCoro::Task<> readVolume(QPointer<LessonPage> page,
                         std::shared_ptr<player::ScreenControls> controls,
                         std::function<void(std::optional<double>)> store) {
    auto read = controls->volume();
    const std::optional<double> v = co_await read;
    if (page) {
        store(v);
    }
}

} // namespace

// Each early return leaves study_ null and nothing subscribed. A `lesson` parameter that isn't a
// number becomes id 0, as toLongLong gives 0 on failure.
LessonPage::LessonPage(ui::PageHost& host)
    : ui::PageObject(host), course_(param("course")), lessonId_(param("lesson").toLongLong()),
      chapters_(this) {
    if (!ref()) {
        return;
    }
    state::Ref r = *ref();
    try {
        const auto member = lessonPlayerProvider(LessonRef{course_, lessonId_});
        controller_ = r.read(member);
        // The callback is empty on purpose: holding the subscription keeps the controller in use
        // for the page's lifetime, while its changes arrive through stateChanged below.
        controllerSub_ = r.subscribe(member, [](const auto&) {});
    } catch (const std::exception&) {
        // A port the composition root left unbound: the page stays empty.
        controller_.reset();
        return;
    }
    study_ = std::make_unique<StudyPanel>(r, lessonId_);
    connect(study_.get(), &StudyPanel::tabChanged, this, &LessonPage::studyTabChanged);
    connect(study_.get(), &StudyPanel::notesChanged, this, &LessonPage::notesChanged);
    connect(study_.get(), &StudyPanel::questionsChanged, this, &LessonPage::questionsChanged);
    connect(study_.get(), &StudyPanel::positionChanged, this, &LessonPage::momentChanged);
    connect(study_.get(), &StudyPanel::noteSaved, this, &LessonPage::noteSaved);
    connect(study_.get(), &StudyPanel::noteEdited, this, &LessonPage::noteEdited);
    connect(study_.get(), &StudyPanel::questionAsked, this, &LessonPage::questionAsked);
    connect(controller_.get(), &LessonPlayerController::stateChanged, this, &LessonPage::follow);
    // stateChanged tells only of later changes, so whatever the controller already knows is shown
    // by hand once. study_ must exist by now, since followStudy() writes to it.
    showChapters();
    followStudy();
    offlineSub_ = r.subscribe(offlineDownloadsProvider, [this](const auto&) { watchDownloads(); });
    watchDownloads();

    auto controls = r.read(screenControlsProvider);
    // Runs detached, so the constructor doesn't wait. Until the answer is stored volume_ is empty,
    // volume() gives -1 and setVolume() ignores its calls.
    core::runDetached(readVolume(this, controls,
                                 [this](std::optional<double> v) {
                                     volume_ = v;
                                     emit volumeChanged();
                                 }),
                      "volume");
}

LessonPage::~LessonPage() = default;

// The rows are set before changed() goes out, so a handler of that signal already finds chapters()
// and courseLoaded() in step.
void LessonPage::follow() {
    showChapters();
    emit changed();
    // The lesson may turn out to be a free preview: no button then.
    watchDownloads();
    followStudy();
}

// Builds the outer chapter rows and hangs a nested lesson model on each. The nested models live in
// lessons_ under the chapter's position and are used again from one run to the next. Without a
// course both `rows` and `shown` stay empty, which clears the list.
void LessonPage::showChapters() {
    QList<LessonChapterRow> rows;
    QSet<int> shown;
    if (courseLoaded()) {
        const QSet<qint64> completed = state()->completedHere();
        rows = lessonChapterRows(*state()->course);
        for (LessonChapterRow& row : rows) {
            for (const domain::CourseChapter& c : state()->course->chapters) {
                // Rows and chapters are paired by position, not by list index, so the two lists
                // needn't have the same length or order. The first chapter with that position and
                // at least one lesson wins.
                if (c.position == row.position && !c.lessons.isEmpty()) {
                    row.lessons =
                        ui::nestedRows(lessons_, row.position,
                                       lessonLineRows(c, lessonId_, completed), this, shown);
                    break;
                }
            }
        }
    }
    // The new rows go in first: the old ones may still point at nested models that
    // dropUnusedRows() is about to remove from lessons_.
    chapters_.set(rows);
    ui::dropUnusedRows(lessons_, shown);
}

// Runs on each state change, so it has to be cheap to repeat. A non-null state() means controller_
// was made, and study_ is made right after it.
void LessonPage::followStudy() {
    const auto* s = state();
    if (!s) {
        return;
    }
    const Duration position = s->player.position;
    study_->setPosition(std::chrono::duration_cast<std::chrono::milliseconds>(position));
    // The lesson may be known only some time after the player is. The attachments are handed over
    // once, at the first state that has the lesson; the flag keeps later position updates from
    // setting them again.
    if (!studyFilesKnown_) {
        if (const auto lesson = s->lesson()) {
            studyFilesKnown_ = true;
            study_->setAttachments(lesson->attachments);
        }
    }
}

// Brings downloads_ in line with two inputs that change independently: the offline port and
// whether the lesson is a free preview. A lesson not yet known counts as no preview, so the button
// can show first and vanish once the lesson loads.
void LessonPage::watchDownloads() {
    auto offline = ref()->read(offlineDownloadsProvider);
    const auto lesson = state() ? state()->lesson() : std::nullopt;
    const bool wanted = offline && !(lesson && lesson->isFreePreview);
    // Compared before offline_ is overwritten, or a new port would never be noticed.
    const bool changedPort = offline != offline_;
    offline_ = offline;
    if (!wanted) {
        // A new port is announced even with no controller to drop, because offersDownloads() reads
        // offline_. On a free preview, a port that appears leaves downloads_ null yet turns
        // offersDownloads() true.
        if (downloads_ || changedPort) {
            downloads_.reset();
            downloadSub_.close();
            emit downloadChanged();
        }
        return;
    }
    // The usual case while playing: same port, controller already held, so neither a new
    // subscription nor a signal.
    if (downloads_ && !changedPort) {
        return;
    }
    const auto member = lessonDownloadProvider(lessonId_);
    downloads_ = ref()->read(member);
    // The provider may hand out another controller later; downloads_ is swapped before the signal
    // so that download() reads the new one.
    downloadSub_ = ref()->subscribe(member, [this](const auto& c) {
        downloads_ = c;
        emit downloadChanged();
    });
    emit downloadChanged();
}

// Points into the controller, so the result is good only while controller_ is held. Null is what
// the getters test to tell that there is no player.
const LessonPlayerState* LessonPage::state() const {
    return controller_ ? &controller_->state() : nullptr;
}

player::PlayerState LessonPage::playerState() const {
    return state() ? state()->player : player::PlayerState::initial();
}

player::VideoFrameSource* LessonPage::frameSource() const {
    return controller_ ? controller_->player().frameSource() : nullptr;
}

bool LessonPage::opening() const {
    return state() && state()->playback.phase == player::PlaybackPhase::opening;
}

QString LessonPage::stageFailure() const {
    const auto failure = state() ? state()->stageFailure() : nullptr;
    return failure ? failure->message() : QString();
}

int LessonPage::index() const {
    return state() ? state()->index().value_or(0) : 0;
}

int LessonPage::total() const {
    return state() ? state()->total() : 0;
}

bool LessonPage::courseLoaded() const {
    return state() && state()->course.has_value();
}

// A course that is there outweighs a failure: with both set this is false and the course stays on
// show.
bool LessonPage::courseFailed() const {
    return state() && !state()->course && state()->courseFailure;
}

QString LessonPage::chapterLine() const {
    if (!courseLoaded()) {
        return {};
    }
    const auto chapter = chapterOf(*state()->course, lessonId_);
    return chapter ? LessonPlayerDesktopCopy::chapterLine(chapter->position, chapter->title)
                   : QString();
}

// With the lesson known but its index not, the bare title is returned instead of a numbered line.
QString LessonPage::titleLine() const {
    const auto l = state() ? state()->lesson() : std::nullopt;
    if (!l) {
        return {};
    }
    const auto at = state()->index();
    return at ? LessonPlayerDesktopCopy::lessonLine(*at, l->title) : l->title;
}

std::optional<domain::CourseLesson> LessonPage::previousLesson() const {
    return courseLoaded() ? previousOf(*state()->course, lessonId_) : std::nullopt;
}

QString LessonPage::nextTitle() const {
    const auto next = state() ? state()->nextLesson() : std::nullopt;
    return next ? next->title : QString();
}

// -1 covers both a missing course and a progress that can't be told, which leaves 0 free to mean a
// real, just started lesson.
double LessonPage::progress() const {
    if (!courseLoaded()) {
        return -1;
    }
    return progressOf(*state(), *state()->course).value_or(-1);
}

QString LessonPage::watermarkText() const {
    const auto w = state() ? state()->watermark() : std::nullopt;
    return w ? w->text : QString();
}

// Without a watermark the text is empty and the period 0; the 0.3 is just a valid opacity to bind
// to.
double LessonPage::watermarkOpacity() const {
    const auto w = state() ? state()->watermark() : std::nullopt;
    return w ? w->opacity : 0.3;
}

double LessonPage::watermarkPeriod() const {
    const auto w = state() ? state()->watermark() : std::nullopt;
    return w ? double(w->period.count()) : 0;
}

QList<int> LessonPage::renditions() const {
    QList<int> out;
    if (state() && state()->playback.session) {
        for (int h : state()->playback.session->renditions) {
            out.append(h);
        }
    }
    return out;
}

LessonDownloadFace LessonPage::download() const {
    return LessonDownloadFace::of(downloads_ ? downloads_->state() : LessonDownloadState{});
}

void LessonPage::play() {
    controller_->play();
}

void LessonPage::pause() {
    controller_->pause();
}

// Any status other than `playing` leads to play().
void LessonPage::togglePlay() {
    if (state()->player.status == player::PlayerStatus::playing) {
        pause();
    } else {
        play();
    }
}

void LessonPage::seek(double s) {
    controller_->seek(seconds(s));
}

void LessonPage::seekBy(double s) {
    controller_->seekBy(seconds(s));
}

void LessonPage::seekToFraction(double fraction) {
    const Duration length = state()->player.duration;
    // A zero duration means the length is unknown, so there is nothing to take a fraction of. With
    // 200000 ticks, 0.25 seeks to 50000, and 1.3 is clamped to 1.0 and seeks to 200000.
    if (length.count() > 0) {
        controller_->seek(
            Duration(qint64(double(length.count()) * std::clamp(fraction, 0.0, 1.0))));
    }
}

void LessonPage::stepSpeed(int steps) {
    // The `learn::` is needed: inside the class a plain stepSpeed would find this method and not
    // the free function that works out the next rate.
    controller_->setSpeed(learn::stepSpeed(state()->player.rate, steps));
}

void LessonPage::setSpeed(double speed) {
    controller_->setSpeed(speed);
}

void LessonPage::setMaxHeight(int height) {
    controller_->setMaxHeight(height > 0 ? std::optional<int>(height) : std::nullopt);
}

void LessonPage::retry() {
    core::runDetached(controller_->retry(), "retry");
}

// The new value is stored and announced before the device has taken it, so a slider follows at
// once. A value of 1.4 is kept and sent as 1.0.
void LessonPage::setVolume(double volume) {
    if (!volume_) {
        return;
    }
    volume_ = std::clamp(volume, 0.0, 1.0);
    emit volumeChanged();
    core::runDetached(ref()->read(screenControlsProvider)->setVolume(*volume_), "volume");
}

void LessonPage::openLesson(qint64 lessonId) {
    replace(core::ZuvoRoutes::lesson(course_, QString::number(lessonId)));
}

void LessonPage::openPrevious() {
    if (const auto previous = previousLesson()) {
        openLesson(previous->id);
    }
}

void LessonPage::openNext() {
    if (const auto next = state() ? state()->nextLesson() : std::nullopt) {
        openLesson(next->id);
    }
}

void LessonPage::lockedLesson() {
    ref()
        ->read(ui::snackQueueProvider)
        ->announce(QStringLiteral("برای دسترسی، درس قبلی را کامل کنید"), QString());
}

// The id comes from the caller and may be any lesson's, but the link is built with this page's
// course.
void LessonPage::copyLink(qint64 lessonId) {
    const QString link = ref()
                             ->read(lessonSiteLinksProvider)
                             .url(core::ZuvoRoutes::lesson(course_, QString::number(lessonId)));
    QGuiApplication::clipboard()->setText(link);
    ref()->read(ui::snackQueueProvider)->announce(QString(), QStringLiteral("لینک کپی شد"));
}

namespace {
// Runs the download; a disk that is full or a folder that cannot be used is said, since the
// button's retry face cannot say why.
QCoro::Task<> downloadAndSayWhyNot(std::shared_ptr<LessonDownloadController> c,
                                   domain::OfflineLessonRef ref, QPointer<ui::SnackQueue> snack) {
    // The controller is held by shared_ptr and the queue by QPointer, so the download can outlive
    // the page, and the queue is looked at only after the await.
    auto starting = c->start(std::move(ref));
    co_await std::move(starting);
    // The failure is read once the start has finished. One that isn't about storage is not
    // announced here.
    if (const core::FailurePtr& failure = c->state().failure;
        snack && core::isStorageFailure(failure)) {
        snack->announce(QString(), failure->message());
    }
}
} // namespace

// Serves the page's own lesson and other lessons of the course alike, so it takes the controller
// by id instead of using downloads_. If the course isn't loaded, its id stands in for the title.
void LessonPage::startDownload(qint64 lessonId, const QString& title) {
    const QString courseTitle = courseLoaded() ? state()->course->summary.title : course_;
    auto c = ref()->read(lessonDownloadProvider(lessonId));
    core::runDetached(downloadAndSayWhyNot(c, {lessonId, title, course_, courseTitle},
                                           ref()->read(ui::snackQueueProvider)),
                      "download");
}

void LessonPage::downloadThis() {
    const auto l = state()->lesson();
    if (l && downloads_) {
        startDownload(lessonId_, l->title);
    }
}

void LessonPage::removeThis() {
    core::runOn(downloads_, &LessonDownloadController::remove, "remove download");
}

// Tests offline_ and not downloads_, which concerns the page's own lesson: on a free preview
// downloads_ is null, yet other lessons can still be downloaded from the course panel.
void LessonPage::downloadLesson(qint64 lessonId) {
    if (!offline_ || !courseLoaded()) {
        return;
    }
    if (const auto l = state()->course->lessonById(lessonId)) {
        startDownload(lessonId, l->title);
    }
}

// studyTab is a writable property, so a write can come in even when there is no player and hence
// no panel.
void LessonPage::setStudyTab(int tab) {
    if (study_) {
        study_->setTab(tab);
    }
}

void LessonPage::saveNote(const QString& text) {
    study_->saveNote(text);
}

void LessonPage::editNote(qint64 noteId, const QString& text) {
    study_->editNote(noteId, text);
}

void LessonPage::removeNote(qint64 noteId) {
    study_->removeNote(noteId);
}

bool LessonPage::ask(const QString& text) {
    return study_->ask(text);
}

void LessonPage::loadMoreQuestions() {
    study_->loadMore();
}

void LessonPage::saveAttachment(const QString& attachmentId) {
    study_->download(attachmentId);
}

// Ties the screen's QML resource to the factory of its page object. The path is a plain string, so
// moving the QML file means changing it here too.
const ui::PageType lessonPage{"qrc:/qt/qml/Zuvo/Feature/Learn/LessonPlayerDesktopScreen.qml",
                              &ui::makePage<LessonPage>};

} // namespace zuvo::feature::learn
