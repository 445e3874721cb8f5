/*
 * Presents one lesson's player, course, download and study panel to QML as a plain QObject, with
 * lessons and chapters turned into variant maps. The container reference and ids come in through
 * the constructor, and navigation goes out as openRequested, so the model knows nothing of pages.
 * Each stateChanged of the controller emits changed() first, then runs watchDownloads() and
 * followStudy(). Getters compute from state() when read; volume_, offline_ and downloads_ are the
 * values it tracks itself, each with its own signal path.
 */
#include "zuvo_feature_learn/src/lesson_page_model.h"

#include "zuvo_core/src/checked_file.h"
#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_feature_learn/src/lesson_rows.h"
#include "zuvo_feature_learn/src/study_panel.h"
#include "zuvo_ui/src/snack_queue.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

namespace zuvo::feature::learn {

using player::Duration;

namespace {

Duration seconds(double s) {
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(s));
}

// QML reads these entries by key, so a key renamed here must be renamed in the screens as well;
// nothing checks it at build time.
QVariantMap lessonMap(const domain::CourseLesson& l) {
    return {{"id", l.id},
            {"title", l.title},
            {"duration", l.duration},
            {"accessible", l.isAccessible},
            {"freePreview", l.isFreePreview}};
}

// No lesson gives an empty map, in which QML finds every key undefined. The inner call picks the
// overload above, an exact match for the dereferenced lesson, so it doesn't recurse.
QVariantMap lessonMap(const std::optional<domain::CourseLesson>& l) {
    return l ? lessonMap(*l) : QVariantMap{};
}

// `store` writes to the model through a captured `this`, so it may run only if the model is still
// there when the await resumes. A nullopt is stored as well and leaves the volume unknown.
QCoro::Task<> readVolume(QPointer<LessonPageModel> model,
                         std::shared_ptr<player::ScreenControls> controls,
                         std::function<void(std::optional<double>)> store) {
    auto read = controls->volume();
    const std::optional<double> v = co_await read;
    if (model) {
        store(v);
    }
}

} // namespace

// The lookup isn't guarded: an exception from the provider leaves the constructor and no model
// comes to be. Once built, the model therefore has had its controller and study panel set up.
LessonPageModel::LessonPageModel(state::Ref ref, QString course, qint64 lessonId, QObject* parent)
    : QObject(parent), ref_(ref), course_(std::move(course)), lessonId_(lessonId) {
    const auto member = lessonPlayerProvider(LessonRef{course_, lessonId_});
    controller_ = ref_.read(member);
    // Held for its lifetime alone; the updates themselves come by the stateChanged connection.
    controllerSub_ = ref_.subscribe(member, [](const auto&) {});
    study_ = std::make_unique<StudyPanel>(ref_, lessonId_);
    // The panel asks for a seek in plain milliseconds, and the player wants its own Duration. This
    // is the one path from the study tabs back to the player; followStudy() is the path the other
    // way.
    connect(study_.get(), &StudyPanel::seekRequested, this, [this](qint64 ms) {
        controller_->seek(std::chrono::duration_cast<Duration>(std::chrono::milliseconds(ms)));
    });
    // Handlers of changed() run before the download is decided again, so they can still see the
    // earlier downloads_; downloadChanged() follows if that turns out different.
    connect(controller_.get(), &LessonPlayerController::stateChanged, this, [this] {
        emit changed();
        // The lesson may turn out to be a free preview: no button then.
        watchDownloads();
        followStudy();
    });
    // Takes over what the controller knew before the connection was made. The panel has to exist
    // already.
    followStudy();
    offlineSub_ =
        ref_.subscribe(offlineDownloadsProvider, [this](const auto&) { watchDownloads(); });
    // The subscription covers later changes of the port; this call settles the present one.
    // Running it again with nothing changed and a controller held emits nothing.
    watchDownloads();

    auto controls = ref_.read(screenControlsProvider);
    // The pointer handed over as `this` becomes a QPointer in the coroutine, while the lambda
    // keeps it bare and relies on the check made there.
    core::runDetached(readVolume(this, controls,
                                 [this](std::optional<double> v) {
                                     volume_ = v;
                                     emit volumeChanged();
                                 }),
                      "volume");
}

