/*
 * Keeps one message on screen and the rest in a first-in, first-out line. Every announcement ends
 * in enqueue(), and showNext() alone moves a message from the line to the screen, called by
 * enqueue() when idle, by the clock, or by dismiss(). A message with a duration of 0 starts no
 * clock, so it holds up those behind it until it is dismissed or acted on.
 */
#include "zuvo_ui/src/snack_queue.h"

#include "zuvo_tokens/src/engine_objects.h"

#include <QJSEngine>
#include <QJSValue>
#include <QQmlEngine>

namespace zuvo::ui {

void TimerSnackClock::start(int ms, std::function<void()> done) {
    // Drops the earlier connection; otherwise its callback would run on this timeout too.
    stop();
    timer_.setSingleShot(true);
    connection_ = QObject::connect(&timer_, &QTimer::timeout, std::move(done));
    timer_.start(ms);
}

void TimerSnackClock::stop() {
    timer_.stop();
    QObject::disconnect(connection_);
}

SnackQueue::SnackQueue(std::unique_ptr<SnackClock> clock, QObject* parent)
    : QObject(parent), clock_(std::move(clock)) {}

SnackQueue::~SnackQueue() {
    clock_->stop();
}

std::unique_ptr<SnackQueue> SnackQueue::timed() {
    return std::make_unique<SnackQueue>(std::make_unique<TimerSnackClock>());
}

SnackQueue* SnackQueue::create(QQmlEngine*, QJSEngine* engine) {
    return tokens::engineSingleton<SnackQueue>(engine, std::make_unique<TimerSnackClock>());
}

bool SnackQueue::announce(const QString& failure, const QString& notice) {
    Message message;
    if (!notice.trimmed().isEmpty()) {
        message = {notice, noticeMs};
    } else if (!failure.trimmed().isEmpty()) {
        message = {failure, failureMs};
    } else {
        return false;
    }
    enqueue(std::move(message));
    return true;
}

void SnackQueue::enqueue(Message message) {
    waiting_.push_back(std::move(message));
    // With a message already on screen the new one just waits, and the running clock is left
    // alone.
    if (!current_) {
        showNext();
    }
}

QString SnackQueue::savedText() {
    return QStringLiteral("فایل ذخیره شد");
}

QString SnackQueue::revealLabel() {
    return QStringLiteral("نمایش در پوشه");
}

void SnackQueue::announceSaved(std::function<void()> reveal) {
    announceSaved(savedText(), std::move(reveal));
}

void SnackQueue::announceSaved(const QString& text, std::function<void()> reveal) {
    enqueue({text, 0, std::move(reveal)});
}

void SnackQueue::announceSaved(const QJSValue& reveal) {
    std::function<void()> action;
    if (reveal.isCallable()) {
        action = [reveal]() mutable { reveal.call(); };
    }
    announceSaved(std::move(action));
}

void SnackQueue::act() {
    if (!current_) {
        return;
    }
    // Moved out first because dismiss() overwrites or resets current_. The action runs last, when
    // the queue is already on its next message, so it may announce or clear freely.
    auto action = std::move(current_->action);
    dismiss();
    if (action) {
        action();
    }
}

void SnackQueue::dismiss() {
    if (!current_) {
        return;
    }
    // The next message may be one without a duration, and a clock left running would take it away.
    clock_->stop();
    showNext();
}

bool SnackQueue::announce(const QVariant& failure, const QVariant& notice) {
    // Invalid and null values become empty text, which the string form counts as not given.
    const auto text = [](const QVariant& v) {
        return v.isValid() && !v.isNull() ? v.toString() : QString();
    };
    return announce(text(failure), text(notice));
}

void SnackQueue::clear() {
    clock_->stop();
    waiting_.clear();
    // Listeners hear of a change only if something was on screen; waiting messages have no
    // notifying property.
    if (current_) {
        current_.reset();
        emit changed();
    }
}

void SnackQueue::showNext() {
    if (waiting_.empty()) {
        current_.reset();
        emit changed();
        return;
    }
    current_ = std::move(waiting_.front());
    waiting_.pop_front();
    emit changed();
    // Each timed message gets its full time from the moment it appears, not from when it was
    // queued.
    if (current_->ms > 0) {
        clock_->start(current_->ms, [this] { showNext(); });
    }
}

} // namespace zuvo::ui
