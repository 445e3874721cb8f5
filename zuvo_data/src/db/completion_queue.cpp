/*
 * Collects coroutine handles from other threads under a mutex and resumes them on the queue's own
 * thread. `resume` stores handles and posts one event, and `drain` moves them to `ready_` and runs
 * them with the mutex released, so a resumed coroutine may hand back more.
 */
#include "zuvo_data/src/db/completion_queue.h"

#include <QMetaObject>
#include <QMutexLocker>

namespace zuvo::data {

CompletionQueue& CompletionQueue::current() {
    thread_local CompletionQueue queue;
    return queue;
}

void CompletionQueue::resume(const std::vector<std::coroutine_handle<>>& handles) {
    if (handles.empty()) {
        return;
    }
    QMutexLocker lock(&mutex_);
    incoming_.insert(incoming_.end(), handles.begin(), handles.end());
    // If the flag was already set, an event is on its way and will take these handles too.
    if (!std::exchange(posted_, true)) {
        post();
    }
}

void CompletionQueue::resume(std::coroutine_handle<> handle) {
    QMutexLocker lock(&mutex_);
    incoming_.push_back(handle);
    if (!std::exchange(posted_, true)) {
        post();
    }
}

void CompletionQueue::post() {
    QMetaObject::invokeMethod(
        &context_, [this]() { drain(); }, Qt::QueuedConnection);
}

void CompletionQueue::drain() {
    {
        QMutexLocker lock(&mutex_);
        if (next_ == ready_.size()) {
            // Nothing left from before: take the incoming list whole.
            ready_.clear();
            next_ = 0;
            ready_.swap(incoming_);
        } else {
            // A nested `drain` got here with handles still waiting, so new ones go behind them.
            ready_.insert(ready_.end(), incoming_.begin(), incoming_.end());
            incoming_.clear();
        }
        posted_ = false;
    }
    while (next_ < ready_.size()) {
        // The index advances before the resume, so a nested `drain` starts at the next handle and
        // never resumes this one twice.
        const std::coroutine_handle<> handle = ready_[next_++];
        // Should this one run a nested event loop, the rest resume from there.
        if (next_ < ready_.size() && !rescuePosted_) {
            rescuePosted_ = true;
            QMetaObject::invokeMethod(
                &context_,
                [this]() {
                    rescuePosted_ = false;
                    drain();
                },
                Qt::QueuedConnection);
        }
        handle.resume();
    }
}

} // namespace zuvo::data