LessonPageModel::~LessonPageModel() = default;

StudyPanel* LessonPageModel::study() const {
    return study_.get();
}

void LessonPageModel::followStudy() {
    const auto* s = state();
    if (!s) {
        return;
    }
    const Duration position = s->player.position;
    // The panel takes a bare number, so the cast to milliseconds must come before count();
    // otherwise it would get the player's ticks.
    study_->setPosition(std::chrono::duration_cast<std::chrono::milliseconds>(position).count());
    // Attachments are set at the first state that has the lesson and left alone after that,
    // however often the position moves.
    if (!studyFilesKnown_) {
        if (const auto lesson = s->lesson()) {
            studyFilesKnown_ = true;
            study_->setAttachments(lesson->attachments);
        }
    }
}

// Ends in one of two states: no controller and a closed subscription, or a controller with a
// subscription that follows its provider. It is called from the constructor, on port changes and
// on each player state, so a repeat call has to be cheap.
void LessonPageModel::watchDownloads() {
    auto offline = ref_.read(offlineDownloadsProvider);
    const auto lesson = state() ? state()->lesson() : std::nullopt;
    // An unknown lesson passes as downloadable; if it later proves to be a free preview, the next
    // state change drops the controller.
    const bool wanted = offline && !(lesson && lesson->isFreePreview);
    const bool changedPort = offline != offline_;
    offline_ = offline;
    if (!wanted) {
        // The port alone is reason enough for the signal, even when there was no controller to
        // release. If neither changed, the call stays silent.
        if (downloads_ || changedPort) {
            downloads_.reset();
            downloadSub_.close();
            emit downloadChanged();
        }
        return;
    }
    // A changed port falls through on purpose: the controller is then read anew and the old
    // subscription replaced.
    if (downloads_ && !changedPort) {
        return;
    }
    const auto member = lessonDownloadProvider(lessonId_);
    downloads_ = ref_.read(member);
    // Keeps downloads_ on the controller the provider currently gives, and sets it before the
    // signal so that readers of downloadState() get the new one.
    downloadSub_ = ref_.subscribe(member, [this](const auto& c) {
        downloads_ = c;
        emit downloadChanged();
    });
    emit downloadChanged();
}

// The pointer leads into the controller and isn't a copy; take it afresh for each use instead of
// storing it.
const LessonPlayerState* LessonPageModel::state() const {
    return controller_ ? &controller_->state() : nullptr;
}

QVariant LessonPageModel::playerState() const {
    return QVariant::fromValue(state() ? state()->player : player::PlayerState::initial());
}

QObject* LessonPageModel::frameSource() const {
    return controller_ ? controller_->player().frameSource() : nullptr;
}

bool LessonPageModel::opening() const {
    return state() && state()->playback.phase == player::PlaybackPhase::opening;
}

QString LessonPageModel::stageFailure() const {
    const auto failure = state() ? state()->stageFailure() : nullptr;
    return failure ? failure->message() : QString();
}

int LessonPageModel::index() const {
    return state() ? state()->index().value_or(0) : 0;
}

int LessonPageModel::total() const {
    return state() ? state()->total() : 0;
}

bool LessonPageModel::courseLoaded() const {
    return state() && state()->course.has_value();
}

// True only while there is no course to show; a failure next to a loaded course doesn't count.
bool LessonPageModel::courseFailed() const {
    return state() && !state()->course && state()->courseFailure;
}

QVariantMap LessonPageModel::lesson() const {
    return state() ? lessonMap(state()->lesson()) : QVariantMap{};
}

QString LessonPageModel::chapterLine() const {
    if (!courseLoaded()) {
        return {};
    }
    const auto chapter = chapterOf(*state()->course, lessonId_);
    return chapter ? LessonPlayerDesktopCopy::chapterLine(chapter->position, chapter->title)
                   : QString();
}

