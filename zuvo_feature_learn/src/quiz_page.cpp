/*
 * Connects the shared quiz controller to the QML screen. Each state change of the controller runs
 * through follow(), which refills the question and review lists, opens or closes the timed paper,
 * tells QML to read its values again and announces a failed action. Calls from QML go the other
 * way, either to the controller or, for the timed submit and the dialog answers, to the paper.
 * Without a state container there is no controller, and the page shows default values and ignores
 * actions.
 */
#include "zuvo_feature_learn/src/quiz_page.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_feature_learn/src/learn_pages.h"
#include "zuvo_ui/src/nested_rows.h"
#include "zuvo_ui/src/snack_queue.h"

namespace zuvo::feature::learn {

QuizPage::QuizPage(ui::PageHost& host) : ui::PageObject(host), questions_(this), reviews_(this) {
    const auto& ref = this->ref();
    if (!ref) {
        return;
    }
    controller_ = ref->read(quizProvider(param("id").toLongLong()));
    available_ = ref->read(quizRepositoryProvider) != nullptr;
    // None where the program has no exit handshake.
    exit_ = ref->read(ui::programExitProvider);
    clock_ = ref->read(quizClockProvider);
    announcer_.setSnack(ref->read(ui::snackQueueProvider));
    connect(controller_.get(), &QuizController::stateChanged, this, &QuizPage::follow);
    // The controller outlives pages, so its state may already hold a loaded quiz or an open
    // attempt; the page catches up here instead of waiting for the next change.
    showLists();
    followStage();
    announce();
}

QuizPage::~QuizPage() {
    // Deleted by hand because QObject would delete its children only after this class's own
    // members are gone. Deleting null does nothing.
    delete paper_.data();
}

QuizSheet QuizPage::sheet() const {
    return controller_ ? QuizSheet::of(controller_->state()) : QuizSheet{};
}

QuizBrief QuizPage::brief() const {
    return controller_ ? QuizBrief::of(controller_->state()) : QuizBrief{};
}

QuizVerdict QuizPage::verdict() const {
    return controller_ ? QuizVerdict::of(controller_->state()) : QuizVerdict{};
}

// Lists and paper are brought up to date before changed(), so a QML binding that reads the page
// again finds them matching the new state.
void QuizPage::follow() {
    showLists();
    followStage();
    emit changed();
    announce();
}

void QuizPage::announce() {
    announcer_.changed(
        this,
        [c = controller_] {
            const core::FailurePtr& failure = c->state().actionFailure;
            return ui::SnackNews{failure ? failure->message() : QString(), {}};
        },
        [c = controller_] { c->noticeShown(); });
}

void QuizPage::showLists() {
    const QuizState& state = controller_->state();
    const auto questions = state.paperQuestions();
    QList<QuizQuestionRow> rows = quizQuestionRows(state);
    QList<QuizReviewRow> reviews = quizReviewRows(state);
    QSet<qint64> asked;
    QSet<qint64> reviewed;
    for (qsizetype i = 0; i < questions.size(); ++i) {
        // rows and questions come from the same paperQuestions() order, so one index serves both.
        // The set gathers the ids still in use for the clean-up below.
        rows[i].options = ui::nestedRows(options_, questions[i].id,
                                         quizOptionRows(state, questions[i]), this, asked);
        // reviews is empty until there is a result.
        if (i < reviews.size()) {
            reviews[i].options =
                ui::nestedRows(reviewOptions_, questions[i].id,
                               quizReviewOptionRows(state, questions[i]), this, reviewed);
        }
    }
    questions_.set(rows);
    reviews_.set(reviews);
    // Dropped only after the models have their new rows, so no shown row still points to a list
    // being removed.
    ui::dropUnusedRows(options_, asked);
    ui::dropUnusedRows(reviewOptions_, reviewed);
}

void QuizPage::followStage() {
    const auto& state = controller_->state();
    const bool sitting = state.stage == QuizStage::sitting && state.attempt;
    // An existing paper is kept through changes within the sitting, such as a chosen option, so
    // its ticker and exit handler carry on.
    if (sitting && !paper_) {
        paper_ = new QuizPaper(controller_, exit_, clock_, this);
        connect(paper_, &QuizPaper::timeChanged, this, &QuizPage::timeChanged);
        connect(paper_, &QuizPaper::confirmRequested, this, &QuizPage::confirmRequested);
        connect(paper_, &QuizPaper::exitRequested, this, &QuizPage::exitRequested);
        emit paperChanged();
        // The time properties notify through timeChanged alone, yet their values depend on whether
        // a paper exists.
        emit timeChanged();
    } else if (!sitting && paper_) {
        // Not at once: the paper may be the one that submitted.
        paper_->disconnect(this);
        paper_->deleteLater();
        // deleteLater leaves the QPointer set until the event loop deletes the paper, so it is
        // cleared here for paperOpen to be false when the signal goes out.
        paper_ = nullptr;
        emit paperChanged();
        emit timeChanged();
    }
}

void QuizPage::start() {
    if (controller_) {
        controller_->requestStart();
    }
}

void QuizPage::again() {
    if (controller_) {
        controller_->requestAgain();
    }
}

void QuizPage::choose(qint64 questionId, qint64 optionId) {
    if (controller_) {
        controller_->chooseOption(questionId, optionId);
    }
}

void QuizPage::submit() {
    if (controller_) {
        controller_->requestSubmit();
    }
}

void QuizPage::requestSubmit() {
    if (paper_) {
        paper_->requestSubmit();
    }
}

void QuizPage::confirmAnswered(bool submit) {
    if (paper_) {
        paper_->confirmAnswered(submit);
    }
}

void QuizPage::exitAnswered(bool leave) {
    if (paper_) {
        paper_->exitAnswered(leave);
    }
}

const ui::PageType quizPage{"qrc:/qt/qml/Zuvo/Feature/Learn/QuizDesktopScreen.qml",
                            &ui::makePage<QuizPage>};

} // namespace zuvo::feature::learn
