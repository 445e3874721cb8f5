#pragma once

#include "zuvo_data/src/db/completion_queue.h"

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QThread>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <type_traits>
#include <utility>
#include <variant>

namespace zuvo::data {

// A job run on another thread, awaited on the caller's: the awaiter keeps the job, then its
// value or what it threw. Whoever runs it calls `run` (or `failWith`) there and resumes the
// caller through the completion queue of the caller's thread.
template <typename T, typename... Args> class WorkerCall {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    explicit WorkerCall(std::function<T(Args...)> job) : job_(std::move(job)) {}

    bool await_ready() const noexcept { return false; }
    T await_resume() {
        if (error_) {
            std::rethrow_exception(error_);
        }
        if constexpr (!std::is_void_v<T>) {
            return std::move(*value_);
        }
    }

    // Runs the job; false when it threw.
    bool run(Args... args) noexcept {
        try {
            if constexpr (std::is_void_v<T>) {
                job_(std::forward<Args>(args)...);
                value_.emplace();
            } else {
                value_.emplace(job_(std::forward<Args>(args)...));
            }
            return true;
        } catch (...) {
            error_ = std::current_exception();
            return false;
        }
    }
    // Replaces the outcome by an error.
    void failWith(std::exception_ptr error) noexcept {
        value_.reset();
        error_ = std::move(error);
    }

private:
    std::function<T(Args...)> job_;
    std::optional<Stored> value_;
    std::exception_ptr error_;
};

// One background thread that runs posted jobs one at a time, in the order they were posted.
// `run` hands a job to it and completes, on the calling thread's event loop, with the job's
// value or what it threw.
class BackgroundWorker {
public:
    explicit BackgroundWorker(const QString& name);
    // Runs every job already posted, then stops the thread.
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    // Queues a job without waiting for it.
    void post(std::function<void()> job);

    template <typename T> QCoro::Task<T> run(std::function<T()> job);

private:
    template <typename T> class Call;

    QThread thread_;
    QObject* context_;
};

template <typename T> class BackgroundWorker::Call final : public WorkerCall<T> {
public:
    Call(BackgroundWorker* worker, std::function<T()> job)
        : WorkerCall<T>(std::move(job)), worker_(worker) {}

    void await_suspend(std::coroutine_handle<> handle) {
        CompletionQueue* back = &CompletionQueue::current();
        worker_->post([this, back, handle]() {
            this->run();
            back->resume(handle);
        });
    }

private:
    BackgroundWorker* worker_;
};

template <typename T> QCoro::Task<T> BackgroundWorker::run(std::function<T()> job) {
    // A named awaiter: GCC 12 may destroy temporaries of a co_await expression twice.
    Call<T> call(this, std::move(job));
    co_return co_await call;
}

} // namespace zuvo::data
