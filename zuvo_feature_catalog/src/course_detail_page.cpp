/*
 * Feeds the course screen from two controllers and turns the user's calls into cart writes, review
 * posts or navigation. A state change of the course controller runs showLists, changed and
 * announce in that order, so the row models are already current when bindings read the properties
 * again. The review list is a second source, held only while its tab is open; without it the rows
 * come from the reviews in the course state. Writes run as detached coroutines, and those that
 * touch the page after awaiting hold it through a QPointer.
 */
#include "zuvo_feature_catalog/src/course_detail_page.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_feature_catalog/src/catalog_pages.h"
#include "zuvo_ui/src/nested_rows.h"
#include "zuvo_ui/src/snack_queue.h"

#include <QPointer>
#include <QSet>
#include <utility>

namespace zuvo::feature::catalog {

using core::ZuvoRoutes;

CourseDetailPage::CourseDetailPage(ui::PageHost& host)
    : ui::PageObject(host), chapters_(this), exams_(this), parts_(this), includes_(this),
      reviewEntries_(this) {
    state::ProviderContainer* container = this->container();
    // Without a container detail_ stays null, which is why the methods using it test it first.
    // followTab is connected only past this point.
    if (!container) {
        return;
    }
    signedIn_ = sessionSignedIn();
    const auto member = courseDetailProvider(param("slug"));
    // The page of the course may still be open under this one (the history's back builds the
    // page anew before the old one goes): back from the cart, its state is loaded again.
    controllerWatch_ = container->listen(member, [](const auto&) {});
    detail_ = container->read(member);
    // The flag lives on the controller, which can outlast the page that set it. Exchanging it
    // clears it in the same step, so one trip to the cart causes one reload here.
    if (std::exchange(detail_->leftForCart, false)) {
        core::runDetached(detail_->refresh(), "course refresh after the cart");
    }
    if (ref()) {
        announcer_.setSnack(ref()->read(ui::snackQueueProvider));
    }
    // The first fill is done by hand, since the connection below reports only later changes.
    showLists();
    connect(detail_.get(), &CourseDetailController::stateChanged, this, [this] {
        showLists();
        emit changed();
        announce();
    });
    // Opened cold, the page shows before the label table has arrived.
    labelsWatch_ = container->listen(
        enumLabelsProvider,
        [this](const auto& cell) {
            // A cell without a value leaves labels_ as it was, so the labels already shown stay.
            if (cell->value().hasValue()) {
                labels_ = *cell->value().value();
                emit changed();
            }
        },
        true);
    // A page opened cold may come before the session's restore.
    connect(this, &ui::PageObject::signedInChanged, this, [this] {
        // Compares with the stored copy so that changed goes out only on a real flip; action() and
        // reviews() read that copy.
        if (sessionSignedIn() != signedIn_) {
            signedIn_ = sessionSignedIn();
            emit changed();
        }
    });
    // tab_ starts at -1 while tab() gives 0 to 2, so this first call never stops at the equality
    // test and sets up the review list when needed.
    followTab();
    connect(this, &ui::PageObject::locationChanged, this, &CourseDetailPage::followTab);
    // Handles the case where this same page object comes back from the cart. inCart_ keeps the
    // first showing from loading twice, and clearing leftForCart keeps a page built later over the
    // same controller from reloading again.
    connect(this, &ui::PageObject::shown, this, [this] {
        if (inCart_) {
            inCart_ = false;
            detail_->leftForCart = false;
            core::runDetached(detail_->refresh(), "course refresh after the cart");
        }
    });
}

CourseDetailPage::~CourseDetailPage() = default;

void CourseDetailPage::announce() {
    // Both callbacks capture the shared controller pointer, not the page's member, so the
    // controller stays alive as long as they are kept. A missing failure or notice is passed as a
    // null string.
    announcer_.changed(
        this,
        [detail = detail_] {
            const auto& s = detail->state();
            return ui::SnackNews{s.actionFailure ? s.actionFailure->message() : QString(),
                                 s.notice.value_or(QString())};
        },
        [detail = detail_] { detail->noticeShown(); });
}

// Runs on every location change, so it returns early when the tab is the same. Going from chapters
// (0) to about (1) takes neither branch below and only emits tabChanged.
void CourseDetailPage::followTab() {
    const int now = tab();
    if (now == tab_) {
        return;
    }
    tab_ = now;
    state::ProviderContainer* container = this->container();
    if (now == CourseDetailTab::reviews) {
        const auto list = courseReviewsProvider(param("slug"));
        reviewsWatch_ = container->listen(list, [](const auto&) {});
        setReviews(container->read(list));
    } else if (reviewsWatch_.isOpen()) {
        // Leaving the tab lets the list go; coming back starts it again.
        setReviews(nullptr);
        // Closed last: setReviews(nullptr) has by then disconnected the page and dropped its own
        // pointer to the list.
        reviewsWatch_.close();
    }
    emit tabChanged();
}

// Disconnects the old list first, because another owner may keep it alive and its changes would
// still rebuild this page's rows. The rows are rebuilt for a null list too, as they then fall back
// to the course's own reviews.
void CourseDetailPage::setReviews(std::shared_ptr<CourseReviewsController> reviews) {
    if (reviews_) {
        disconnect(reviews_.get(), nullptr, this, nullptr);
    }
    reviews_ = std::move(reviews);
    if (reviews_) {
        connect(reviews_.get(), &CourseReviewsController::stateChanged, this, [this] {
            showLists();
            emit changed();
        });
    }
    showLists();
    emit changed();
}

bool CourseDetailPage::loading() const {
    // With neither detail nor failure the answer is still open, and a missing controller counts as
    // that too.
    return !detail_ || (!detail_->state().detail && !detail_->state().failure);
}

ui::ZuvoFailure CourseDetailPage::failure() const {
    // Once there is a course to show, a failure is not reported here, so a failed reload does not
    // replace the content.
    if (!detail_ || detail_->state().detail) {
        return {};
    }
    return ui::ZuvoFailure(detail_->state().failure);
}

bool CourseDetailPage::writing() const {
    return detail_ && detail_->state().isWriting;
}

bool CourseDetailPage::submitting() const {
    return detail_ && detail_->state().isSubmitting;
}

CourseAction CourseDetailPage::action() const {
    if (!detail_ || !detail_->state().detail) {
        return CourseAction::of(false, false, false, signedIn_);
    }
    const auto& s = detail_->state();
    const auto& c = s.detail->summary;
    // Discount and ownership come from the course summary, but cart membership comes from the
    // state.
    return CourseAction::of(c.isDiscounted, s.isInCart(), c.isOwned, signedIn_);
}

CourseFace CourseDetailPage::course() const {
    return detail_ ? courseFace(detail_->state(), labels_, action()) : CourseFace{};
}

CourseReviewsFace CourseDetailPage::reviews() const {
    if (!detail_) {
        return {};
    }
    return reviewsFace(detail_->state(), reviews_ ? &reviews_->state() : nullptr, signedIn_);
}

void CourseDetailPage::showLists() {
    QList<CourseChapterCard> chapters;
    QList<CourseExamTile> exams;
    QList<CoursePartLine> parts;
    QList<CourseIncludedLine> included;
    QSet<int> chaptersShown;
    if (detail_) {
        if (const auto& d = detail_->state().detail) {
            for (const auto& chapter : d->chapters) {
                CourseChapterCard card = chapterCard(chapter);
                // The nested list is looked up by chapter position, so positions must be unique
                // within a course. The set collects the positions in use for the cleanup at the
                // end.
                card.lessons = ui::nestedRows(lessons_, card.position, lessonLines(chapter), this,
                                              chaptersShown);
                chapters.append(card);
            }
            for (const auto& quiz : d->quizzes) {
                exams.append(examTile(quiz));
            }
            parts = partLines(*d);
            included = includedLines(*d);
        }
    }
    QList<CourseReviewPost> entries;
    QSet<QString> reviewsShown;
    if (detail_) {
        const auto reviews =
            shownReviews(detail_->state(), reviews_ ? &reviews_->state() : nullptr);
        for (const auto& review : reviews) {
            CourseReviewPost post = reviewPost(review);
            post.replies =
                ui::nestedRows(replies_, post.key, replyPosts(review), this, reviewsShown);
            entries.append(post);
        }
    }
    chapters_.set(chapters);
    exams_.set(exams);
    parts_.set(parts);
    includes_.set(included);
    reviewEntries_.set(entries);
    // Must follow the set calls above: the old rows hold raw pointers to nested lists, and those
    // lists may go only once no shown row refers to them.
    ui::dropUnusedRows(lessons_, chaptersShown);
    ui::dropUnusedRows(replies_, reviewsShown);
}

int CourseDetailPage::tab() const {
    // A missing query reads as an empty string, which maps to chapters.
    return CourseDetailTab::of(queryValue("tab").value_or(QString()));
}

void CourseDetailPage::selectTab(int tab) {
    // Nothing is switched here; the new location brings followTab into play. selectTab(2) leads to
    // "?tab=reviews".
    replace(ZuvoRoutes::course(param("slug")) + QStringLiteral("?tab=") +
            CourseDetailTab::key(CourseDetailTab::Value(tab)));
}

namespace {

// Takes its arguments by value so the coroutine frame owns them: the controller lives through the
// write, while the page may go and then reads as null.
QCoro::Task<> buyThenOpenCart(QPointer<CourseDetailPage> page,
                              std::shared_ptr<CourseDetailController> detail) {
    auto addTask = detail->addToCart();
    co_await std::move(addTask);
    // Success is read from the state after the write, so a failed add leaves the user on the
    // course page.
    if (page && detail->state().isInCart()) {
        page->openCart();
    }
}

} // namespace

void CourseDetailPage::openCart() {
    inCart_ = true;
    if (detail_) {
        detail_->leftForCart = true;
    }
    push(QStringLiteral("/cart"));
}

void CourseDetailPage::write(bool bundle) {
    // A second press during a running write is dropped, not queued.
    if (detail_ && !detail_->state().isWriting) {
        core::runDetached(bundle ? detail_->addBundle() : detail_->addToCart(),
                          bundle ? "add bundle" : "add to cart");
    }
}

void CourseDetailPage::mainAction() {
    if (!detail_) {
        return;
    }
    // The kind is worked out afresh at the press, from the current state rather than from what the
    // screen last drew.
    switch (action().kind) {
    case domain::CourseCtaKind::signIn:
        signIn();
        break;
    case domain::CourseCtaKind::buy:
        if (!detail_->state().isWriting) {
            core::runDetached(buyThenOpenCart(QPointer(this), detail_), "buy");
        }
        break;
    case domain::CourseCtaKind::viewCart:
        openCart();
        break;
    case domain::CourseCtaKind::resume:
        if (const auto& d = detail_->state().detail) {
            // A course without a lesson to resume leaves the press without effect.
            if (auto lesson = d->resumeLesson()) {
                openLesson(lesson->id);
            }
        }
        break;
    }
}

void CourseDetailPage::addToCart() {
    write(false);
}

void CourseDetailPage::addBundle() {
    if (!sessionSignedIn()) {
        signIn();
    } else {
        write(true);
    }
}

void CourseDetailPage::retry() {
    if (detail_) {
        core::runDetached(detail_->refresh(), "course refresh");
    }
}

namespace {

// Only a refusal is announced here, and only if the page is still there. The queue is held weakly
// as well, since it could go during the await.
QCoro::Task<> postReview(QPointer<CourseDetailPage> page,
                         std::shared_ptr<CourseDetailController> detail, domain::ReviewDraft draft,
                         QPointer<ui::SnackQueue> snack) {
    auto submitTask = detail->submitReview(std::move(draft));
    const auto refused = co_await std::move(submitTask);
    if (page && refused && snack) {
        snack->announce(refused->message(), QString());
    }
}

} // namespace

void CourseDetailPage::submitReview(int rating, const QString& text) {
    if (detail_ && sessionSignedIn()) {
        ui::SnackQueue* snack = ref() ? ref()->read(ui::snackQueueProvider) : nullptr;
        core::runDetached(postReview(QPointer(this), detail_, {rating, text}, snack), "review");
    }
}

void CourseDetailPage::sortReviews(int sort) {
    runSorted<domain::ReviewSort>(reviews_, sort, &CourseReviewsController::setSort,
                                  "review order");
}

void CourseDetailPage::moreReviews() {
    core::runOn(reviews_, &CourseReviewsController::loadMore, "review page");
}

void CourseDetailPage::openLesson(qint64 lessonId) {
    push(ZuvoRoutes::lesson(param("slug"), QString::number(lessonId)));
}

void CourseDetailPage::openQuiz(qint64 quizId) {
    push(ZuvoRoutes::quiz(quizId));
}

// Pairs the screen's QML with the factory that makes its page object.
const ui::PageType courseDetailPage{
    "qrc:/qt/qml/Zuvo/Feature/Catalog/CourseDetailDesktopScreen.qml",
    &ui::makePage<CourseDetailPage>};

} // namespace zuvo::feature::catalog
