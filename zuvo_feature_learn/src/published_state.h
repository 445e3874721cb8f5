#pragma once

#include <QObject>
#include <QPointer>
#include <utility>

namespace zuvo::feature::learn {

// The signal of a controller whose state is published whole.
class StateNotifier : public QObject {
    Q_OBJECT

signals:
    void stateChanged();
};

// A controller's state, replaced whole by `publish` and told by `stateChanged`. After
// `release` its later answers are dropped: a coroutine that resumes checks `gone(self)`.
template <class State> class PublishedState : public StateNotifier {
public:
    const State& state() const { return state_; }
    void release() { released_ = true; }

protected:
    void publish(State next) {
        state_ = std::move(next);
        emit stateChanged();
    }
    template <class T> bool gone(const QPointer<T>& self) const { return !self || released_; }

    State state_{};
    bool released_ = false;
};

} // namespace zuvo::feature::learn
