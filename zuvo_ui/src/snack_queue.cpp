#include "zuvo_ui/src/snack_queue.h"

#include <QJSEngine>
#include <QJSValue>
#include <QQmlEngine>

namespace zuvo::ui {

void TimerSnackClock::start(int ms, std::function<void()> done) {
    stop();
    _timer.setSingleShot(true);
    _connection = QObject::connect(&_timer, &QTimer::timeout, std::move(done));
    _timer.start(ms);
}

void TimerSnackClock::stop() {
    _timer.stop();
    QObject::disconnect(_connection);
}

SnackQueue::SnackQueue(std::unique_ptr<SnackClock> clock, QObject* parent)
    : QObject(parent), _clock(std::move(clock)) {}

SnackQueue::~SnackQueue() {
    _clock->stop();
}

SnackQueue& SnackQueue::instance() {
    static SnackQueue* queue = new SnackQueue(std::make_unique<TimerSnackClock>());
    return *queue;
}

SnackQueue* SnackQueue::create(QQmlEngine*, QJSEngine*) {
    SnackQueue* queue = &instance();
    QJSEngine::setObjectOwnership(queue, QJSEngine::CppOwnership);
    return queue;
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
    _waiting.push_back(std::move(message));
    if (!_current) {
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
    if (!_current) {
        return;
    }
    auto action = std::move(_current->action);
    dismiss();
    if (action) {
        action();
    }
}

void SnackQueue::dismiss() {
    if (!_current) {
        return;
    }
    _clock->stop();
    showNext();
}

bool SnackQueue::announce(const QVariant& failure, const QVariant& notice) {
    const auto text = [](const QVariant& v) {
        return v.isValid() && !v.isNull() ? v.toString() : QString();
    };
    return announce(text(failure), text(notice));
}

void SnackQueue::clear() {
    _clock->stop();
    _waiting.clear();
    if (_current) {
        _current.reset();
        emit changed();
    }
}

void SnackQueue::showNext() {
    if (_waiting.empty()) {
        _current.reset();
        emit changed();
        return;
    }
    _current = std::move(_waiting.front());
    _waiting.pop_front();
    emit changed();
    if (_current->ms > 0) {
        _clock->start(_current->ms, [this] { showNext(); });
    }
}

} // namespace zuvo::ui