// The number is left off when the lesson is known but its index isn't.
QString LessonPageModel::titleLine() const {
    const auto l = state() ? state()->lesson() : std::nullopt;
    if (!l) {
        return {};
    }
    const auto at = state()->index();
    return at ? LessonPlayerDesktopCopy::lessonLine(*at, l->title) : l->title;
}

QVariantMap LessonPageModel::previousLesson() const {
    return courseLoaded() ? lessonMap(previousOf(*state()->course, lessonId_)) : QVariantMap{};
}

QVariantMap LessonPageModel::nextLesson() const {
    return state() ? lessonMap(state()->nextLesson()) : QVariantMap{};
}

// Builds the whole tree anew on each read, at a cost that grows with the number of lessons, so
// callers do well to read it once per changed().
QVariantList LessonPageModel::chapters() const {
    if (!courseLoaded()) {
        return {};
    }
    // Fetched once ahead of the loops, so all rows are judged by the same set.
    const QSet<qint64> completed = state()->completedHere();
    QVariantList out;
    for (const domain::CourseChapter& c : state()->course->chapters) {
        // A chapter without lessons is left out entirely, so an index into the result needn't
        // match one into the course's chapters.
        if (c.lessons.isEmpty()) {
            continue;
        }
        QVariantList lessons;
        for (const domain::CourseLesson& l : c.lessons) {
            QVariantMap m = LessonRowState::row(l, lessonId_, completed);
            // Added on top of the keys from row(); insert() would replace an entry of the same
            // name.
            m.insert("accessible", l.isAccessible);
            m.insert("freePreview", l.isFreePreview);
            lessons.append(m);
        }
        out.append(QVariantMap{{"line", LessonPlayerDesktopCopy::chapterLine(c.position, c.title)},
                               {"lessons", lessons}});
    }
    return out;
}

double LessonPageModel::progress() const {
    if (!courseLoaded()) {
        return -1;
    }
    // An unknown progress shares -1 with a missing course, so test for a negative value before
    // drawing a bar.
    return progressOf(*state(), *state()->course).value_or(-1);
}

QString LessonPageModel::watermarkText() const {
    const auto w = state() ? state()->watermark() : std::nullopt;
    return w ? w->text : QString();
}

double LessonPageModel::watermarkOpacity() const {
    const auto w = state() ? state()->watermark() : std::nullopt;
    return w ? w->opacity : 0.3;
}

double LessonPageModel::watermarkPeriod() const {
    const auto w = state() ? state()->watermark() : std::nullopt;
    return w ? double(w->period.count()) : 0;
}

QVariantList LessonPageModel::renditions() const {
    QVariantList out;
    if (state() && state()->playback.session) {
        for (int h : state()->playback.session->renditions) {
            out.append(h);
        }
    }
    return out;
}

QVariant LessonPageModel::downloadState() const {
    // With no controller a default state is wrapped, so QML gets the same type either way and
    // never an invalid variant.
    return QVariant::fromValue(downloads_ ? downloads_->state() : LessonDownloadState{});
}

void LessonPageModel::play() {
    controller_->play();
}

void LessonPageModel::pause() {
    controller_->pause();
}

void LessonPageModel::togglePlay() {
    if (state()->player.status == player::PlayerStatus::playing) {
        pause();
    } else {
        play();
    }
}

void LessonPageModel::seek(double s) {
    controller_->seek(seconds(s));
}

void LessonPageModel::seekBy(double s) {
    controller_->seekBy(seconds(s));
}

void LessonPageModel::seekToFraction(double fraction) {
    const Duration length = state()->player.duration;
    // Guards against a length not known yet. Otherwise a fraction of -0.2 goes to 0, and 0.5 of
    // 1001 ticks gives 500, as the conversion cuts the half.
    if (length.count() > 0) {
        controller_->seek(
            Duration(qint64(double(length.count()) * std::clamp(fraction, 0.0, 1.0))));
    }
}

