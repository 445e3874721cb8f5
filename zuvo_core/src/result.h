#pragma once

#include "zuvo_core/src/failure.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <concepts>
#include <exception>
#include <qcoro/qcorotask.h>
#include <type_traits>
#include <utility>
#include <variant>

namespace zuvo::core {

namespace detail {

// Whether qHash takes a value. A list is asked about its elements: clang rejects the list's
// own qHash outright, instead of dropping it, when its elements have none.
template <typename T> constexpr bool hashable = requires(const T& v) {
    qHash(v, size_t(0));
};
template <typename E> constexpr bool hashable<QList<E>> = hashable<E>;
// Printed form of a value inside Ok(...).
template <typename T> QString printed(const T& v) {
    if constexpr (std::is_same_v<T, QString>) {
        return v;
    } else if constexpr (std::is_same_v<T, bool>) {
        return v ? QStringLiteral("true") : QStringLiteral("false");
    } else if constexpr (std::is_arithmetic_v<T>) {
        return QString::number(v);
    } else if constexpr (requires {
                             { v.toString() } -> std::convertible_to<QString>;
                         }) {
        return v.toString();
    } else if constexpr (requires {
                             { toString(v) } -> std::convertible_to<QString>;
                         }) {
        return toString(v);
    } else {
        return QStringLiteral("…");
    }
}
} // namespace detail

template <typename T> struct Ok { T value; };
template <> struct Ok<void> {};
Ok()->Ok<void>;
template <typename T> Ok(T) -> Ok<T>;

struct Err {
    FailurePtr failure;
};

// The outcome of every operation that reaches the service: Ok with a value or Err with a failure.
template <typename T> class [[nodiscard]] Result {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    using value_type = T;

    // An unset result reads as the shared unknown failure (awaiting helpers need a default).
    Result() : v_(std::in_place_index<1>, sharedUnknownFailure()) {}

    template <typename U = T>
    requires(!std::is_void_v<U>) Result(Ok<U> ok)
        : v_(std::in_place_index<0>, std::move(ok.value)) {}
    Result(Ok<void>) requires std::is_void_v<T> : v_(std::in_place_index<0>) {}
    Result(Err err) : v_(std::in_place_index<1>, std::move(err.failure)) {}

    bool isOk() const { return v_.index() == 0; }
    bool isErr() const { return v_.index() == 1; }

    // Only on Ok.
    template <typename U = T>
    requires(!std::is_void_v<U>) const U& value() const& { return std::get<0>(v_); }
    template <typename U = T>
    requires(!std::is_void_v<U>) U && value() && {
        return std::get<0>(std::move(v_));
    }
    // Only on Err.
    const FailurePtr& failure() const { return std::get<1>(v_); }

    // Ok values compare by value; Err values by the identity of their failure.
    friend bool operator==(const Result& a,
                           const Result& b) requires(std::is_void_v<T> ||
                                                     std::equality_comparable<Stored>) {
        if (a.v_.index() != b.v_.index()) {
            return false;
        }
        if (a.isErr()) {
            return a.failure() == b.failure();
        }
        if constexpr (std::is_void_v<T>) {
            return true;
        } else {
            return std::get<0>(a.v_) == std::get<0>(b.v_);
        }
    }

    friend size_t qHash(const Result& r,
                        size_t seed = 0) requires(std::is_void_v<T> || detail::hashable<Stored>) {
        if (r.isErr()) {
            return ::qHash(static_cast<const void*>(r.failure().get()), seed);
        }
        if constexpr (std::is_void_v<T>) {
            return seed;
        } else {
            return qHash(std::get<0>(r.v_), seed);
        }
    }

    QString toString() const {
        if (isErr()) {
            return QStringLiteral("Err(") + failure()->toString() + QLatin1Char(')');
        }
        if constexpr (std::is_void_v<T>) {
            return QStringLiteral("Ok()");
        } else {
            return QStringLiteral("Ok(") + detail::printed(std::get<0>(v_)) + QLatin1Char(')');
        }
    }

    // Runs `body` (returning an awaitable of T) and turns anything it throws, before or after
    // its first suspension and of whatever type, into Err with `onError(thrown)`. A throw from
    // `onError` itself is not caught.
    //
    // GCC 12 destroys some temporaries made inside a `co_await` expression twice: a closure
    // with captures (as `body` here), a `std::function` and a braced aggregate (`Type{...}`).
    // Make the task in a named local first: `auto call = guard(...); co_await std::move(call);`.
    template <typename Body, typename OnError>
    static QCoro::Task<Result<T>> guard(Body body, OnError onError) {
        std::exception_ptr thrown;
        try {
            if constexpr (std::is_void_v<T>) {
                co_await body();
                co_return Result(Ok<void>{});
            } else {
                T value = co_await body();
                co_return Result(Ok<T>{std::move(value)});
            }
        } catch (...) {
            thrown = std::current_exception();
        }
        co_return Result(Err{onError(thrown)});
    }

private:
    std::variant<Stored, FailurePtr> v_;
};

} // namespace zuvo::core
