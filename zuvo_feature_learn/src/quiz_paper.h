#pragma once

#include "zuvo_feature_learn/src/quiz_controller.h"
#include "zuvo_ui/src/program_exit.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace zuvo::feature::learn {

namespace detail {
// One exit question of the paper: answered once.
class QuizExitQuestion : public QObject {
    Q_OBJECT
signals:
    void answered(bool leave);
};
} // namespace detail

// The clock text of a remaining time: "mm:ss" under an hour, else "h:mm:ss", ASCII digits.
QString quizClock(qint64 seconds);

// The timed paper of one open attempt: counts down to the deadline once a second, submits
// by itself when it is reached, and stands in the way of closing the program while the
// attempt is unsent. The quiz page shows its dialogs and hands on their answers.
class QuizPaper : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    // `exit` may be null (no exit guard); `clock` defaults to the local time.
    QuizPaper(std::shared_ptr<QuizController> controller, std::shared_ptr<ui::ProgramExit> exit,
              Clock clock = {}, QObject* parent = nullptr);
    ~QuizPaper() override;

    bool hasTime() const;
    // "زمان باقی‌مانده: ۰۹:۴۲" or "زمان تمام شد"; empty without a
    // deadline.
    QString timeText() const;
    bool timeDanger() const;
    bool ticking() const { return ticker_.isActive(); }
    bool expired() const { return expired_; }
    bool leaving() const { return leaving_; }

    // One second on: the time is read afresh and a reached deadline submits once.
    void tick();
    // Text of the confirmation before a submission with unanswered questions; empty when
    // every question has an answer.
    QString confirmText() const;
    // The submit button: straight to the controller when nothing is unanswered, else
    // `confirmRequested` first.
    void requestSubmit();
    // The learner's answer to `confirmRequested`.
    void confirmAnswered(bool submit);
    // The learner's answer to `exitRequested`; undefined (closed otherwise) counts as no.
    // Only the first answer to a question counts (the dialog's button, then its closing).
    void exitAnswered(bool leave);

    // The exit handshake: asks through `exitRequested` and always answers cancel; on consent
    // it raises a new exit, which it lets pass.
    QCoro::Task<ui::ExitResponse> onExitRequested();

signals:
    void timeChanged();
    void confirmRequested(const QString& text);
    void exitRequested();

private:
    std::optional<qint64> remainingSeconds() const;

    std::shared_ptr<QuizController> controller_;
    std::shared_ptr<ui::ProgramExit> exit_;
    Clock clock_;
    QTimer ticker_;
    std::optional<quint64> exitHandler_;
    // The exit question waiting for the learner's answer.
    QPointer<detail::QuizExitQuestion> asking_;
    bool expired_ = false;
    bool leaving_ = false;
};

} // namespace zuvo::feature::learn
