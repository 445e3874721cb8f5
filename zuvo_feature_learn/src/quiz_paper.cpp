/*
 * Runs the timed side of an attempt: the countdown, the submission at the deadline, the
 * confirmation of unanswered questions and the exit question. The time left is worked out from the
 * clock and the attempt's deadline on each read, so a late or missed tick does not make it drift.
 * Submissions go to the controller as detached tasks. An exit request suspends in
 * onExitRequested() until exitAnswered() delivers the learner's choice or the paper is destroyed.
 */
#include "zuvo_feature_learn/src/quiz_paper.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/fa.h"
#include "zuvo_feature_learn/src/quiz_copy.h"

#include <qcoro/qcorosignal.h>

#include <utility>

namespace zuvo::feature::learn {

// Negative input counts as zero. 582 gives "09:42"; 3725 gives "02:05" for minutes and seconds and
// then "1:02:05", the hour unpadded.
QString quizClock(qint64 seconds) {
    const qint64 s = std::max<qint64>(seconds, 0);
    const QString mmss = QStringLiteral("%1:%2")
                             .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
                             .arg(s % 60, 2, 10, QLatin1Char('0'));
    return s >= 3600 ? QString::number(s / 3600) + QLatin1Char(':') + mmss : mmss;
}

namespace {

// Keeps the exit alive while its handlers are asked.
QCoro::Task<> raiseExit(std::shared_ptr<ui::ProgramExit> exit) {
    auto requestTask = exit->request();
    co_await std::move(requestTask);
}

} // namespace

QuizPaper::QuizPaper(std::shared_ptr<QuizController> controller,
                     std::shared_ptr<ui::ProgramExit> exit, Clock clock, QObject* parent)
    : QObject(parent), controller_(std::move(controller)), exit_(std::move(exit)),
      clock_(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); })) {
    if (exit_) {
        exitHandler_ =
            exit_->addHandler([self = QPointer(this)]() -> QCoro::Task<ui::ExitResponse> {
                // The handler can outlive the paper's interest in it; with the paper gone there is
                // no attempt to guard, so the exit passes.
                if (!self) {
                    co_return ui::ExitResponse::exit;
                }
                auto askTask = self->onExitRequested();
                co_return co_await std::move(askTask);
            });
    }
    const auto& attempt = controller_->state().attempt;
    // Without a deadline the ticker never starts, so nothing is submitted automatically.
    if (attempt && attempt->deadline) {
        ticker_.setInterval(1000);
        connect(&ticker_, &QTimer::timeout, this, &QuizPaper::tick);
        ticker_.start();
    }
}

QuizPaper::~QuizPaper() {
    ticker_.stop();
    // Resumes an onExitRequested() that is still waiting, which then answers cancel.
    exitAnswered(false); // a dialog still open keeps the program
    if (exit_ && exitHandler_) {
        exit_->removeHandler(*exitHandler_);
    }
}

std::optional<qint64> QuizPaper::remainingSeconds() const {
    const auto& attempt = controller_->state().attempt;
    if (!attempt || !attempt->deadline) {
        return std::nullopt;
    }
    // Whole seconds, rounded down: 0.5 s past the deadline is already negative.
    const qint64 ms = clock_().msecsTo(*attempt->deadline);
    // Integer division truncates toward zero, so -500 / 1000 would be 0. The second branch gives
    // -((500 + 999) / 1000) = -1 instead, while 582900 ms gives 582.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

bool QuizPaper::hasTime() const {
    return remainingSeconds().has_value();
}

QString QuizPaper::timeText() const {
    const auto left = remainingSeconds();
    if (!left) {
        return {};
    }
    if (*left < 0) {
        return QStringLiteral("زمان تمام شد");
    }
    return QuizCopy::remaining(core::PersianDigits::fa(quizClock(*left)));
}

bool QuizPaper::timeDanger() const {
    const auto left = remainingSeconds();
    // True from 59 whole seconds down, and also once the time is over; 60 is not yet danger.
    return left && *left < 60;
}

void QuizPaper::tick() {
    emit timeChanged();
    const auto& attempt = controller_->state().attempt;
    if (expired_ || !attempt || !attempt->deadline) {
        return;
    }
    if (clock_() < *attempt->deadline) {
        return;
    }
    // Set before submitting, so a further tick() returns early and cannot submit a second time.
    expired_ = true;
    ticker_.stop();
    emit timeChanged();
    core::runDetached(controller_->submit(), "quiz submit at the deadline");
}

QString QuizPaper::confirmText() const {
    const auto& state = controller_->state();
    // With 5 questions and 3 answered, 2 remain and the text asks about them; with none left the
    // empty text lets requestSubmit() go straight on.
    const int unanswered = state.total() - state.answered();
    return unanswered > 0 ? QuizCopy::unanswered(unanswered) : QString();
}

void QuizPaper::requestSubmit() {
    // A press during a running write is dropped.
    if (controller_->state().isWriting) {
        return;
    }
    const QString text = confirmText();
    if (text.isEmpty()) {
        core::runDetached(controller_->submit(), "quiz submit");
    } else {
        emit confirmRequested(text);
    }
}

void QuizPaper::confirmAnswered(bool submit) {
    if (submit) {
        core::runDetached(controller_->submit(), "quiz submit");
    }
}

void QuizPaper::exitAnswered(bool leave) {
    // Emitted once: a second emission would reach an awaiter already gone.
    if (QPointer<detail::QuizExitQuestion> question = std::exchange(asking_, nullptr)) {
        emit question->answered(leave);
    }
}

QCoro::Task<ui::ExitResponse> QuizPaper::onExitRequested() {
    // Set by an earlier consent: the exit raised after it ends up here and passes without a second
    // question.
    if (leaving_) {
        co_return ui::ExitResponse::exit;
    }
    QPointer self(this);
    // Lives for this request; the paper may go while the learner decides.
    auto question = std::make_shared<detail::QuizExitQuestion>();
    asking_ = question.get();
    emit exitRequested();
    auto decided =
        qCoro(question.get(), &detail::QuizExitQuestion::answered, std::chrono::milliseconds{-1});
    // The wait has no time limit. The paper may be deleted meanwhile, so self is checked before
    // any member is touched.
    const std::optional<bool> answer = co_await std::move(decided);
    if (self && answer && *answer) {
        leaving_ = true;
        // The request being answered refuses a new one: raise it once this one is over.
        QMetaObject::invokeMethod(
            this, [exit = exit_] { core::runDetached(raiseExit(exit), "exit after consent"); },
            Qt::QueuedConnection);
    }
    co_return ui::ExitResponse::cancel;
}

} // namespace zuvo::feature::learn
