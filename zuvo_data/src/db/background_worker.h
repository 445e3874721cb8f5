#pragma once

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

    // The object on the calling thread through which completions reach that thread.
    static QObject* callerContext();

private:
    template <typename T> class Call;

    QThread thread_;
    QObject* context_;
};

template <typename T> class BackgroundWorker::Call {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    struct State {
        std::optional<Stored> value;
        std::exception_ptr error;
    };

public:
    Call(BackgroundWorker* worker, std::function<T()> job)
        : worker_(worker), job_(std::move(job)), state_(std::make_shared<State>()) {}

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> handle) {
        QObject* back = callerContext();
        worker_->post([job = std::move(job_), state = state_, back, handle]() {
            try {
                if constexpr (std::is_void_v<T>) {
                    job();
                    state->value.emplace();
                } else {
                    state->value.emplace(job());
                }
            } catch (...) {
                state->error = std::current_exception();
            }
            QMetaObject::invokeMethod(
                back, [handle]() { handle.resume(); }, Qt::QueuedConnection);
        });
    }

    T await_resume() {
        if (state_->error) {
            std::rethrow_exception(state_->error);
        }
        if constexpr (!std::is_void_v<T>) {
            return std::move(*state_->value);
        }
    }

private:
    BackgroundWorker* worker_;
    std::function<T()> job_;
    std::shared_ptr<State> state_;
};

template <typename T> QCoro::Task<T> BackgroundWorker::run(std::function<T()> job) {
    // A named awaiter: GCC 12 may destroy temporaries of a co_await expression twice.
    Call<T> call(this, std::move(job));
    co_return co_await call;
}

} // namespace zuvo::data