void LessonPageModel::stepSpeed(int steps) {
    // Qualified because the method hides the free function of the same name.
    controller_->setSpeed(learn::stepSpeed(state()->player.rate, steps));
}

void LessonPageModel::setSpeed(double speed) {
    controller_->setSpeed(speed);
}

void LessonPageModel::setMaxHeight(int height) {
    // Zero and negative heights become nullopt, which means no limit; 720 is passed on as it is.
    controller_->setMaxHeight(height > 0 ? std::optional<int>(height) : std::nullopt);
}

void LessonPageModel::retry() {
    core::runDetached(controller_->retry(), "retry");
}

void LessonPageModel::setVolume(double volume) {
    // Nothing is sent until the first read has succeeded, as there would be no known level to
    // change.
    if (!volume_) {
        return;
    }
    volume_ = std::clamp(volume, 0.0, 1.0);
    emit volumeChanged();
    core::runDetached(ref_.read(screenControlsProvider)->setVolume(*volume_), "volume");
}

void LessonPageModel::openLesson(qint64 lessonId) {
    // Only asks; whoever listens to the signal does the navigation, and this model stays on its
    // lesson.
    emit openRequested(lessonId);
}

void LessonPageModel::lockedLesson() {
    ref_.read(ui::snackQueueProvider)
        ->announce(QStringLiteral("برای دسترسی، درس قبلی را کامل کنید"), QString());
}

void LessonPageModel::copyLink(qint64 lessonId) {
    const QString link = ref_.read(lessonSiteLinksProvider)
                             .url(core::ZuvoRoutes::lesson(course_, QString::number(lessonId)));
    QGuiApplication::clipboard()->setText(link);
    ref_.read(ui::snackQueueProvider)->announce(QString(), QStringLiteral("لینک کپی شد"));
}

namespace {
// Runs the download; a disk that is full or a folder that cannot be used is said, since the
// button's retry face cannot say why.
QCoro::Task<> downloadAndSayWhyNot(std::shared_ptr<LessonDownloadController> c,
                                   domain::OfflineLessonRef ref, QPointer<ui::SnackQueue> snack) {
    // Owns all it needs by value and has no link to the model, so closing the screen doesn't pull
    // anything from under a running download.
    auto starting = c->start(std::move(ref));
    co_await std::move(starting);
    // The state is looked at after the await, when the outcome is in. The queue may have gone by
    // then, hence the test of `snack` first.
    if (const core::FailurePtr& failure = c->state().failure;
        snack && core::isStorageFailure(failure)) {
        snack->announce(QString(), failure->message());
    }
}
} // namespace

void LessonPageModel::startDownload(qint64 lessonId, const QString& title) {
    // The stored copy needs some course name; before the course loads, that is its id.
    const QString courseTitle = courseLoaded() ? state()->course->summary.title : course_;
    auto c = ref_.read(lessonDownloadProvider(lessonId));
    core::runDetached(downloadAndSayWhyNot(c, {lessonId, title, course_, courseTitle},
                                           ref_.read(ui::snackQueueProvider)),
                      "download");
}

void LessonPageModel::downloadThis() {
    const auto l = state()->lesson();
    // A null downloads_ means that this lesson offers no download, for want of a port or because
    // it is a free preview.
    if (l && downloads_) {
        startDownload(lessonId_, l->title);
    }
}

void LessonPageModel::removeThis() {
    if (downloads_) {
        core::runDetached(downloads_->remove(), "remove download");
    }
}

void LessonPageModel::downloadLesson(qint64 lessonId) {
    // The port decides here, not downloads_, since the lesson asked for may be another one than
    // the model's own. An id the course doesn't have is ignored.
    if (!offline_ || !courseLoaded()) {
        return;
    }
    if (const auto l = state()->course->lessonById(lessonId)) {
        startDownload(lessonId, l->title);
    }
}

} // namespace zuvo::feature::learn
