#pragma once

// The value of an asynchronous provider: loading, data or an error, and the cell that holds it.
//
//   inline const FutureProvider<Labels> labelsProvider{"labelsProvider",
//       [](Ref& ref) -> QCoro::Task<Labels> { co_return co_await ref.read(repo)->labels(); }};
//   auto labels = container.read(labelsProvider)->value().valueOr(Labels{});
//
// The cell is the provider's value; it changes in place when the task ends, and everything
// that watches the provider is rebuilt then.

#include "zuvo_state/src/container.h"

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace zuvo::state {

template <class T> class AsyncValue {
public:
    static AsyncValue loading() { return AsyncValue(); }
    static AsyncValue data(T value) {
        AsyncValue v;
        v.value_.emplace(std::move(value));
        return v;
    }
    static AsyncValue error(std::exception_ptr error) {
        AsyncValue v;
        v.error_ = std::move(error);
        return v;
    }

    bool isLoading() const { return !value_.has_value() && !error_; }
    bool hasValue() const { return value_.has_value(); }
    bool hasError() const { return static_cast<bool>(error_); }
    // The data; none while loading or after an error.
    const std::optional<T>& value() const { return value_; }
    std::exception_ptr error() const { return error_; }
    T valueOr(T fallback) const { return value_.has_value() ? *value_ : std::move(fallback); }

private:
    AsyncValue() = default;
    std::optional<T> value_;
    std::exception_ptr error_;
};

// Holds one AsyncValue; replaced in place when the task that fills it ends.
template <class T> class AsyncCell {
public:
    const AsyncValue<T>& value() const { return value_; }
    void set(AsyncValue<T> value) { value_ = std::move(value); }

private:
    AsyncValue<T> value_ = AsyncValue<T>::loading();
};

template <class T> using AsyncCellPtr = std::shared_ptr<AsyncCell<T>>;

// A provider whose body runs once per build as a task; its value is the cell, loading until
// the task ends with data or an error.
template <class T> class FutureProvider : public Provider<AsyncCellPtr<T>> {
public:
    using Body = std::function<QCoro::Task<T>(Ref&)>;

    FutureProvider(std::string name, Body body, Disposal disposal = Disposal::keepAlive)
        : Provider<AsyncCellPtr<T>>(std::move(name), factoryOf(std::move(body)), disposal) {}

    // A factory override for the cell from a body, like the provider's own.
    static typename Provider<AsyncCellPtr<T>>::Factory factoryOf(Body body) {
        return [body = std::move(body)](Ref& ref) {
            auto cell = std::make_shared<AsyncCell<T>>();
            runTask(body, ref, cell); // eager; nothing awaits it
            return cell;
        };
    }

private:
    // Starts the body; the cell and its dependents change when it ends, unless the provider
    // has been rebuilt or released meanwhile (the kept Ref then does nothing).
    static QCoro::Task<> runTask(Body body, Ref ref, AsyncCellPtr<T> cell) {
        AsyncValue<T> result = AsyncValue<T>::loading();
        try {
            result = AsyncValue<T>::data(co_await body(ref));
        } catch (...) {
            result = AsyncValue<T>::error(std::current_exception());
        }
        cell->set(std::move(result));
        ref.notifyDependents();
    }
};

} // namespace zuvo::state
