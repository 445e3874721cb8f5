#pragma once

#include <QMutex>
#include <QObject>
#include <coroutine>
#include <vector>

namespace zuvo::data {

// Where coroutines that wait on a worker thread resume: the queue of the thread they run on.
// A worker hands back any number of them with one event; they resume in the order handed
// back, and a nested event loop in one of them still resumes the ones after it.
class CompletionQueue {
public:
    // The calling thread's queue.
    static CompletionQueue& current();

    // Any thread: resumes the handles on the queue's thread, after those handed back before.
    void resume(const std::vector<std::coroutine_handle<>>& handles);
    void resume(std::coroutine_handle<> handle);

    CompletionQueue() = default;
    CompletionQueue(const CompletionQueue&) = delete;
    CompletionQueue& operator=(const CompletionQueue&) = delete;

private:
    void drain();
    void post();

    QObject context_;
    QMutex mutex_;
    std::vector<std::coroutine_handle<>> incoming_;
    bool posted_ = false;
    // The queue's thread only: the handles taken in, resumed from `next_` on.
    std::vector<std::coroutine_handle<>> ready_;
    std::size_t next_ = 0;
    bool rescuePosted_ = false;
};

} // namespace zuvo::data
