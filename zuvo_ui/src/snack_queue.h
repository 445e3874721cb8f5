#pragma once

#include "zuvo_state/src/container.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;
class QJSValue;

namespace zuvo::ui {

// The clock the snack queue waits on: one pending call at a time.
class SnackClock {
public:
    virtual ~SnackClock() = default;
    virtual void start(int ms, std::function<void()> done) = 0;
    virtual void stop() = 0;
};

// The snack clock on a single-shot QTimer.
class TimerSnackClock final : public SnackClock {
public:
    void start(int ms, std::function<void()> done) override;
    void stop() override;

private:
    QTimer timer_;
    QMetaObject::Connection connection_;
};

// Short messages at the bottom of the window, one at a time and in order: a notice stays
// 1 s, a failure text 4 s, a saved file's message until it is dismissed or its action is
// used. QML reaches its engine's queue as ZuvoSnack.
class SnackQueue : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ZuvoSnack)
    QML_SINGLETON
    // The message on screen; empty when none.
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool showing READ showing NOTIFY changed)
    // The action of the message on screen ("نمایش در پوشه"); empty when it has none.
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY changed)
    // The message stays until dismissed.
    Q_PROPERTY(bool sticky READ sticky NOTIFY changed)

public:
    static constexpr int noticeMs = 1000;
    static constexpr int failureMs = 4000;

    // Not default-constructible, so that QML makes its singleton with create().
    explicit SnackQueue(std::unique_ptr<SnackClock> clock, QObject* parent = nullptr);
    // A queue on a TimerSnackClock.
    static std::unique_ptr<SnackQueue> timed();
    ~SnackQueue() override;

    // The engine's queue (see engine_objects.h): the program's windows show its one queue.
    static SnackQueue* create(QQmlEngine*, QJSEngine* engine);

    // Queues the notice when given, else the failure text; false (and nothing shown) when
    // neither is. Blank texts count as none.
    bool announce(const QString& failure, const QString& notice);
    // The QML form: undefined, null and "" count as none.
    Q_INVOKABLE bool announce(const QVariant& failure, const QVariant& notice = {});
    // "فایل ذخیره شد" with the action "نمایش در پوشه", which runs `reveal`; it stays until
    // the learner dismisses it or uses the action.
    void announceSaved(std::function<void()> reveal);
    // The same with its own text.
    void announceSaved(const QString& text, std::function<void()> reveal);
    // The QML form: `reveal` is a function (anything else gives the message no action).
    Q_INVOKABLE void announceSaved(const QJSValue& reveal);
    // Runs the action of the message on screen, then dismisses it.
    Q_INVOKABLE void act();
    // Takes the message on screen away and shows the next.
    Q_INVOKABLE void dismiss();
    // Drops the message on screen and those waiting.
    Q_INVOKABLE void clear();

    static QString savedText();
    static QString revealLabel();

    QString text() const { return current_ ? current_->text : QString(); }
    QString actionLabel() const { return current_ && current_->action ? revealLabel() : QString(); }
    bool sticky() const { return current_ && current_->ms == 0; }
    bool showing() const { return current_.has_value(); }
    int waiting() const { return int(waiting_.size()); }

signals:
    void changed();

private:
    struct Message {
        QString text;
        int ms = 0; // 0: until dismissed
        std::function<void()> action{};
    };
    void enqueue(Message message);
    void showNext();

    std::unique_ptr<SnackClock> clock_;
    std::optional<Message> current_;
    std::deque<Message> waiting_;
};

// The queue for C++ callers (the session host clears and announces through it): the
// program binds the one its window shows; each container else makes one.
inline const state::Provider<SnackQueue*> snackQueueProvider{
    "snackQueueProvider", [](state::Ref& ref) {
        SnackQueue* queue = SnackQueue::timed().release();
        ref.onDispose([queue] { delete queue; });
        return queue;
    }};

} // namespace zuvo::ui
